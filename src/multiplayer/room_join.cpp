/*
 * Runs one attempt to get into a room as a chain of GetConnected, ListRooms and EnterRoom, in
 * which a failure skips the steps that remain. JoiningRoomProcess starts that chain as a separate
 * sequence and waits until the shared Join shows inRoom or a failure. A time-out runs beside the
 * chain and can set the failure and stop it. Requests that are answered by events go through
 * MakeFailablePunAction.
 */
#include <fmt/core.h>

#include <optional>

#include "engine/system/log.h"
#include "engine/system/random.h"
#include "multiplayer/pun_manager.h"
#include "multiplayer/room_choice.h"
#include "platform/rooms/realtime_rooms.h"

using engine::Log;
using engine::Sequence;
using engine::WaitUntil;
using platform::RealtimeRooms;

namespace {

constexpr double kJoinTimeoutSeconds = 20;
constexpr double kSecondsBeforeReconnecting = 2;

/// A step of the join, as its two log lines tell it.
struct Stage {
  std::string_view started;
  std::string_view completed;
};

void LogStarted(const Stage& stage) { Log::Info(stage.started); }
void LogCompleted(const Stage& stage) { Log::Info(stage.completed); }

constexpr Stage kConnecting{"<b>STEP 1 - Started:</b> Connection Check.",
                            "<b>STEP 1 - Completed:</b> Connection Check."};
constexpr Stage kGettingReady{"<b>STEP 1.2 - Started:</b> Connection Check Second Phase.",
                              "<b>STEP 1.2 - Completed:</b> Connection Check Second Phase."};
constexpr Stage kSubscribing{"<b>STEP 2 - Started:</b> Subscribing to Room Info.",
                             "<b>STEP 2 - Completed:</b> Subscribing to Room Info."};
constexpr Stage kJoiningLobby{"<b>STEP 3 - Started:</b> Joining Lobby.",
                              "<b>STEP 3 - Completed:</b> Joining Lobby."};
constexpr Stage kListingRooms{"<b>STEP 4 - Started:</b> Getting Rooms Info.",
                              "<b>STEP 4 - Completed:</b> Getting Rooms Info."};
constexpr Stage kJoiningRoom{"<b>STEP 5 - Started:</b> Joining Room.",
                             "<b>STEP 5 - Completed:</b> Joining Room."};

}  // namespace

/// One join. Its work and its time-out run on the manager, so that each can end the other.
struct PUNManager::Join {
  void FailUnless(bool succeeded, RoomJoinFailure code) {
    if (!succeeded) failure = code;
  }
  void Stop() {
    work.Stop();
    timeout.Stop();
  }

  // JoiningRoomProcess fills Join by position, so these two members must stay first and in this
  // order.
  RoomProperties bingoRoom;
  engine::Callback<RoomJoinStep> onStepFinished;
  std::optional<std::vector<platform::RoomInfo>> listed;
  std::optional<RoomJoinFailure> failure;
  bool inRoom = false;
  SequenceHandle work, timeout;
};

Sequence PUNManager::JoiningRoomProcess(RoomProperties bingoRoom,
                                        engine::Callback<RoomJoinStep> onStepFinished,
                                        engine::Callback<RoomJoinFailure> onFail,
                                        engine::Callback<> onSuccess) {
  const auto join = std::make_shared<Join>(std::move(bingoRoom), std::move(onStepFinished));
  {
    // Also stops the join when the caller's sequence is stopped.
    const auto end = [manager = Ref<PUNManager>(this)](Join* ended) {
      ended->Stop();
      // An end without a room marks the join as given up, so that OnJoinedRoom leaves a room that
      // still arrives. The manager is tested because it may be gone by then.
      if (manager) manager->joinWasGivenUp = !ended->inRoom;
    };
    // Released at the end of this block, before the callbacks below. By then both sequences are
    // stopped and the mark is set, so a callback can start another join, whose room request clears
    // the mark.
    const std::unique_ptr<Join, decltype(end)> stopper(join.get(), end);
    join->work = Run(RunJoin(join));
    co_await WaitUntil([&] { return join->inRoom || join->failure; });
  }
  if (join->failure) {
    onFail(*join->failure);
  } else {
    onSuccess();
  }
}

Sequence PUNManager::RunJoin(std::shared_ptr<Join> join) {
  co_await GetConnected(join);
  if (!join->failure) co_await ListRooms(join);
  if (!join->failure) co_await EnterRoom(join);
  // JoiningRoomProcess looks at the failure first, so a time-out that struck after the room was
  // entered would turn the success into a failure.
  join->timeout.Stop();
}

Sequence PUNManager::JoiningRoomTimeout(std::shared_ptr<Join> join) {
  co_await Wait(kJoinTimeoutSeconds);
  Log::Info("Joining room timedout!");
  // This is what wakes JoiningRoomProcess; the stopped chain no longer sets a result of its own.
  join->failure = RoomJoinFailure::TimedOut;
  join->work.Stop();
}

