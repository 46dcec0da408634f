/*
 * Turns marked-up UTF-8 text into a list of styled characters, and converts between UTF-8 and
 * whole characters. The constructor walks the source with one pen: a tag changes the pen, and a
 * character is stored as a copy of it, so a style lasts until another tag alters it. Link targets
 * are kept apart in a list that letters point into by index.
 */
#include "engine/graphics/rich_text.h"

#include <bit>
#include <stdexcept>

#include "engine/loading/values.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCharacter = 0x10FFFF;

// Takes at least one byte from the front, so loops over it come to an end; the text must not be
// empty. The leading one bits of the first byte give the length in bytes.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  // A length of 1 is a continuation byte with no lead before it.
  if (length == 1 || length > 4) return kReplacement;
  char32_t character = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
    // The byte that breaks the sequence stays in the text and is read as the start of the next
    // character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
  }
  return character <= kLastCharacter ? character : kReplacement;
}

std::string_view Unquoted(std::string_view text) {
  return text.size() >= 2 && text.front() == '"' ? text.substr(1, text.size() - 2) : text;
}

/// Changes the pen as the tag says; tells whether it is a tag at all.
bool ApplyTag(std::string_view tag, RichText::Letter& pen, RichText& text) {
  const bool opens = !tag.starts_with('/');
  // For link="a" the name is the first 4 bytes and the value starts at byte 5. A tag without "="
  // is all name, and its value is empty.
  const std::string_view name = tag.substr(opens ? 0 : 1, tag.find('='));
  const std::string_view value = Unquoted(tag.substr(std::min(name.size() + 1, tag.size())));
  if (name == "b") {
    pen.bold = opens;
  } else if (name == "s") {
    pen.struck = opens;
  } else if (name == "u") {
    pen.underlined = opens;
  } else if (name == "br") {
    text.letters.push_back({U'\n'});
  } else if (name == "link") {
    // The target is appended on the next line, so the present size is its index.
    pen.link = opens ? static_cast<int>(text.links.size()) : -1;
    if (opens) text.links.emplace_back(value);
  } else if (name == "color") {
    try {
      ParseValue(value, pen.color);
    } catch (const std::invalid_argument&) {
      return false;
    }
  } else {
    return false;
  }
  return true;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) {
    const int more = int(character >= 0x80) + int(character >= 0x800) + int(character >= 0x10000);
    // U+20AC has more = 2: 0xFF80 >> 2 ends in the byte E0, which joined with 0x20AC >> 12 = 2
    // gives E2. The loop then adds 82 and AC.
    text += static_cast<char>((more > 0 ? 0xFF80 >> more : 0) | character >> (6 * more));
    for (int i = more - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
  }
  return text;
}

std::string FirstCharacters(std::string_view text, size_t count) {
  return EncodeUtf8(DecodeUtf8(text).substr(0, count));
}

RichText::RichText(std::string_view source, bool plain) {
  for (Letter pen; !source.empty();) {
    const size_t end = !plain && source.front() == '<' ? source.find('>') : std::string_view::npos;
    // An unclosed "<" or an unknown tag falls through, and its "<" is taken as an ordinary
    // character.
    if (end != std::string_view::npos && ApplyTag(source.substr(1, end - 1), pen, *this)) {
      source.remove_prefix(end + 1);
      continue;
    }
    pen.character = TakeCharacter(source);
    // Control characters such as tabs and carriage returns are dropped, and only the line feed is
    // kept.
    if (pen.character >= U' ' || pen.character == U'\n') letters.push_back(pen);
  }
}

std::string RichText::WithoutTags() const {
  std::u32string characters;
  for (const Letter& letter : letters) characters += letter.character;
  return EncodeUtf8(characters);
}

}  // namespace engine
