/*
 * Tests how a waiting room is chosen or created, and how the join runs on the game's embedded
 * relay. OnlineRooms signs the game in, puts a second client on the same relay and starts joins
 * whose callbacks append words to one string, so a test compares a whole order of events as text.
 * SignIn has to come before anything that uses `other`. Step and Wait give the messages time to
 * travel, and Heard empties the string for the next check.
 */
#include "engine/system/log.h"
#include "engine/system/services.h"
#include "multiplayer/pun_manager.h"
#include "multiplayer/room_choice.h"
#include "multiplayer/room_keys.h"
#include "platform/backend/hosted_backend.h"
#include "platform/rooms/realtime_rooms.h"
#include "platform/rooms/rooms_transport.h"
#include "support/game_test.h"

namespace {

using engine::Services;
using platform::RealtimeRooms;
using platform::RoomValues;
using namespace RoomKeys;

RoomValues WarmUp(int seconds) { return RoomValues().Set(kRemainingWarmUpTime, seconds); }

TEST(RoomChoice, TakesTheFirstOpenRoomWithTenSecondsLeft) {
  // None of these will do: one is closed, one has 9 seconds left, one has no time at all, and one
  // holds its time as text instead of a number.
  std::vector<platform::RoomInfo> listed = {{"closed", false, WarmUp(30)},
                                            {"late", true, WarmUp(9)},
                                            {"bare", true, {}},
                                            {"odd", true, RoomValues().Set(kRemainingWarmUpTime, "30")}};
  EXPECT_EQ(ChooseRoom(listed), std::nullopt);
  // Exactly 10 seconds is enough, and the order of the list counts, not the time left: 10 seconds
  // wins over 40.
  listed.insert(listed.end(), {{"first", true, WarmUp(10)}, {"second", true, WarmUp(40)}});
  EXPECT_EQ(ChooseRoom(listed), "first");
}

TEST(RoomChoice, ANewRoomIsPartlyWarmedUpInSinglePrecision) {
  // A quarter of the 60 seconds is over, which leaves 45.
  EXPECT_EQ(NewRoomOptions(0.25F, 60, 8).properties.Int(kRemainingWarmUpTime), 45);
  // 0.6F lies slightly above 0.6, so what is left of 60 seconds comes out just under 24 and is cut
  // to 23. In double precision it would be 24. Of the 8 simulated players 4.8 would be ready, cut
  // to 4.
  const RoomValues room = NewRoomOptions(0.6F, 60, 8).properties;
  EXPECT_EQ(room.Int(kRemainingWarmUpTime), 23);
  EXPECT_EQ(room.Int(kReadyAIPlayers), 4);
}

/// The signed-in game, and a second client on its embedded relay.
class OnlineRooms : public GameTest {
 protected:
  void SignIn(const std::string& setup = {}) {
    Launch();
    // The setup lines run before the sign-in, so the settings are in place when the game uses
    // them.
    Play(setup + "\ninclude steps/sign-in.play\nwait 1");
    // The deleter does nothing, because the transport belongs to Services and must survive this
    // pointer.
    const std::shared_ptr<platform::RoomsTransport> relay(&Services::Get<platform::RoomsTransport>(),
                                                          [](auto*) {});
    // The second client shows the ticket of the game's own login, so the two differ by nickname,
    // not by account.
    other.emplace(relay, [] { return Services::Get<platform::HostedBackend>().Ticket(); });
    other->SetNickname("Other");
    other->Connect();
    Step();
  }

  void OtherOpensARoom(const std::string& lobby = "Pond") {
    other->JoinLobby(lobby);
    Step();
    // The warm-up time has to be among the listed properties for a lobby to see it. At 30 seconds
    // the room is one that ChooseRoom takes.
    other->CreateRoom({.properties = WarmUp(30), .listed = {std::string(kRemainingWarmUpTime)}});
    Step();
  }

  // Starts the join without waiting. Steps are heard as their numbers and a failure as "failed:"
  // with its code. `onStep` runs right after a step is heard, so a test can interfere at that very
  // point. The lobby is the one OtherOpensARoom uses by default.
  engine::SequenceHandle StartJoin() {
    const auto step = [this](RoomJoinStep reached) {
      Hear(std::to_string(static_cast<int>(reached)));
      if (onStep) onStep(reached);
    };
    const auto fail = [this](RoomJoinFailure code) {
      Hear("failed:" + std::to_string(static_cast<int>(code)));
    };
    PUNManager& manager = *PUNManager::Instance;
    return manager.Run(manager.JoiningRoomProcess({.RoomName = "Pond", .minAIPlayers = 8, .maxAIPlayers = 8},
                                                  {&listener, step}, {&listener, fail},
                                                  {&listener, [this] { Hear("joined"); }}));
  }

