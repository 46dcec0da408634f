#pragma once

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "backend/documents/network_data.h"

namespace Networking {

/// A call of the backend's table as the game made it: its name, and its arguments under the server's names
/// for them. A client spells it in its own protocol.
struct CallRequest {
  using Value = std::variant<int, bool, std::string, NetworkRequestData, std::vector<NetworkRequestData>,
                             std::vector<std::string>, NetworkData>;
  struct Parameter {
    std::string_view key;
    Value value;
  };

  /// Pairs the keys with the arguments, in order; there must be as many of one as of the other.
  template <class... Keys, class... Arguments>
  static CallRequest Of(std::string_view name, const std::tuple<Keys...>& keys,
                        const std::tuple<Arguments...>& arguments) {
    static_assert(sizeof...(Keys) == sizeof...(Arguments), "a call names each of its arguments once");
    CallRequest request{.name = name, .parameters = {}};
    request.parameters.reserve(sizeof...(Arguments));
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (request.parameters.push_back({std::string_view(std::get<I>(keys)), Value(std::get<I>(arguments))}),
       ...);
    }(std::index_sequence_for<Arguments...>());
    return request;
  }

  std::string_view name;
  std::vector<Parameter> parameters;
};

}  // namespace Networking
