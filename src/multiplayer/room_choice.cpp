/*
 * Picks a listed room for a join, or describes the room to create when none fits.
 */
#include "multiplayer/room_choice.h"

#include "multiplayer/room_keys.h"

namespace {

constexpr int kShortestWarmUpToJoin = 10;

}  // namespace

std::optional<std::string> ChooseRoom(const std::vector<platform::RoomInfo>& listed) {
  for (const platform::RoomInfo& room : listed) {
    // Exactly 10 still qualifies and 9 does not. The order of the list decides, not the longest
    // time left.
    if (room.isOpen && room.properties.Int(RoomKeys::kRemainingWarmUpTime) >= kShortestWarmUpToJoin)
      return room.name;
  }
  return std::nullopt;
}

platform::RoomOptions NewRoomOptions(float progress, float warmUpSeconds, int opponents) {
  platform::RoomOptions options = {.listed = {std::string(RoomKeys::kRemainingWarmUpTime)}};
  // The casts drop fractions: progress 0.25, 60 seconds and 10 opponents give 45 seconds left and
  // 2 ready opponents.
  options.properties.Set(RoomKeys::kRemainingWarmUpTime, static_cast<int>((1 - progress) * warmUpSeconds))
      .Set(RoomKeys::kAIBingosAtCalls, std::vector<int>())
      .Set(RoomKeys::kTotalAIPlayers, opponents)
      .Set(RoomKeys::kReadyAIPlayers, static_cast<int>(progress * static_cast<float>(opponents)))
      .Set(RoomKeys::kReadyPlayers, std::vector<int>());
  return options;
}
