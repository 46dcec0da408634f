/*
 * Loads pictures and paints them at the size and style asked for. Named finds baked pictures in an
 * index that is read once, and their files are decoded only when Paint needs them; Portrait and
 * Decoded decode at once and keep the pixels in the source. Paint decodes a large picture afresh
 * each time, while other files go through a small shared cache, whose lock lets several threads
 * paint at once.
 */
#include "engine/graphics/picture.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <mutex>
#include <stdexcept>

#include "engine/loading/values.h"
#include "engine/system/application.h"
#include "engine/system/files.h"
#include "engine/system/log.h"

namespace engine {
namespace {

constexpr float kLargeArea = 80'000;  // In square canvas units.
constexpr size_t kDecodedBudgetBytes = 3 << 20;
constexpr int kPortraitPixels = 256;

using Index = std::map<std::string, std::shared_ptr<const PictureSource>, std::less<>>;

/// Each line of the baker's index holds a file name, its size, its slice, its outset, and whether
/// it has a small copy.
Index ReadIndex() {
  Index index;
  const std::string text = Files::Read(Files::Asset("art/index.txt")).value_or("");
  const std::string folder = Files::Asset("art/");
  for (const std::string_view line : Split(text, "\n")) {
    const std::string_view file = line.substr(0, line.find(' '));
    // The eleven numbers after the name are read by position, and at() throws when a line has too
    // few.
    const auto n = Parse<std::vector<float>>(line.substr(file.size()));
    auto source = std::make_shared<PictureSource>();
    source->name = file.substr(0, file.rfind('.'));
    source->path = folder + std::string(file);
    source->size = {n.at(0), n.at(1)};
    source->slice = {n.at(2), n.at(3), n.at(4), n.at(5)};
    source->outset = {n.at(6), n.at(7), n.at(8), n.at(9)};
    // The count so far is a different number for each picture kept, and Hash turns different
    // single numbers into different keys.
    source->key = Hash().Add(std::uint64_t{index.size()}).value;
    source->threadSafe = true;
    source->opaque = file.ends_with(".jpg");
    if (n.at(10) != 0) {
      source->smallPath = folder + source->name + (source->opaque ? ".small.jpg" : ".small.png");
      const float width = source->opaque ? Application::kCanvasSize.x : source->size.x;
      // The height follows from the picture's shape: 400 by 300 units at a width of 400 gives 300.
      source->smallSize = Vec2(width, width * source->size.y / source->size.x);
    }
    // A picture of 400 by 300 units is large, at 120,000; one of 256 by 256 is not, at 65,536.
    // Sliced pictures never count as large, so Paint may skip fitting a large one.
    source->large = source->size.x * source->size.y > kLargeArea && source->slice.Total() == Vec2();
    index.emplace(source->name, source);
  }
  return index;
}

Bitmap Decode(const std::string& path) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(Files::Read(path).value_or(""));
  if (!bitmap) Log::Error("The picture " + path + " cannot be read");
  return bitmap ? std::move(*bitmap) : Bitmap(1, 1);
}

/// A small picture is often wanted at several sizes in a row, so the latest ones stay decoded.
std::shared_ptr<const Bitmap> DecodeOnce(const PictureSource& source) {
  using Entry = std::pair<const PictureSource*, std::shared_ptr<const Bitmap>>;
  static std::list<Entry> recent;
  static size_t heldBytes = 0;
  static std::mutex mutex;
  std::unique_lock lock(mutex);
  // Entries are told apart by the address of their source, which the index keeps alive for as long
  // as the program runs.
  if (const auto known = std::ranges::find(recent, &source, &Entry::first); known != recent.end()) {
    recent.splice(recent.begin(), recent, known);
    return known->second;
  }
  // Decoding happens outside the lock, so that one slow file does not hold up threads that want
  // other pictures.
  lock.unlock();
  const auto bitmap = std::make_shared<const Bitmap>(Decode(source.path));
  lock.lock();
  heldBytes += recent.emplace_front(&source, bitmap).second->bytes.size();
  // The oldest go first, but the newest stays even if it alone exceeds the budget. Callers still
  // using a dropped bitmap share its ownership.
  for (; heldBytes > kDecodedBudgetBytes && recent.size() > 1; recent.pop_back()) {
    heldBytes -= recent.back().second->bytes.size();
  }
  return bitmap;
}

Edges Scaled(const Edges& edges, float factor) {
  return {edges.left * factor, edges.top * factor, edges.right * factor, edges.bottom * factor};
}

/// The largest middle part of `whole` that has the shape of `wanted`.
Rect Cropped(Vec2 whole, Vec2 wanted) {
  // For a whole of 200 by 100 and a wanted 50 by 50, the factor is 2, which gives 100 by 100
  // starting at (50, 0).
  const Vec2 size = wanted * std::min(whole.x / wanted.x, whole.y / wanted.y);
  return {(whole - size) / 2.0F, size};
}

}  // namespace

