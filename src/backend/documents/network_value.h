#pragma once

#include <concepts>
#include <utility>
#include <variant>

#include "backend/documents/network_data.h"

namespace Networking {

/// One value of a document. Maps, lists and documents are held by shared reference.
class NetworkValue {
 public:
  using Map = std::shared_ptr<NetworkMap>;
  using List = std::shared_ptr<NetworkList>;
  using Variant = std::variant<std::monostate, bool, double, float, int, std::int64_t, std::string,
                               NetworkData, Map, List>;

  /// Null.
  NetworkValue() = default;
  template <class T>
    requires(!std::same_as<T, NetworkValue> && std::constructible_from<Variant, T>)
  NetworkValue(T value) : _value(std::move(value)) {}

  /// The value if it is of exactly this kind.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&_value);
  }
  const Variant& AsVariant() const { return _value; }

 private:
  Variant _value;
};

/// A list of values. Lists read from JSON are generic; a list set from code remembers its element type.
struct NetworkList {
  enum class Kind { Generic, Int, Long, Float, Double, Text, Boolean, Document };

  template <class T>
  static NetworkValue Of(Kind kind, const std::vector<T>& elements) {
    return std::make_shared<NetworkList>(kind, std::vector<NetworkValue>(elements.begin(), elements.end()));
  }

  explicit NetworkList(Kind kind = Kind::Generic, std::vector<NetworkValue> items = {})
      : kind(kind), items(std::move(items)) {}

  Kind kind;
  std::vector<NetworkValue> items;
};

/// Values by case-sensitive key, in the order in which the keys were first set.
class NetworkMap {
 public:
  using Entry = std::pair<std::string, NetworkValue>;

  NetworkMap() = default;
  /// For literals: `{{"ID", id}, {"Amount", 3}}`.
  NetworkMap(std::initializer_list<Entry> entries);

  const NetworkValue* Find(std::string_view key) const;
  void Set(std::string_view key, NetworkValue value);

  bool empty() const { return _entries.empty(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

 private:
  std::vector<Entry> _entries;
};

}  // namespace Networking
