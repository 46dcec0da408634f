/*
 * Turns a value tree into compact ASCII JSON by appending to one string. Serialize makes a
 * Serializer for a single pass, WriteValue picks the Write overload for the kind held, and the
 * list and map overloads call WriteValue again for their contents.
 */
#include <fmt/core.h>

#include <cmath>

#include "backend/documents/network_json.h"
#include "backend/documents/utf16.h"

namespace Networking {
namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

std::string NumberText(double number, int digits) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  // Zero is handled apart so that negative zero also prints as 0. A whole number of more than 15
  // digits turns to exponent form: 1234567890123456 gives 1.23456789012346E+15.
  return number == 0 ? "0" : fmt::format("{:.{}G}", number, digits);
}

}  // namespace

/// One writing pass.
class NetworkJson::Serializer {
 public:
  static std::string Serialize(const NetworkValue& obj) {
    Serializer serializer;
    serializer.WriteValue(obj);
    // The builder is a member, not a local variable, so without the move the text would be copied.
    return std::move(serializer.builder);
  }

 private:
  void WriteValue(const NetworkValue& value) {
    std::visit([this](const auto& held) { Write(held); }, value.AsVariant());
  }

  void Write(std::monostate) { builder += "null"; }
  void Write(bool flag) { builder += flag ? "true" : "false"; }
  void Write(int number) { builder += std::to_string(number); }
  void Write(std::int64_t number) { builder += std::to_string(number); }
  void Write(float number) { builder += NumberText(number, kFloatDigits); }
  void Write(double number) { builder += NumberText(number, kDoubleDigits); }
  void Write(const NetworkData& document) { Write(document.BaseData()); }

  void Write(const std::string& text) {
    // The two strings run in parallel: the character at an index here is written as a backslash
    // and the letter at the same index in kLetters. This test must come before the printable
    // range, which includes the quote and the backslash.
    constexpr std::u16string_view kEscaped = u"\b\t\n\f\r\"\\";
    constexpr std::string_view kLetters = "btnfr\"\\";
    builder += '"';
    for (const char16_t unit : ToUtf16(text)) {
      if (const std::size_t index = kEscaped.find(unit); index != kEscaped.npos) {
        builder += {'\\', kLetters[index]};
      } else if (unit >= ' ' && unit <= '~') {
        builder += static_cast<char>(unit);
      } else {
        builder += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
      }
    }
    builder += '"';
  }

  void Write(const NetworkValue::List& list) {
    builder += '[';
    const char* separator = "";
    for (const NetworkValue& item : list->items) {
      // The exchange yields nothing before the first item and a comma before each later one.
      builder += std::exchange(separator, ",");
      WriteValue(item);
    }
    builder += ']';
  }

  void Write(const NetworkValue::Map& map) {
    builder += '{';
    const char* separator = "";
    for (const auto& [key, value] : *map) {
      builder += std::exchange(separator, ",");
      Write(key);
      builder += ':';
      WriteValue(value);
    }
    builder += '}';
  }

  std::string builder;
};

std::string NetworkJson::To(const NetworkValue& obj) { return Serializer::Serialize(obj); }

}  // namespace Networking
