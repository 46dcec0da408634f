#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// A property, or an argument of a remote call. Whatever else a peer sends arrives as the empty alternative,
/// and writing that removes a property.
using RoomValue = std::variant<std::monostate, int, std::string, std::vector<int>>;

/// The custom properties of a room or a player. Peers wrote them, so any may be missing or of another kind.
struct RoomValues {
  bool Contains(std::string_view key) const { return values.contains(key); }
  std::optional<int> Int(std::string_view key) const;
  /// Empty when there is no such text or list.
  std::string Text(std::string_view key) const;
  std::vector<int> Ints(std::string_view key) const;
  RoomValues& Set(std::string_view key, RoomValue value);
  /// Takes over what `changes` holds, and drops the keys that are empty there.
  void Merge(const RoomValues& changes);

  std::map<std::string, RoomValue, std::less<>> values;
};

struct RoomPlayer {
  /// Counts a room's arrivals from 1; 0 outside a room.
  int number = 0;
  std::string nickname;
  RoomValues properties;
};

/// A room as its lobby lists it.
struct RoomInfo {
  std::string name;
  bool isOpen = true;
  RoomValues properties;
};

struct RoomOptions {
  RoomValues properties;
  /// The keys that the lobby's list shows.
  std::vector<std::string> listed;
};

/// A call from a player of the room. The server says who sent it; the name and the arguments are the sender's
/// word.
struct RemoteCall {
  /// No value when the argument is missing or of another kind.
  std::optional<int> Int(std::size_t index) const;
  std::optional<std::string> Text(std::size_t index) const;
  std::optional<std::vector<int>> Ints(std::size_t index) const;

  std::string name;
  std::vector<RoomValue> arguments;
  RoomPlayer sender;
  /// Calls that only the master may make must be ignored without this.
  bool fromMaster = false;
};

}  // namespace platform