Bitmap PictureSource::Paint(int width, int height, const PaintStyle& style) const {
  const Vec2 wanted(width, height);
  const auto fitted = [&](const Bitmap& bitmap) {
    const Rect window = style.cover ? Cropped(bitmap.Size(), wanted) : Rect{{}, bitmap.Size()};
    // The slice is in canvas units and is scaled twice. With a picture 100 units wide and a bitmap
    // of 200 pixels, a border of 10 is 20 pixels in the source; with a borderUnit of 0.02 and 150
    // pixels wanted, it is drawn 30 pixels wide.
    return bitmap.Resampled(window, width, height, Scaled(slice, bitmap.Size().x / size.x),
                            Scaled(slice, style.borderUnit * wanted.x));
  };
  Bitmap result;
  if (large) {
    // The small copy serves only when it need not be enlarged on either axis.
    const bool smallWillDo = wanted.x <= std::round(smallSize.x) && wanted.y <= std::round(smallSize.y);
    result = Decode(smallWillDo && !smallPath.empty() ? smallPath : path);
    if (result.Size() != wanted) result = fitted(result);
  } else {
    // The temporary pointer from DecodeOnce holds the bitmap until fitted returns, even if another
    // thread pushes it out of the cache.
    result = fitted(pixels ? *pixels : *DecodeOnce(*this));
  }
  if (style.sector < 1) result.KeepSector(style.sector);
  return result;
}

Picture Picture::Named(std::string_view name) {
  static const Index kIndex = ReadIndex();
  const auto found = kIndex.find(name);
  if (found == kIndex.end()) throw std::invalid_argument("unknown picture \"" + std::string(name) + "\"");
  return Picture(found->second);
}

Picture Picture::Portrait(std::string_view encoded) {
  const std::optional<Bitmap> bitmap = Bitmap::Decode(encoded);
  if (!bitmap) return {};
  Bitmap portrait = bitmap->Resampled(Cropped(bitmap->Size(), Vec2(1)), kPortraitPixels, kPortraitPixels);
  portrait.KeepDisc();
  auto source = std::make_shared<PictureSource>();
  source->name = "portrait";
  // Two pixels a unit, so a portrait measures 128 units.
  source->size = portrait.Size() / 2.0F;
  source->key = std::hash<std::string_view>()(encoded);
  source->pixels = std::make_shared<Bitmap>(std::move(portrait));
  return Picture(std::move(source));
}

Picture Picture::Decoded(std::string_view name, std::string_view encoded, Vec2 size) {
  std::optional<Bitmap> bitmap = Bitmap::Decode(encoded);
  if (!bitmap) return {};
  auto source = std::make_shared<PictureSource>();
  source->name = name;
  source->size = size.x > 0 && size.y > 0 ? size : bitmap->Size() / 2.0F;
  // The size is not part of the key, because without slices it has no effect on the pixels that
  // Paint returns.
  source->key = Hash()
                    .Add(std::uint64_t{std::hash<std::string_view>()(name)})
                    .Add(std::uint64_t{std::hash<std::string_view>()(encoded)})
                    .value;
  source->pixels = std::make_shared<Bitmap>(*std::move(bitmap));
  return Picture(std::move(source));
}

void ParseValue(std::string_view text, Picture& picture) {
  picture = text.empty() ? Picture() : Picture::Named(text);
}

}  // namespace engine
