/*
 * Decodes UTF-8 into UTF-16 units and encodes it back, one code point at a time. TakeCodePoint
 * consumes the front of the view it is given, and AppendCodePoint writes the opposite way; both
 * rely on kFirstOfLength.
 */
#include "backend/documents/utf16.h"

#include <bit>

namespace Networking {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateSpan = 0x400;
constexpr char32_t kLastCodePoint = 0x10FFFF;
/// The first code point that needs a UTF-8 sequence of each length.
constexpr char32_t kFirstOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
constexpr char32_t kFirstPaired = kFirstOfLength[4];

bool IsHigh(char32_t unit) { return unit >= kHighSurrogates && unit < kLowSurrogates; }
bool IsLow(char32_t unit) { return unit >= kLowSurrogates && unit < kLowSurrogates + kSurrogateSpan; }

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The count of leading one bits is the sequence length; 0 means ASCII, and 1 marks a
  // continuation byte with no lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t point = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The byte that breaks a sequence is not consumed, so it is read next as a lead: E2 41 gives
    // the replacement and then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    point = point << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Rejects overlong forms, such as C0 80 for zero, as well as surrogates and points beyond
  // Unicode.
  const bool valid =
      point >= kFirstOfLength[length] && point <= kLastCodePoint && !IsHigh(point) && !IsLow(point);
  return valid ? point : kReplacement;
}

void AppendCodePoint(std::string& text, char32_t point) {
  int length = 4;
  while (point < kFirstOfLength[length]) --length;
  // The cast to char keeps the low byte: for length 3, 0xFF00 >> 3 is 0x1FE0, leaving the lead
  // bits 0xE0.
  const unsigned lead = length == 1 ? 0 : 0xFF00u >> length;
  text += static_cast<char>(lead | point >> 6 * (length - 1));
  for (int i = length - 2; i >= 0; --i) text += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
}

}  // namespace

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  // Enough for any input, since no sequence gives more units than it has bytes.
  units.reserve(text.size());
  while (!text.empty()) {
    const char32_t point = TakeCodePoint(text);
    if (point < kFirstPaired) {
      units += static_cast<char16_t>(point);
    } else {
      units += static_cast<char16_t>(kHighSurrogates + (point - kFirstPaired) / kSurrogateSpan);
      units += static_cast<char16_t>(kLowSurrogates + (point - kFirstPaired) % kSurrogateSpan);
    }
  }
  return units;
}

std::string ToUtf8(std::u16string_view units) {
  std::string text;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t point = units[i];
    if (IsHigh(point) && i + 1 < units.size() && IsLow(units[i + 1])) {
      // Advancing i here consumes the low surrogate, so the loop does not meet it again as a lone
      // one.
      point = kFirstPaired + (point - kHighSurrogates) * kSurrogateSpan + (units[++i] - kLowSurrogates);
    }
    AppendCodePoint(text, IsHigh(point) || IsLow(point) ? kReplacement : point);
  }
  return text;
}

}  // namespace Networking
