/*
 * Translates between the relay's JSON and the client's types, in both directions.
 * `RelayMessage::Read` looks for every field whatever the message's type, through small readers
 * that turn a missing or mistyped member into an empty value. The `relay_request` functions build
 * the outgoing texts, with `Write` as the counterpart of `ReadValue` for properties and arguments.
 */
#include "platform/rooms/relay_messages.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "protocol/json.h"
#include "protocol/rooms.h"

namespace platform {
namespace {

using protocol::Json;
using protocol::WriteJson;

// The fallback is static so that the returned reference stays valid. `find` on a value that is no
// object gives `end()`, so looking into a null or a list finds nothing instead of throwing.
const Json& Member(const Json& object, const char* key) {
  static const Json kAbsent;
  const auto found = object.find(key);
  return found == object.end() ? kAbsent : *found;
}

// Unsigned values are checked as such, because a huge one read as signed could wrap into range:
// 18446744073709551615 would pass as -1. A float is refused even when whole, such as 3.0.
bool IsInt(const Json& value) {
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

int ReadInt(const Json& value) { return IsInt(value) ? value.get<int>() : 0; }

std::string ReadText(const Json& value) { return value.is_string() ? value.get<std::string>() : ""; }

template <class T>
std::vector<T> ReadList(const Json& list, T (*read)(const Json&)) {
  std::vector<T> items;
  if (!list.is_array()) return items;
  // A malformed item still takes its place, so later ones keep their index: the arguments 1, 2.5,
  // "a" become 1, empty, "a".
  for (const Json& item : list) items.push_back(read(item));
  return items;
}

// An empty array passes `all_of` and becomes an empty list of numbers. One item that is no int, as
// in [1, "a"], makes the whole value empty.
RoomValue ReadValue(const Json& value) {
  if (IsInt(value)) return value.get<int>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_array() && std::all_of(value.begin(), value.end(), IsInt)) return ReadList(value, ReadInt);
  return {};
}

RoomValues ReadValues(const Json& object) {
  RoomValues values;
  if (!object.is_object()) return values;
  // A null member keeps its key with the empty alternative, which `RoomValues::Merge` takes as a
  // removal.
  for (const auto& member : object.items()) values.Set(member.key(), ReadValue(member.value()));
  return values;
}

RoomPlayer ReadPlayer(const Json& player) {
  return {.number = ReadInt(Member(player, "number")),
          .nickname = ReadText(Member(player, "nickname")),
          .properties = ReadValues(Member(player, "properties"))};
}

RoomInfo ReadRoom(const Json& room) {
  return {.name = ReadText(Member(room, "name")), .properties = ReadValues(Member(room, "properties"))};
}

Json Write(const RoomValue& value) {
  if (const auto* number = std::get_if<int>(&value)) return *number;
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* numbers = std::get_if<std::vector<int>>(&value)) return *numbers;
  return nullptr;
}

Json Write(const RoomValues& properties) {
  // A default Json is null, so without this an empty set of properties would be written as null
  // instead of {}.
  Json object = Json::object();
  for (const auto& [key, value] : properties.values) object[key] = Write(value);
  return object;
}

}  // namespace

RelayMessage RelayMessage::Read(std::string_view text) {
  const Json message = protocol::ParseJson(text);
  // Only a JSON true sets `fromMaster`; 1 or "true" does not. `call.sender` keeps its defaults, as
  // the number goes to the message's own `sender`.
  return {.type = ReadText(Member(message, "type")),
          .lobby = ReadText(Member(message, "lobby")),
          .rooms = ReadList(Member(message, "rooms"), ReadRoom),
          .you = ReadInt(Member(message, "you")),
          .master = ReadInt(Member(message, "master")),
          .sender = ReadInt(Member(message, "sender")),
          .players = ReadList(Member(message, "players"), ReadPlayer),
          .player = ReadPlayer(Member(message, "player")),
          .properties = ReadValues(Member(message, "properties")),
          .call = {.name = ReadText(Member(message, "name")),
                   .arguments = ReadList(Member(message, "args"), ReadValue),
                   .fromMaster = Member(message, "fromMaster") == true},
          .refusedRequest = ReadText(Member(message, "request")),
          .error = ReadText(Member(message, "error")),
          .errorMessage = ReadText(Member(message, "message")),
          .time = Member(message, "time").is_number() ? Member(message, "time").get<double>() : 0};
}

namespace relay_request {

using namespace protocol::rooms;

std::string Plain(std::string_view type) { return WriteJson({{"type", type}}); }

std::string SetPlayer(const std::string& nickname, const RoomValues& properties) {
  return WriteJson({{"type", kSetPlayer}, {"nickname", nickname}, {"properties", Write(properties)}});
}

std::string JoinLobby(const std::string& lobby) {
  return WriteJson({{"type", kJoinLobby}, {"lobby", lobby}});
}

std::string JoinRoom(const std::string& room) { return WriteJson({{"type", kJoinRoom}, {"room", room}}); }

std::string CreateRoom(const RoomOptions& options) {
  return WriteJson(
      {{"type", kCreateRoom}, {"properties", Write(options.properties)}, {"listed", options.listed}});
}

std::string SetRoom(const RoomValues& properties) {
  return WriteJson({{"type", kSetRoom}, {"properties", Write(properties)}});
}

std::string Call(Addressee to, std::string_view name, const std::vector<RoomValue>& arguments) {
  Json list = Json::array();
  for (const RoomValue& argument : arguments) list.push_back(Write(argument));
  // A player's number becomes a JSON number and a word a JSON string, so the two stay distinct in
  // "to".
  const Json addressee = std::visit([](auto value) { return Json(value); }, to);
  return WriteJson({{"type", kCall}, {"name", name}, {"args", list}, {"to", addressee}});
}

}  // namespace relay_request
}  // namespace platform
