#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/geometry.h"

namespace engine {

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
/// The first `count` characters of a UTF-8 text.
std::string FirstCharacters(std::string_view text, size_t count);

/// A text with its tags read: <b>, <s>, <u>, <color=…>, <link="…"> and <br>. Anything else is shown as it
/// stands.
struct RichText {
  struct Letter {
    char32_t character = 0;
    std::optional<Color> color;
    bool bold = false, struck = false, underlined = false;
    /// An index into `links`, or -1.
    int link = -1;
  };

  /// In `plain` text no tag has a meaning.
  RichText(std::string_view source, bool plain);
  std::string WithoutTags() const;

  std::vector<Letter> letters;
  std::vector<std::string> links;
};

}  // namespace engine