Sequence PUNManager::GetConnected(std::shared_ptr<Join> join) {
  RealtimeRooms& rooms = RealtimeRooms::Get();
  while (true) {
    // The limit covers the whole rest of the join, through the lobby and the room, until RunJoin
    // stops it.
    join->timeout = Run(JoiningRoomTimeout(join));
    LogStarted(kConnecting);
    co_await WaitUntil([this] { return !attemptingToConnectToMaster; });
    if (!rooms.IsConnected()) {
      co_await MakeFailablePunAction([this] { ConnectToMaster(); }, &OnConnectToMasterEvent,
                                     &OnFailedToConnectToMasterEvent,
                                     [&](bool ok) { join->FailUnless(ok, RoomJoinFailure::Connect); });
      if (join->failure) co_return;
    }
    LogCompleted(kConnecting);
    join->onStepFinished(RoomJoinStep::Connected);

    LogStarted(kGettingReady);
    co_await WaitUntil([this] { return IsConnected(); });
    // The lobby must be joined afresh for its room list. A player still in a lobby or room is
    // disconnected, and the loop starts over from the connection check.
    if (!rooms.InLobby() && !rooms.InRoom()) break;
    Log::Info("Player is already in a lobby or room, disconnecting and restarting..");
    rooms.Disconnect();
    co_await Wait(kSecondsBeforeReconnecting);
  }
  LogCompleted(kGettingReady);
}

Sequence PUNManager::ListRooms(std::shared_ptr<Join> join) {
  LogStarted(kSubscribing);
  const engine::Object listening;
  // Subscribed before the lobby is joined, so that a list arriving together with the lobby is not
  // missed. An empty list also counts as arrived, and EnterRoom then creates a room.
  OnRoomListUpdateEvent.Subscribe(&listening, [&](const auto& listed) { join->listed = listed; });
  LogCompleted(kSubscribing);

  LogStarted(kJoiningLobby);
  // Cleared before the request, so that a lobby joined earlier is not taken for this one.
  lobbyJoined = false;
  join->FailUnless(AttemptToJoinLobby(join->bingoRoom.RoomName), RoomJoinFailure::JoinLobby);
  if (join->failure) co_return;
  co_await WaitUntil([this] { return lobbyJoined; });
  LogCompleted(kJoiningLobby);
  join->onStepFinished(RoomJoinStep::InLobby);

  LogStarted(kListingRooms);
  co_await WaitUntil([&] { return join->listed.has_value(); });
  LogCompleted(kListingRooms);
  join->onStepFinished(RoomJoinStep::RoomsListed);
}

Sequence PUNManager::EnterRoom(std::shared_ptr<Join> join) {
  LogStarted(kJoiningRoom);
  if (const std::optional<std::string> chosen = ChooseRoom(*join->listed)) {
    // A refusal by the server raises neither event, so this wait then lasts until the time-out
    // stops it.
    co_await MakeFailablePunAction([&] { AttemptToJoinRoom(*chosen); }, &OnJoinedRoomEvent,
                                   &OnJoinRoomFailedEvent,
                                   [&](bool ok) { join->FailUnless(ok, RoomJoinFailure::JoinRoom); });
    if (!join->failure) join->onStepFinished(RoomJoinStep::RoomChosen);
  } else {
    join->onStepFinished(RoomJoinStep::RoomChosen);
    engine::Random& random = engine::Random::Game();
    const float progress = random.Range(createdRoomMinProgress, createdRoomMaxProgress);
    const int opponents = random.Range(join->bingoRoom.minAIPlayers, join->bingoRoom.maxAIPlayers + 1);
    Log::Info(fmt::format("Creating a room with the following number of AI players: {}", opponents));
    const platform::RoomOptions options = NewRoomOptions(progress, lobbyQueueDuration, opponents);
    // Success is the joined event, not the creation: the sequence goes on once the player is
    // inside the new room.
    co_await MakeFailablePunAction([&] { AttemptToCreateRoom(options); }, &OnJoinedRoomEvent,
                                   &OnCreateRoomFailedEvent,
                                   [&](bool ok) { join->FailUnless(ok, RoomJoinFailure::CreateRoom); });
    if (join->failure) Log::Info("Creating a room failed.");
  }
  if (join->failure) co_return;
  LogCompleted(kJoiningRoom);
  join->onStepFinished(RoomJoinStep::InRoom);
  // Set after the last step is reported, so onStepFinished hears of InRoom before onSuccess is
  // called.
  join->inRoom = true;
}

Sequence PUNManager::MakeFailablePunAction(std::function<void()> request, engine::Event<>* success,
                                           engine::Event<>* failure, std::function<void(bool)> callback) {
  // The handlers write to these locals, so they are subscribed under an object of this sequence
  // and not under the manager.
  bool succeeded = false, failed = false;
  const engine::Object listening;
  success->Subscribe(&listening, [&] { succeeded = true; });
  failure->Subscribe(&listening, [&] { failed = true; });
  // Sent only once both handlers are in place, because a request that cannot be sent raises its
  // failure event within this call.
  request();
  co_await WaitUntil([&] { return succeeded || failed; });
  callback(succeeded);
}
