/*
 * Takes an event content file apart in one pass and refuses it whole at the first thing that does
 * not fit. `ReadEventContentPack` checks the header, parses the manifest, then cuts the file bytes
 * off the front of `rest` in manifest order. Only then can it check that the names used by music,
 * background and sprites exist. `EventContentDamage` builds on it and compares the event's name
 * and kind.
 */
#include "protocol/event_content_pack.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "protocol/json.h"

namespace protocol {
namespace {

constexpr std::string_view kMagic = "PVEVENT1";
constexpr std::size_t kLengthBytes = 4;
/// A file name is a plain name: no folder, nothing hidden.
constexpr std::size_t kMaxFileName = 64;
/// Far larger than any screen, yet small enough that no picture's size overflows.
constexpr double kMaxPictureUnits = 10000;

// Refusing a leading dot also rules out "." and "..", and the letters allowed include no slash or
// backslash, so a name cannot lead to another folder.
bool PlainName(const std::string& name) {
  if (name.empty() || name.size() > kMaxFileName || name.front() == '.') return false;
  return std::ranges::all_of(name, [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  });
}

std::optional<std::string> TextAt(const nlohmann::json& manifest, const char* key) {
  const auto found = manifest.find(key);
  if (found == manifest.end() || !found->is_string()) return std::nullopt;
  return found->get<std::string>();
}

}  // namespace

// The returned `files` are views into `bytes`, so the caller must keep those bytes alive and
// unchanged as long as it uses the pack. The other fields are copies.
std::optional<EventContentPack> ReadEventContentPack(std::string_view bytes) {
  if (bytes.size() > kMaxEventContentBytes || bytes.size() < kMagic.size() + kLengthBytes)
    return std::nullopt;
  if (!bytes.starts_with(kMagic)) return std::nullopt;
  std::uint32_t length = 0;
  for (std::size_t i = 0; i < kLengthBytes; ++i) {
    // The lowest byte comes first: 2C 01 00 00 gives 44 + 256 = 300. The cast to unsigned keeps
    // bytes above 127 from turning negative.
    length |= std::uint32_t{static_cast<unsigned char>(bytes[kMagic.size() + i])} << (8 * i);
  }
  std::string_view rest = bytes.substr(kMagic.size() + kLengthBytes);
  // Checked before the cut, because `substr` would quietly shorten a manifest that runs past the
  // end and `remove_prefix` must not exceed the view.
  if (length > rest.size()) return std::nullopt;
  const nlohmann::json manifest = ParsePlainJson(rest.substr(0, length));
  rest.remove_prefix(length);
  if (!manifest.is_object()) return std::nullopt;

  EventContentPack pack;
  const auto name = TextAt(manifest, "eventName");
  const auto type = TextAt(manifest, "eventType");
  const auto music = TextAt(manifest, "eventMusic");
  const auto background = TextAt(manifest, "background");
  // An empty text passes here. For music and background it fails later, since no listed file can
  // have an empty name.
  if (!name || !type || !music || !background) return std::nullopt;
  pack.eventName = *name;
  pack.eventType = *type;
  pack.eventMusic = *music;
  pack.background = *background;

  const auto files = manifest.find("files");
  if (files == manifest.end() || !files->is_array()) return std::nullopt;
  for (const nlohmann::json& file : *files) {
    if (!file.is_object()) return std::nullopt;
    const auto fileName = TextAt(file, "name");
    const auto size = file.find("size");
    if (!fileName || !PlainName(*fileName) || size == file.end() || !size->is_number_unsigned())
      return std::nullopt;
    const auto bytesOfFile = size->get<std::uint64_t>();
    // `rest` holds only what earlier files left: with 100 bytes remaining, a size of 101 is
    // refused and 100 is taken. A size of 0 is allowed.
    if (bytesOfFile > rest.size() || pack.files.contains(*fileName)) return std::nullopt;
    pack.files.emplace(*fileName, rest.substr(0, bytesOfFile));
    const auto width = file.find("width"), height = file.find("height");
    // A size counts only when both sides are given; a lone width or height is ignored. Both must
    // be above 0 and below 10000.
    if (width != file.end() && height != file.end()) {
      if (!width->is_number() || !height->is_number()) return std::nullopt;
      const auto w = width->get<double>(), h = height->get<double>();
      if (!(w > 0 && h > 0 && w < kMaxPictureUnits && h < kMaxPictureUnits)) return std::nullopt;
      pack.sizes.emplace(*fileName, std::pair{float(w), float(h)});
    }
    rest.remove_prefix(bytesOfFile);
  }
  if (!rest.empty()) return std::nullopt;

  // The lookups below rely on the finished file list, so this part has to stay after the loop.
  const auto present = [&](const std::string& file) { return pack.files.contains(file); };
  if (!present(pack.eventMusic) || !present(pack.background)) return std::nullopt;
  // Sprites and sprite lists may be left out, but one that is present with the wrong shape or an
  // unlisted file fails the whole pack.
  if (const auto sprites = manifest.find("sprites"); sprites != manifest.end()) {
    if (!sprites->is_object()) return std::nullopt;
    for (const auto& [field, file] : sprites->items()) {
      if (!file.is_string() || !present(file.get<std::string>())) return std::nullopt;
      pack.sprites.emplace(field, file.get<std::string>());
    }
  }
  if (const auto lists = manifest.find("spriteLists"); lists != manifest.end()) {
    if (!lists->is_object()) return std::nullopt;
    for (const auto& [field, list] : lists->items()) {
      if (!list.is_array()) return std::nullopt;
      std::vector<std::string> names;
      for (const nlohmann::json& file : list) {
        if (!file.is_string() || !present(file.get<std::string>())) return std::nullopt;
        names.push_back(file.get<std::string>());
      }
      pack.spriteLists.emplace(field, std::move(names));
    }
  }
  return pack;
}

std::optional<std::string> EventContentDamage(std::string_view bytes, std::string_view eventName,
                                              std::string_view eventType) {
  const std::optional<EventContentPack> pack = ReadEventContentPack(bytes);
  // Both reasons are sentence endings, for the caller to put a subject before.
  if (!pack) return "is damaged";
  if (pack->eventName != eventName || pack->eventType != eventType) return "names another event or kind";
  return std::nullopt;
}

}  // namespace protocol