  /// Returns what the join reported.
  std::string Join() {
    const engine::SequenceHandle join = StartJoin();
    // A join also ends by failing, so this waits for the end of the sequence and leaves the
    // outcome to the returned text.
    EXPECT_TRUE(driver->WaitFor([&] { return !join.IsRunning(); }, 30));
    return Heard();
  }

  template <class... Args>
  void Listen(engine::Event<Args...>& event, const std::string& word) {
    event.Subscribe(&listener, [this, word](Args...) { Hear(word); });
  }
  void Hear(const std::string& word) { heard += (heard.empty() ? "" : " ") + word; }
  // Reading empties the string, so each check sees only what came since the last one.
  std::string Heard() { return std::exchange(heard, {}); }
  static RealtimeRooms& Own() { return RealtimeRooms::Get(); }

  std::optional<RealtimeRooms> other;
  std::function<void(RoomJoinStep)> onStep;
  engine::Object listener;
  std::string heard;
};

TEST_F(OnlineRooms, ALonePlayerCreatesARoomFromTheSettingsAndLeadsIt) {
  // Equal bounds take the chance out of the progress: half of 40 seconds leaves 20, and half of
  // the 8 simulated players makes 4 ready.
  SignIn(
      R"(set /multiplayerProperties {"lobbyQueueDuration": 40, "createdRoomMinProgress": 0.5, "createdRoomMaxProgress": 0.5})");
  // A room in another lobby must not be found, so the player has to create one.
  OtherOpensARoom("Another lobby");
  std::vector<std::string> steps;
  const engine::Object scope;
  engine::Log::OnMessage().Subscribe(&scope, [&](const engine::LogEntry& entry) {
    // Drops the leading "<b>" and all from the colon on, which leaves for example "STEP 1 -
    // Started".
    if (entry.text.starts_with("<b>STEP")) steps.push_back(entry.text.substr(3, entry.text.find(':') - 3));
  });
  EXPECT_EQ(Join(), "1 2 3 4 5 joined");
  EXPECT_EQ(steps, (std::vector<std::string>{
                       "STEP 1 - Started", "STEP 1 - Completed", "STEP 1.2 - Started", "STEP 1.2 - Completed",
                       "STEP 2 - Started", "STEP 2 - Completed", "STEP 3 - Started", "STEP 3 - Completed",
                       "STEP 4 - Started", "STEP 4 - Completed", "STEP 5 - Started", "STEP 5 - Completed"}));
  EXPECT_TRUE(Own().InRoom() && Own().IsMasterClient());
  EXPECT_EQ(Own().CurrentRoomProperties().values, RoomValues()
                                                      .Set(kRemainingWarmUpTime, 20)
                                                      .Set(kTotalAIPlayers, 8)
                                                      .Set(kReadyAIPlayers, 4)
                                                      .Set(kReadyPlayers, std::vector<int>())
                                                      .Set(kAIBingosAtCalls, std::vector<int>())
                                                      .values);
}

TEST_F(OnlineRooms, ASecondPlayerJoinsIsKnownAsTheSenderAndTakesOver) {
  SignIn();
  OtherOpensARoom();
  EXPECT_EQ(Join(), "1 2 3 4 5 joined");
  ASSERT_FALSE(Own().IsMasterClient());

  std::vector<platform::RemoteCall> calls;
  other->OnRemoteCall.Subscribe(&listener, [&](const auto& call) { calls.push_back(call); });
  // The other client is the master, so this write must have no effect: the time still reads 30
  // below.
  Own().SetRoomProperties(WarmUp(1));
  Own().CallMaster("Hello", {7, "text", std::vector{1, 2}});
  other->CallMaster("ToMyself");
  // Nothing is delivered within the same frame, not even a client's call to itself.
  EXPECT_TRUE(calls.empty());
  Step();
  ASSERT_EQ(calls.size(), 2);
  EXPECT_FALSE(calls[0].fromMaster);
  EXPECT_EQ(calls[0].sender.nickname, Own().LocalPlayer().nickname);
  EXPECT_EQ(calls[0].sender.properties.Int(kSelectedAvatar),
            Own().LocalPlayer().properties.Int(kSelectedAvatar).value());
  EXPECT_EQ(calls[0].Ints(2), (std::vector{1, 2}));
  // Argument 1 is text and argument 3 lies past the end. Both give no number rather than an error.
  EXPECT_FALSE(calls[0].Int(1) || calls[0].Int(3));
  EXPECT_TRUE(calls[1].fromMaster);
  EXPECT_EQ(Own().CurrentRoomProperties().Int(kRemainingWarmUpTime), 30);

  Listen(Own().OnMasterClientSwitched, "master");
  Listen(PUNManager::Instance->OnPlayerLeftRoomEvent, "left");
  other.reset();
  Step();
  // The change of master is heard before the departure that caused it.
  EXPECT_EQ(Heard(), "master left");
  EXPECT_TRUE(Own().IsMasterClient());
}

TEST_F(OnlineRooms, TheMasterNeverReadsAnOlderWriteOfItsOwn) {
  SignIn();
  Join();
  // Reads the room's current value instead of the update it was handed, since that value is what
  // must not go backwards.
  Own().OnRoomPropertiesUpdate.Subscribe(&listener, [this](const RoomValues&) {
    Hear(std::to_string(*Own().CurrentRoomProperties().Int(kRemainingWarmUpTime)));
  });
  Own().SetRoomProperties(WarmUp(5));
  Own().SetRoomProperties(WarmUp(4));
  EXPECT_EQ(Own().CurrentRoomProperties().Int(kRemainingWarmUpTime), 4);
  Step();
  // Two updates arrive, but the one for 5 must not replace the newer 4, so it is not "5 4".
  EXPECT_EQ(Heard(), "4 4");
}

TEST_F(OnlineRooms, OnlyAPlayerStillInARoomReconnectsBeforeJoining) {
  SignIn();
  Join();
  Listen(Own().OnLeftRoom, "left");
  Listen(Own().OnConnectedToMaster, "connected");
  Listen(PUNManager::Instance->OnDisconnectedEvent, "disconnected");
  // The first step is heard twice: once before the player leaves the old room and disconnects, and
  // again after the reconnect.
  EXPECT_EQ(Join(), "1 left disconnected connected 1 2 3 4 5 joined");

  EXPECT_TRUE(Own().LeaveRoom());
  // The room is already being left, so a second request is turned down.
  EXPECT_FALSE(Own().LeaveRoom());
  // The events of the leave arrive after the join's first step. There is no disconnect and no
  // second "1".
  EXPECT_EQ(Join(), "1 left connected 2 3 4 5 joined");
}

TEST_F(OnlineRooms, ARefusedJoinTimesOutOnceAndLeavesNoListener) {
  SignIn();
  OtherOpensARoom();
  // Closes the room once the list has arrived, so the join is refused after the room has been
  // seen.
  onStep = [this](RoomJoinStep step) {
    if (step == RoomJoinStep::RoomsListed) other->CloseRoom();
  };
  StartJoin();
  // The refusal alone ends nothing: the join is silent at 19.5 seconds and has failed by 20.5.
  Wait(19.5);
  EXPECT_EQ(Heard(), "1 2 3");
  Wait(1);
  EXPECT_EQ(Heard(), "failed:-1");
  const PUNManager& manager = *PUNManager::Instance;
  EXPECT_FALSE(manager.OnJoinedRoomEvent.HasListeners() || manager.OnJoinRoomFailedEvent.HasListeners() ||
               manager.OnRoomListUpdateEvent.HasListeners());

  // Entering a room now must not wake the failed join, and 25 seconds would outlast another time
  // limit.
  Own().CreateRoom({});
  Wait(25);
  EXPECT_EQ(Heard(), "");
}

TEST_F(OnlineRooms, AStoppedJoinReportsNothingMore) {
  SignIn();
  StartJoin().Stop();
  Wait(25);
  // The first step is reported while the join is being started, before Stop can act.
  EXPECT_EQ(Heard(), "1");
  EXPECT_FALSE(PUNManager::Instance->OnRoomListUpdateEvent.HasListeners());
}

TEST_F(OnlineRooms, NobodyStaysBehindAsMasterAfterAStoppedJoinOrAReset) {
  SignIn();
  engine::SequenceHandle join = StartJoin();
  ASSERT_TRUE(driver->WaitFor([this] { return heard.ends_with("4"); }));
  Listen(Own().OnJoinedRoom, "late");
  join.Stop();
  Wait(1);
  // The stop comes too late to call back the request, so the room is still entered. The game then
  // has to leave it by itself.
  EXPECT_EQ(Heard(), "1 2 3 4 late");
  EXPECT_FALSE(Own().InRoom());

  Join();
  ASSERT_TRUE(Own().InRoom());
  // Loading the first scene is the reset, done here while the player is in a room.
  engine::Scenes::Load(0);
  Play("wait 1\nuntil #Lobby_MENU");
  EXPECT_FALSE(Own().InRoom());
}

TEST_F(OnlineRooms, WithoutALoginTheJoinCannotConnect) {
  Launch();
  Play("include steps/agree.play\nuntil #guestBTN");
  // Fails before the first step is reported.
  EXPECT_EQ(Join(), "failed:0");
}

}  // namespace
