/*
 * Keeps the warm-up of an online room in the room's shared properties and holds no copy of its
 * own, so each getter asks the room again. During the countdown the seconds, the arrived simulated
 * players and the ready list are written back piece by piece. At the end the ready list decides
 * which remote call each player gets.
 */
#include "bingo/selection/shared_warm_up.h"

#include <algorithm>
#include "bingo/selection/warm_up.h"
#include "multiplayer/pun_manager.h"
#include "multiplayer/room_keys.h"
#include "platform/rooms/realtime_rooms.h"
#include "shell/foundations/z_helper.h"

namespace {

using platform::RealtimeRooms;
using platform::RoomValues;

/// A peer wrote the counts, and they size a list and a loop.
constexpr int kLargestCount = 10'000;

int Count(std::string_view key) {
  return std::clamp(RealtimeRooms::Get().CurrentRoomProperties().Int(key).value_or(0), 0, kLargestCount);
}

std::vector<int> ReadyPlayers() {
  return RealtimeRooms::Get().CurrentRoomProperties().Ints(RoomKeys::kReadyPlayers);
}

}  // namespace

namespace SharedWarmUp {

bool IsMaster() { return RealtimeRooms::Get().InRoom() && RealtimeRooms::Get().IsMasterClient(); }
int SecondsLeft() { return Count(RoomKeys::kRemainingWarmUpTime); }
int JoinedPlayers() { return static_cast<int>(ReadyPlayers().size()) + Count(RoomKeys::kReadyAIPlayers); }
// This turns negative if more simulated players are ready than the total says; ArrivalPlan then
// adds nobody.
int SimulatedPlayersToCome() { return Count(RoomKeys::kTotalAIPlayers) - Count(RoomKeys::kReadyAIPlayers); }

void PublishTick(int secondsLeft, int simulatedArrivals) {
  RoomValues changes;
  changes.Set(RoomKeys::kRemainingWarmUpTime, secondsLeft);
  if (simulatedArrivals > 0)
    changes.Set(RoomKeys::kReadyAIPlayers, Count(RoomKeys::kReadyAIPlayers) + simulatedArrivals);
  RealtimeRooms::Get().SetRoomProperties(changes);
}

void SetReady(int playerNumber, bool ready) {
  std::vector<int> players = ReadyPlayers();
  // Erasing first keeps a number in the list at most once, so a repeated request cannot count one
  // player twice in JoinedPlayers.
  std::erase(players, playerNumber);
  if (ready) players.push_back(playerNumber);
  RealtimeRooms::Get().SetRoomProperties(RoomValues().Set(RoomKeys::kReadyPlayers, players));
}

void SendRound() {
  RealtimeRooms& rooms = RealtimeRooms::Get();
  PUNManager::Instance->CloseCurrentRoom();
  const std::vector<int> ready = ReadyPlayers();
  // Simulated players count too: 6 ready and 4 simulated make 10, which gives 8 bingos.
  const int bingosCount = OnlineBingoCount(JoinedPlayers());
  // Drawn once before the loop, so that all ready players get the same calls in the same order.
  const std::vector<int> calls = ZHelper::RandomizeWithoutRepeat(1, kHighestCall + 1, kHighestCall);
  rooms.SetRoomProperties(RoomValues().Set(RoomKeys::kAIBingosAtCalls, std::vector<int>()));
  for (const platform::RoomPlayer& player : rooms.Players()) {
    if (std::ranges::count(ready, player.number) > 0) {
      rooms.CallPlayer(player.number, RoomKeys::kStartTheRound, {bingosCount, calls});
    } else {
      rooms.CallPlayer(player.number, RoomKeys::kLookForNewRoom);
    }
  }
}

}  // namespace SharedWarmUp
