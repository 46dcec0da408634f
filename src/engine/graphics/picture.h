#pragma once

#include <memory>
#include <string>

#include "engine/graphics/drawable.h"

namespace engine {

/// A baked picture. Its pixels are read when it is first drawn.
struct PictureSource final : Drawable {
  Bitmap Paint(int width, int height, const PaintStyle& style) const override;

  std::string name, path;
  /// A smaller copy for a large picture that was baked wider, else empty: as wide as the canvas for a
  /// backdrop, at a pixel for each unit for another picture.
  std::string smallPath;
  /// The small copy's size in pixels.
  Vec2 smallSize{};
  /// In canvas units, the outset included.
  Vec2 size{};
  Edges slice, outset;
  /// Set only for a picture that has no file.
  std::shared_ptr<const Bitmap> pixels;
};

/// A handle to a picture, cheap to copy; the default is no picture.
class Picture {
 public:
  Picture() = default;
  /// A picture by its folder and name under assets/art, such as "kit/coin". Throws when there is none.
  static Picture Named(std::string_view name);
  /// A round portrait from a PNG or JPEG file's bytes; no picture when they cannot be read.
  static Picture Portrait(std::string_view encoded);
  /// A picture from a PNG or JPEG file's bytes, `size` canvas units large, or two pixels a unit when `size`
  /// is zero; no picture when they cannot be read.
  static Picture Decoded(std::string_view name, std::string_view encoded, Vec2 size = {});

  explicit operator bool() const { return source != nullptr; }
  bool operator==(const Picture&) const = default;
  std::string Name() const { return source ? source->name : ""; }
  /// The natural size in canvas units.
  Vec2 Size() const { return source ? source->size - source->outset.Total() : Vec2(); }
  const std::shared_ptr<const PictureSource>& Source() const { return source; }

 private:
  explicit Picture(std::shared_ptr<const PictureSource> source) : source(std::move(source)) {}

  std::shared_ptr<const PictureSource> source;
};

/// An empty text is no picture.
void ParseValue(std::string_view text, Picture& picture);

}  // namespace engine
