/*
 * Simulates opponents by reporting bingos at planned calls. Initialize draws up a schedule with
 * one entry per call and adds opponents to the list; OnCallMade then starts one delayed sequence
 * for each bingo due. The schedule doubles as the switch: while it is empty, calls have no effect.
 * Names come from the lists loaded at login, so a round set up earlier draws from empty lists.
 */
#include "bingo/opponents/bingo_players_ai.h"

#include "backend/online_game_settings.h"
#include "bingo/round/bingo_manager.h"
#include "engine/loading/registration.h"
#include "engine/system/random.h"
#include "platform/rooms/realtime_rooms.h"
#include "player/player_manager.h"

namespace {

using engine::Random;

const engine::Registration<BingoPlayersAI> kRegistration("BingoPlayersAI");

constexpr float kQuickestReaction = 1;
constexpr float kSlowestReaction = 4;

}  // namespace

void BingoPlayersAI::Start() {
  BingoManager& round = *BingoManager::Instance;
  round.SessionInitialized.Subscribe(this, &BingoPlayersAI::Initialize);
  round.CallMade.Subscribe(this, &BingoPlayersAI::OnCallMade);
  round.SessionCleared.Subscribe(this, &BingoPlayersAI::ClearData);
  PlayerManager::Instance->OnPlayerLogin.Subscribe(
      this, [this](const auto& /*details*/, bool explicitLinking) { OnPlayerLogin(explicitLinking); });
}

void BingoPlayersAI::OnPlayerLogin(bool explicitLinking) {
  if (explicitLinking) return;
  const Networking::NetworkData lists = OnlineGameSettings::Document().Child("playerNames");
  names = {lists.Strings("maleNames"), lists.Strings("femaleNames"), lists.Strings("surnames")};
}

void BingoPlayersAI::Initialize(const SessionProperties& properties) {
  // Leaves the schedule empty on the other devices, so that the same bingos aren't simulated more
  // than once.
  if (properties.IsMultiplayer && !platform::RealtimeRooms::Get().IsMasterClient()) return;
  bingosAtCalls = ScheduleOpponentBingos(properties, Random::Game());
  const PlayerManager& player = *PlayerManager::Instance;
  // Even an empty room needs somebody to make the last bingo.
  for (int i = 0; i < properties.AIPlayersCount || aiPlayers.empty(); ++i) {
    // The list grows with each simulated round: three opponents per round make six after two. It
    // is never empty once a schedule exists, which GetABingo relies on.
    aiPlayers.push_back(
        {names.Draw(Random::Game()), player.GetRandomAvatarIndex(), player.GetRandomFrameIndex()});
  }
}

void BingoPlayersAI::OnCallMade(int /*number*/, int callIndex, int /*letterIndex*/) {
  // Covers both an empty schedule and calls past its end: 30 entries serve the indexes 0 to 29.
  if (callIndex >= std::ssize(bingosAtCalls)) return;
  for (int i = 0; i < bingosAtCalls[callIndex]; ++i) {
    Run(GetABingo(Random::Game().Range(kQuickestReaction, kSlowestReaction)));
  }
}

void BingoPlayersAI::ClearData() {
  bingosAtCalls.clear();
  // Bingos still waiting out their delay are dropped, or they would be recorded after the round
  // was cleared.
  StopAllSequences();
}

engine::Sequence BingoPlayersAI::GetABingo(float after) {
  co_await Wait(after);
  // Picked after the wait, and not held across another one, since a growing list may move its
  // elements.
  const AIPlayer& opponent = aiPlayers[Random::Game().Range(0, static_cast<int>(aiPlayers.size()))];
  BingoManager::Instance->RecordBingo({.PlayerName = opponent.Name,
                                       .PlayerAvatarIndex = opponent.AvatarIndex,
                                       .PlayerFrameIndex = opponent.FrameIndex,
                                       .IsAI = true});
}
