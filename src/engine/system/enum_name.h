#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace enum_name_detail {

/// The compiler spells the enumerator in this function's signature, as in "[Value = Colour::red]".
template <auto Value>
constexpr auto Spelling() {
  std::string_view signature = __PRETTY_FUNCTION__;
  signature.remove_suffix(1);
  return signature.substr(signature.rfind(':') + 1);
}

template <typename Enum, std::size_t... Index>
constexpr auto Spellings(std::index_sequence<Index...>) {
  return std::array{Spelling<static_cast<Enum>(Index)>()...};
}

}  // namespace enum_name_detail

/// The name of `value` in an enumeration that counts from 0 to `Last`; outside that range, its number.
template <auto Last>
std::string EnumName(decltype(Last) value) {
  static constexpr auto kNames = enum_name_detail::Spellings<decltype(Last)>(
      std::make_index_sequence<static_cast<std::size_t>(Last) + 1>());
  const auto index = static_cast<std::size_t>(value);
  return index < kNames.size() ? std::string(kNames[index]) : std::to_string(static_cast<int>(value));
}
