/*
 * Gives typed access to properties and call arguments that may be missing or of the wrong kind.
 * The getters find a value through `Property` or `Argument` and convert it with `As`, which yields
 * nothing for another kind, so a mistyped value looks the same as a missing one.
 */
#include "platform/rooms/room_types.h"

#include <utility>

namespace platform {
namespace {

template <class T>
std::optional<T> As(const RoomValue& value) {
  const T* held = std::get_if<T>(&value);
  return held ? std::optional(*held) : std::nullopt;
}

template <class T>
std::optional<T> Property(const RoomValues& properties, std::string_view key) {
  const auto found = properties.values.find(key);
  return found == properties.values.end() ? std::nullopt : As<T>(found->second);
}

template <class T>
std::optional<T> Argument(const RemoteCall& call, std::size_t index) {
  // The index is checked first, so a call with too few arguments gives no value instead of a read
  // past the end.
  return index < call.arguments.size() ? As<T>(call.arguments[index]) : std::nullopt;
}

}  // namespace

std::optional<int> RoomValues::Int(std::string_view key) const { return Property<int>(*this, key); }

std::string RoomValues::Text(std::string_view key) const {
  return Property<std::string>(*this, key).value_or("");
}

std::vector<int> RoomValues::Ints(std::string_view key) const {
  return Property<std::vector<int>>(*this, key).value_or(std::vector<int>());
}

// Stores even an empty value, after which `Contains` is true for the key; `Merge` is what treats
// one as a removal.
RoomValues& RoomValues::Set(std::string_view key, RoomValue value) {
  values.insert_or_assign(std::string(key), std::move(value));
  return *this;
}

void RoomValues::Merge(const RoomValues& changes) {
  for (const auto& [key, value] : changes.values) {
    // {a: 1, b: 2} merged with {a: empty, c: 3} leaves {b: 2, c: 3}.
    if (std::holds_alternative<std::monostate>(value)) {
      values.erase(key);
    } else {
      Set(key, value);
    }
  }
}

std::optional<int> RemoteCall::Int(std::size_t index) const { return Argument<int>(*this, index); }

std::optional<std::string> RemoteCall::Text(std::size_t index) const {
  return Argument<std::string>(*this, index);
}

std::optional<std::vector<int>> RemoteCall::Ints(std::size_t index) const {
  return Argument<std::vector<int>>(*this, index);
}

}  // namespace platform
