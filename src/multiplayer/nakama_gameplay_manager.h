#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "multiplayer/match_messages.h"
#include "platform/gameserver/game_server.h"

/// A message that came before the match had started.
struct IncommingMessageState {
  std::int64_t opCode = 0;
  std::string message;
};

/// Why a match ended before its round could start.
enum class MatchFailure { JoinFailed, Disconnected, NoRoundData };

/// The special room's match: joins what the matchmaker found, waits for everybody (at most 20 seconds),
/// elects a host that every player computes alike, and turns the match's messages into events.
class NakamaGameplayManager final : public engine::Component {
 public:
  static inline Ref<NakamaGameplayManager> Instance;

  engine::Event<> OnGameEnded;
  engine::Event<const MatchMessageRoundDataInitialized&> OnRoundDataInitialized;
  engine::Event<const MatchMessageBingoMade&> OnBingoMade;
  /// The match was left before a round began; the screen that waited for it takes the player back.
  engine::Event<MatchFailure> OnMatchFailed;

  std::string HostId;
  std::vector<platform::gameserver::Presence> Players;
  bool GameStarted = false;
  std::string MatchId;

  bool IsHost() const;
  bool AllPlayersJoined() const { return static_cast<int>(Players.size()) == _matchedPlayerCount; }
  int GetMatchedPlayersCount() const { return _matchedPlayerCount; }
  /// Whether a match is joined or being joined.
  bool InMatch() const { return (joining && !leaveOnJoin) || _matchJoined || GameStarted; }

  void JoinMatchAsync(const platform::gameserver::MatchmakerMatched& matched);
  void LeaveGame();
  /// Once the round runs, the match only carries news; a lost socket leaves the round to play on here.
  void RoundStarted() { roundRunning = true; }
  void ReceiveMatchStateHandle(std::int64_t opCode, const std::string& messageJson);
  void TheSocketIsClosed();
  template <class T>
  void SendMatchStateMessage(MatchMessageType opCode, const T& message) {
    SendMatchState(opCode, MatchMessage<T>::ToJson(message));
  }
  void SendMatchState(MatchMessageType opCode, std::string json);
  /// Delivers a message here alone, as if it had come in a started match.
  void SendMatchStateMessageSelf(MatchMessageType opCode, const MatchMessageRoundDataInitialized& message);
  void SendMatchStateMessageSelf(MatchMessageType opCode, const MatchMessageBingoMade& message);

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnDestroy() override;

  void ChooseHost(const platform::gameserver::MatchmakerMatched& matched);
  void ReassignHost();
  void AddConnectedPlayers(const std::vector<platform::gameserver::Presence>& presences);
  void OnMatchPresence(const platform::gameserver::MatchPresenceEvent& presence);
  void ReceiveMatchStateMessage(const platform::gameserver::MatchState& state);
  void GameReadyForInitialization();
  void HostInitializeMatch(bool forceError);
  void Deliver(std::int64_t opCode, const std::string& messageJson);
  void GameEnded();
  void Fail(MatchFailure failure);
  void Unfollow();
  Sequence WaitingPlayersToJoinMatch();
  Sequence StartHostInitializationTimeout();
  /// The round data has come: the host need not be elected again.
  void StopHostInitializationTimeout();
  Sequence LeaveMatch();

  Setting<bool> ForceHostInitializationError{this, "ForceHostInitializationError", false};

  int _matchedPlayerCount = 0;
  bool _matchJoined = false, _isLeaving = false, joining = false, leaveOnJoin = false,
       roundDataReceived = false, roundRunning = false;
  std::deque<IncommingMessageState> _incommingMessages;
  std::vector<std::string> previousHostIDs;
  SequenceHandle waitingForPlayers, hostTimeout;
};
