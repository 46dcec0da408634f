/*
 * Takes a matchmaker result through joining, the start of the round and leaving. JoinMatchAsync
 * follows the socket and joins; the join answer, presence events and a timer all lead to
 * GameReadyForInitialization, which sets GameStarted and begins the wait for round data. Match
 * messages hop through the main queue, are held in _incommingMessages until GameStarted, and come
 * out of Deliver as events. Fail leaves the match before it reports. The flags joining,
 * leaveOnJoin, _matchJoined and _isLeaving are shared by these steps, so the order in which they
 * change matters.
 */
#include "multiplayer/nakama_gameplay_manager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <algorithm>
#include "bingo/round/round.h"
#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "engine/system/main_queue.h"
#include "multiplayer/answer.h"
#include "multiplayer/nakama_manager.h"

namespace {

namespace gs = platform::gameserver;
using engine::Log;

const engine::Registration<NakamaGameplayManager> kRegistration("NakamaGameplayManager");

constexpr float kPlayersJoinSeconds = 20;
constexpr float kHostInitializationSeconds = 10;

gs::Socket* SocketOrNone() { return NakamaManager::Instance ? NakamaManager::Instance->Socket() : nullptr; }

/// Valid UTF-8, as the JSON reader demands of the payload's text.
bool IsUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte tells the length of the sequence: 0xE2 gives 3. A stray continuation byte such
    // as 0x80 matches no pattern, gives 0 and is refused.
    const int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // The second test refuses a sequence cut off by the end of the text and keeps the loop below
    // within bounds.
    if (length == 0 || i + length > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

void NakamaGameplayManager::Start() {
  OnGameEnded.Subscribe(this, &NakamaGameplayManager::GameEnded);
  // A special round that is over, finished or quit, ends its match, so that the next search may queue.
  Round::Any().SessionCleared.Subscribe(this, [this] {
    if (roundRunning) LeaveGame();
  });
}

void NakamaGameplayManager::OnDestroy() {
  OnGameEnded.Unsubscribe(this);
  _incommingMessages.clear();
}

// Without a manager or a session nobody is host here, even while HostId is still empty.
bool NakamaGameplayManager::IsHost() const {
  const NakamaManager* manager = NakamaManager::Instance ? &*NakamaManager::Instance : nullptr;
  return manager != nullptr && manager->Session && HostId == manager->Session->userId;
}

void NakamaGameplayManager::JoinMatchAsync(const gs::MatchmakerMatched& matched) {
  // Must precede ChooseHost, which records the first host in this list.
  previousHostIDs.clear();
  // The number that Players must reach for AllPlayersJoined.
  _matchedPlayerCount = static_cast<int>(matched.users.size());
  ChooseHost(matched);
  Players.clear();
  // What came for an earlier match is not this one's.
  _incommingMessages.clear();
  roundDataReceived = false;
  roundRunning = false;
  leaveOnJoin = false;
  gs::Socket* socket = SocketOrNone();
  if (socket == nullptr) {
    Fail(MatchFailure::JoinFailed);
    return;
  }
  // Drops subscriptions left from an earlier match, then subscribes before joining, so that
  // presences and messages that arrive ahead of the join answer are not missed.
  Unfollow();
  socket->OnMatchPresence.Subscribe(this, &NakamaGameplayManager::OnMatchPresence);
  socket->OnMatchState.Subscribe(this, &NakamaGameplayManager::ReceiveMatchStateMessage);
  joining = true;
  socket->JoinMatch(matched, {this, [this](const gs::Result<gs::Match>& match) {
                                const bool abandoned = std::exchange(leaveOnJoin, false);
                                // Cleared before Fail or LeaveGame can run below: LeaveGame would
                                // otherwise set leaveOnJoin again for a join that has already been
                                // answered.
                                joining = false;
                                if (abandoned) {
                                  // Left while the join was on its way: it is left again once joined.
                                  if (match.Ok()) {
                                    MatchId = match.value->matchId;
                                    _matchJoined = true;
                                    LeaveGame();
                                  }
                                  return;
                                }
                                if (!match.Ok()) {
                                  Log::Warning("Joining the match failed: " + match.failure.message);
                                  Fail(MatchFailure::JoinFailed);
                                  return;
                                }
                                MatchId = match.value->matchId;
                                AddConnectedPlayers(match.value->presences);
                                // Set before the check below, because GameReadyForInitialization
                                // refuses to start a match that is not joined. This also holds
                                // back a start when the presence events complete the players
                                // before the join answer.
                                _matchJoined = true;
                                // The timer starts before the check, so that a match that is
                                // already complete stops it at once.
                                waitingForPlayers = Run(WaitingPlayersToJoinMatch());
                                if (AllPlayersJoined()) GameReadyForInitialization();
                              }});
}

// The lowest session id wins, whatever the order of the users, so every client given the same
// users picks the same host. With no users HostId is empty.
void NakamaGameplayManager::ChooseHost(const gs::MatchmakerMatched& matched) {
  const gs::MatchmakerUser* first = nullptr;
  for (const gs::MatchmakerUser& user : matched.users) {
    if (first == nullptr || user.presence.sessionId < first->presence.sessionId) first = &user;
  }
  HostId = first != nullptr ? first->presence.userId : "";
  if (first != nullptr) previousHostIDs.push_back(HostId);
}

// Applies the rule of ChooseHost to the joined players, passing over earlier hosts. When nobody
// else is left, HostId stays as it was.
void NakamaGameplayManager::ReassignHost() {
  const gs::Presence* next = nullptr;
  for (const gs::Presence& player : Players) {
    if (std::ranges::find(previousHostIDs, player.userId) != previousHostIDs.end()) continue;
    if (next == nullptr || player.sessionId < next->sessionId) next = &player;
  }
  if (next != nullptr) HostId = next->userId;
}

void NakamaGameplayManager::AddConnectedPlayers(const std::vector<gs::Presence>& presences) {
  for (const gs::Presence& presence : presences) {
    const bool known =
        std::ranges::any_of(Players, [&](const auto& p) { return p.userId == presence.userId; });
    if (known) {
      Log::Warning("Two devices uses the same account, this is not allowed");
      return;
    }
    Players.push_back(presence);
  }
}

void NakamaGameplayManager::OnMatchPresence(const gs::MatchPresenceEvent& presence) {
  // While MatchId is empty the join has not been answered and there is nothing to compare with, so
  // the event is let through.
  if (presence.matchId != MatchId && !MatchId.empty()) return;
  for (const gs::Presence& joined : presence.joins) {
    // The join answer and the events can name the same player. A second entry would spoil the
    // count, which AllPlayersJoined compares for equality.
    if (std::ranges::any_of(Players, [&](const auto& p) { return p.userId == joined.userId; })) continue;
    Players.push_back(joined);
    if (AllPlayersJoined()) GameReadyForInitialization();
  }
  for (const gs::Presence& left : presence.leaves) Log::Info("Left the match: " + left.username);
}

// The fallback for players who never arrive: the match starts with those who are there.
// GameReadyForInitialization stops this timer when it runs earlier.
engine::Sequence NakamaGameplayManager::WaitingPlayersToJoinMatch() {
  co_await Wait(kPlayersJoinSeconds);
  GameReadyForInitialization();
}

void NakamaGameplayManager::GameReadyForInitialization() {
  waitingForPlayers.Stop();
  // Several paths lead here, and the first one after the join starts the match; later ones end at
  // this line.
  if (GameStarted || !_matchJoined) return;
  // Must be set before the replay below, or ReceiveMatchStateHandle would put the messages back
  // into the queue.
  GameStarted = true;
  // Round data that came early is handed over now, in the order it came.
  for (auto queued = std::exchange(_incommingMessages, {}); !queued.empty(); queued.pop_front()) {
    ReceiveMatchStateHandle(queued.front().opCode, queued.front().message);
  }
  // Posted after the replayed messages. When it runs, the match may have been left or the round
  // data may have come, and then no timeout is needed.
  engine::MainQueue::Post(engine::Callback<>(this, [this] {
    if (!GameStarted || roundDataReceived) return;
    hostTimeout = Run(StartHostInitializationTimeout());
    if (IsHost()) HostInitializeMatch(*ForceHostInitializationError);
  }));
}

void NakamaGameplayManager::HostInitializeMatch(bool forceError) {
  Log::Info(forceError ? "Host initialisation skipped on purpose" : "Host is initialising the match");
}

void NakamaGameplayManager::StopHostInitializationTimeout() { hostTimeout.Stop(); }

// Gives two periods of 10 seconds. After the first a new host is elected, and its client
// initialises the match; after the second, 20 seconds in all, the match fails if there is still no
// round data.
engine::Sequence NakamaGameplayManager::StartHostInitializationTimeout() {
  co_await Wait(kHostInitializationSeconds);
  ReassignHost();
  if (IsHost()) HostInitializeMatch(false);
  co_await Wait(kHostInitializationSeconds);
  if (!roundDataReceived) {
    Log::Warning("No round data came for the match");
    Fail(MatchFailure::NoRoundData);
  }
}

void NakamaGameplayManager::ReceiveMatchStateMessage(const gs::MatchState& state) {
  if (!MatchId.empty() && state.matchId != MatchId) return;
  // The opcode and text are copied into the callback, since it runs later, when the referenced
  // state may be gone.
  engine::MainQueue::Post(engine::Callback<>(this, [this, opCode = state.opCode, data = state.data] {
    if (!IsUtf8(data)) {
      Log::Warning("Dropped a match message that is not UTF-8, opcode " + std::to_string(opCode));
      return;
    }
    if (!data.empty()) ReceiveMatchStateHandle(opCode, data);
  }));
}

// Holds messages back until the match has started; afterwards each is posted on its own, so
// Deliver never runs inside the caller.
void NakamaGameplayManager::ReceiveMatchStateHandle(std::int64_t opCode, const std::string& messageJson) {
  if (!GameStarted) {
    _incommingMessages.push_back({opCode, messageJson});
    return;
  }
  engine::MainQueue::Post(
      engine::Callback<>(this, [this, opCode, messageJson] { Deliver(opCode, messageJson); }));
}

// Turns one message into its event. An opcode outside the enum matches no case and is ignored.
void NakamaGameplayManager::Deliver(std::int64_t opCode, const std::string& messageJson) {
  switch (static_cast<MatchMessageType>(opCode)) {
    case MatchMessageType::RoundDataInitialized: {
      const auto data = MatchMessage<MatchMessageRoundDataInitialized>::Parse(messageJson);
      // Malformed round data leaves the timeout running, so the match can still fail over to
      // another host or end.
      if (!data) {
        Log::Warning("Dropped round data that is not a round data object");
        return;
      }
      // The flag is set and the timeout stopped before the event, so that whatever a listener
      // does, the match no longer counts as lacking its data.
      roundDataReceived = true;
      StopHostInitializationTimeout();
      Log::Info(fmt::format("Round data of match {}: calls {}, {} bingos needed", MatchId,
                            fmt::join(data->calls, ","), data->neededBingos));
      OnRoundDataInitialized.Raise(*data);
      return;
    }
    case MatchMessageType::RoundEnded:
      OnGameEnded.Raise();
      return;
    case MatchMessageType::BingoMade: {
      const auto bingo = MatchMessage<MatchMessageBingoMade>::Parse(messageJson);
      if (!bingo) {
        Log::Warning("Dropped a bingo message that is not a bingo object");
        return;
      }
      OnBingoMade.Raise(*bingo);
      return;
    }
  }
}

// Does nothing without a socket. A failed send is only logged, so the caller does not learn of it.
void NakamaGameplayManager::SendMatchState(MatchMessageType opCode, std::string json) {
  gs::Socket* socket = SocketOrNone();
  if (socket == nullptr) return;
  socket->SendMatchState(MatchId, static_cast<std::int64_t>(opCode), std::move(json),
                         {this, [](const gs::Result<gs::Done>& done) {
                            if (!done.Ok())
                              Log::Warning("Sending a match message failed: " + done.failure.message);
                          }});
}

// Raises the event directly, without JSON or the main queue, so listeners have run by the time
// this returns. Round data also ends the host timeout, as it does in Deliver.
void NakamaGameplayManager::SendMatchStateMessageSelf(MatchMessageType opCode,
                                                      const MatchMessageRoundDataInitialized& message) {
  if (opCode == MatchMessageType::RoundEnded) OnGameEnded.Raise();
  if (opCode != MatchMessageType::RoundDataInitialized) return;
  roundDataReceived = true;
  hostTimeout.Stop();
  OnRoundDataInitialized.Raise(message);
}

void NakamaGameplayManager::SendMatchStateMessageSelf(MatchMessageType opCode,
                                                      const MatchMessageBingoMade& message) {
  if (opCode == MatchMessageType::RoundEnded) OnGameEnded.Raise();
  if (opCode == MatchMessageType::BingoMade) OnBingoMade.Raise(message);
}

void NakamaGameplayManager::TheSocketIsClosed() {
  if (!InMatch()) return;
  // Read before LeaveGame, because the LeaveMatch it starts clears roundRunning.
  const bool beforeRound = !roundRunning;
  LeaveGame();
  // Once the round runs it is played out here; before, the match ends and nothing has been paid.
  if (beforeRound) Fail(MatchFailure::Disconnected);
}

// Leaves first, so that listeners hear of the failure when the timers are stopped and the leave is
// under way.
void NakamaGameplayManager::Fail(MatchFailure failure) {
  LeaveGame();
  OnMatchFailed.Raise(failure);
}

void NakamaGameplayManager::Unfollow() {
  if (gs::Socket* socket = SocketOrNone()) {
    socket->OnMatchPresence.Unsubscribe(this);
    socket->OnMatchState.Unsubscribe(this);
  }
}

void NakamaGameplayManager::LeaveGame() {
  if (NakamaManager::Instance) NakamaManager::Instance->ClearMatchTickets();
  waitingForPlayers.Stop();
  hostTimeout.Stop();
  // A join on its way cannot be called back, so its answer is told to leave. This comes before the
  // test below, so the mark is set even while another leave is running.
  if (joining) leaveOnJoin = true;
  if (_isLeaving) {
    Log::Info("Already leaving");
    return;
  }
  // Set before LeaveMatch runs, which clears it on both of its ways out.
  _isLeaving = true;
  Unfollow();
  Run(LeaveMatch());
}

engine::Sequence NakamaGameplayManager::LeaveMatch() {
  GameStarted = false;
  roundRunning = false;
  gs::Socket* socket = SocketOrNone();
  // With no joined match or no socket there is no one to tell, so only the flags are reset.
  if (!_matchJoined || socket == nullptr) {
    _matchJoined = false;
    _isLeaving = false;
    co_return;
  }
  Answer<gs::Result<gs::Done>> answer;
  socket->LeaveMatch(MatchId, answer.To(this));
  co_await answer.Arrival();
  if (!answer->Ok()) {
    Log::Warning("Leaving the match failed: " + answer->failure.message);
    auto result = std::make_shared<NakamaManager::AuthenticationResponse>();
    // A failed leave starts a new connection. It is run and not awaited, so the flags below are
    // reset without waiting for it.
    if (NakamaManager::Instance) Run(NakamaManager::Instance->ConnectAsync(result));
  }
  // A failed leave must not refuse every later one.
  _matchJoined = false;
  _isLeaving = false;
}

// Only presence events stop at the end of the game; match messages are still followed until
// LeaveGame.
void NakamaGameplayManager::GameEnded() {
  if (gs::Socket* socket = SocketOrNone()) socket->OnMatchPresence.Unsubscribe(this);
}
