/*
 * Plays bingo rounds in the running game and checks their rules: pace, daubing, places and pay,
 * the end of a round, paging, opponents, online messages and room tuning. Most tests sign in,
 * start a round with a few chosen settings, push it on through the manager or by taps, then read
 * the manager's counters or the screen. Manager, rooms and prefs are shared, so a test of several
 * rounds quits or finishes one before starting the next. Slots run column by column: 0 to 4 form
 * the first, 12 is the centre, and 0, 4, 20 and 24 are the corners.
 */
#include <algorithm>

#include "app/play/card_player.h"
#include "app/play/screen_reader.h"
#include "bingo/cards/card_slot.h"
#include "bingo/gameplay/cards_navigator.h"
#include "bingo/rooms/game_helpers.h"
#include "bingo/rooms/room_table.h"
#include "engine/system/prefs.h"
#include "engine/system/time.h"
#include "engine/ui/button.h"
#include "platform/rooms/realtime_rooms.h"
#include "support/round_test.h"

namespace {

using Speed = BingoManager::AnnouncerSpeeds;

class RoundEngine : public RoundTest {
 protected:
  // Marks the slots directly on the card, past the check that a tap has to meet: a slot can be
  // daubed here although its number was not called.
  static void Daub(int card, const std::vector<int>& slots) {
    for (const int slot : slots) Card(card).Daub(slot, false, false, true);
  }
  // The result tells whether the bingo was accepted. It is false once no bingos are left, and also
  // after the session was quit.
  static bool OpponentWins(const std::string& name = "Rosa") {
    return Manager().RecordBingo({.PlayerName = name, .IsAI = true});
  }
  static size_t Calls() { return Manager().GetNumbersCalled().size(); }
  static std::vector<int> VisibleCards() {
    std::vector<int> indices;
    for (const auto& card : CardsNavigator::Instance->GetCurrentVisibleCards()) {
      // A card the navigator reports as visible must also offer a point to touch, or the caller's
      // comparison of indices would prove too little.
      EXPECT_TRUE(app::ScreenReader::TouchPoint(card->GetSlot(0).GetNode()));
      indices.push_back(card->Index());
    }
    return indices;
  }

  double SecondsToNextCall() {
    const double start = engine::Time::Now();
    // The count is copied into the condition as the wait begins, so only a later call can end it.
    EXPECT_TRUE(driver->WaitFor([before = Calls()] { return Calls() > before; }));
    return engine::Time::Now() - start;
  }
  void Tap(const CardSlot& slot) { driver->TapAt(slot.GetNode().Position()); }
  void Finish() {
    Manager().ForceEndCountdown();
    Wait(2.1);
  }
};

TEST_F(RoundEngine, CallsStartAfterASecondAndKeepTheirPace) {
  SignIn();
  // The announcer speed alone does not settle the interval: Slow means 5.5 seconds in the second
  // row, but 1.5 with auto daub and 4 with auto daub online.
  const struct {
    int cards;
    Speed speed;
    bool autoDaub, online;
    double interval;
  } cases[] = {{1, Speed::Normal, false, false, 3.5},
               {1, Speed::Slow, false, false, 5.5},
               {4, Speed::Fast, false, false, 2.5},
               {2, Speed::Slow, true, false, 1.5},
               {1, Speed::Slow, true, true, 4}};
  for (const auto& pace : cases) {
    GameManager::Instance->allRoomsProperties[0].IsMultiplayer = pace.online;
    Manager().SetAnnouncerSpeed(pace.speed);
    StartRound({.cards = pace.cards, .autoDaub = pace.autoDaub});
    // This gap runs from the return of StartRound and is half a second in all five cases; the
    // chosen pace shows from the second call on.
    EXPECT_NEAR(SecondsToNextCall(), 0.5, 0.05);
    EXPECT_NEAR(SecondsToNextCall(), pace.interval, 0.05);
    EXPECT_FALSE(Get<ui::Button>("fasterBTN").Interactable());
    Manager().QuitSession();
    EXPECT_TRUE(Get<ui::Button>("fasterBTN").Interactable());
  }
}

TEST_F(RoundEngine, ANumberCanBeDaubedOnlyOnceItIsCalled) {
  SignIn();
  // The first column holds numbers from 1 to 15, so with these calls the loop below meets the
  // number of slot 0 after 15 calls at the latest.
  StartRound({.calls = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}});
  engine::Object scope;
  int wrongDaubs = 0;
  Manager().WrongDaubMade.Subscribe(&scope, [&](BingoCard&, int, bool) { ++wrongDaubs; });
  const CardSlot& slot = Card(0).GetSlot(0);
  Tap(slot);
  EXPECT_EQ(wrongDaubs, 1);
  EXPECT_FALSE(slot.IsDaubed());
  EXPECT_EQ(Manager().GetSessionRewards().DaubXP, 0);

  while (!Manager().CheckIfNumberCalled(slot.GetNumber())) Manager().MakeACall();
  EXPECT_TRUE(slot.IsHinted());
  Tap(slot);
  EXPECT_TRUE(slot.IsDaubed());
  // Tapping a slot that is already daubed is neither a wrong daub nor a second one, so the
  // counters and the XP stay at one daub.
  Tap(slot);
  EXPECT_EQ(wrongDaubs, 1);
  EXPECT_EQ(Manager().GetPlayerDaubsCount(), 1);
  EXPECT_EQ(Manager().GetSessionRewards().DaubXP, Manager().GetCurrentRoomProperties().daubXP);
}

TEST_F(RoundEngine, ADaubThatCompletesTwoLinesCountsAsManyAsTheCardAllows) {
  SignIn();
  // In the second room every daub counts twice.
  GameManager::Instance->SetCurrentRoom(*GameManager::Instance->GetRoomByIndex(1), /*isSpecial=*/false);
  for (const int allowed : {1, 4}) {
    StartRound({.cards = 2, .bingosPerCard = allowed});
    // Slots 0 to 4 are the first column and 0, 5, 10, 15 and 20 the first row. Keeping 0 for last
    // makes a single daub finish both lines.
    Daub(0, {1, 2, 3, 4, 5, 10, 15, 20, 0});
    // Slot 7 completes nothing, yet it counts even on a card that its one allowed bingo has
    // locked: 9 + 1 daubs, counted twice, give 20 for both limits.
    Daub(0, {7});
    EXPECT_EQ(Manager().GetPlayerBingosCount(), std::min(allowed, 2));
    EXPECT_EQ(Card(0).IsLocked(), allowed == 1);
    EXPECT_EQ(Manager().GetPlayerDaubsCount(), 20);
    Manager().QuitSession();
  }
}

TEST_F(RoundEngine, TheLastOwnBingoEndsTheRoundAtOnceAndEachIsPaidByItsPlace) {
  SignIn();
  StartRound({.cards = 2, .bingos = 5});
  engine::Object scope;
  std::vector<int> completed;
  Manager().SessionCompleted.Subscribe(&scope, [&](int daubs, int bingos, int cards) {
    completed.insert(completed.end(), {daubs, bingos, cards});
  });
  // The corners take first place for 200, Rosa takes second, and the middle column of card 0,
  // whose centre needs no daub, takes third for 100.
  Daub(1, {0, 4, 20, 24});
  OpponentWins();
  Daub(0, {10, 11, 13, 14});
  EXPECT_FALSE(Manager().inGame);
  // Three bingos were made, but the one that ends the round is not taken off the count: 5 - 2 = 3.
  EXPECT_EQ(Manager().GetBingosLeft(), 3);
  EXPECT_EQ(Manager().GetSessionRewards().BingoCoins, 200 + 100);

  // Ending a finished round again must not report it again. The listener appends, so a second
  // event would leave six numbers instead of three.
  Manager().QuitSession();
  Manager().ForceEndCountdown();
  Play("until #RoundSummary_MENU 2.1");
  EXPECT_EQ(completed, (std::vector{8, 2, 2}));
  EXPECT_TRUE(Manager().GetActiveCards().empty());
}

TEST_F(RoundEngine, OnlyOwnBingosCountInTheEndCountdownAndTheCallsStayStopped) {
  SignIn();
  StartRound({.cards = 2, .autoDaub = true, .bingos = 1});
  // The only bingo goes to the opponent, so the next claim is refused and the countdown begins
  // before the first call.
  EXPECT_TRUE(OpponentWins());
  EXPECT_FALSE(OpponentWins());
  Play("expect #sessionEndCountdownTXT \"30\" 0\ntap #autoDaubBTN\nwait 20");
  EXPECT_EQ(Calls(), 0U);
  // With no bingos left, an own one is still paid, here as second place.
  Daub(0, {0, 4, 20, 24});
  EXPECT_EQ(Manager().GetSessionRewards().BingoCoins, 150);
  // 20 + 9.5 seconds stay just short of the 30, and one more second passes them. The own bingo in
  // between neither shortens nor extends the countdown.
  Wait(9.5);
  EXPECT_TRUE(Manager().inGame);
  Wait(1);
  EXPECT_FALSE(Manager().inGame);
}

TEST_F(RoundEngine, OpponentsEndARoundEvenInAnEmptyRoomWithNoNames) {
  SignIn(
      "set /playerNames {}\n"
      "set /rooms/0/correctCallsPercentageBasedOnCards []");
  // Nine cards are asked for and four are dealt. Nobody daubs, so the opponents have to use up the
  // bingos, and they keep one for the last call; hence the full number of calls at the end.
  Manager().InitializeSession(GameManager::Instance->GetCurrentRoom(), 9, 1, 1, false, false, 0, {}, 0);
  EXPECT_EQ(Manager().GetPlayerCardsCount(), 4);
  EXPECT_TRUE(driver->WaitFor([] { return !Manager().inGame; }, 300));
  EXPECT_EQ(Manager().GetBingosLeft(), 0);
  EXPECT_EQ(Calls(), Manager().CurSessionProperties.CallsCount);
}

TEST_F(RoundEngine, NothingOfAQuitRoundReachesTheNext) {
  SignIn();
  StartRound({.cards = 2, .bingos = 40});
  Daub(0, {0, 4, 20, 24});
  for (int i = 0; i < 30; ++i) Manager().MakeACall();
  Manager().QuitSession();
  EXPECT_FALSE(OpponentWins());

  StartRound({.cards = 2, .bingos = 40});
  // Five seconds bring only a few calls, too early for the opponents of the new round, so a count
  // below 40 would have to come from the quit one.
  Wait(5);
  EXPECT_EQ(Manager().GetBingosLeft(), 40);
  EXPECT_FALSE(Card(0).GetSlot(0).IsDaubed());
  Play("absent #bingoDaubUI\nabsent #myBingodUIEG");
  Daub(0, {0, 4, 20, 24});
  EXPECT_EQ(Manager().GetSessionRewards().BingoCoins, 200);
}

TEST_F(RoundEngine, LosingRaisesTheShareOfOwnNumbersUntilABingo) {
  SignIn(
      "set /gameplaySettings/winRate/limit 2\n"
      "set /rooms/0/winRate 0.25");
  // These are the values stored after each lost round: the first leaves 0 and the next two add a
  // quarter each. Quarters are exact in binary, so the floats may be compared for equality.
  for (const float carried : {0.F, 0.25F, 0.5F}) {
    StartRound({});
    Finish();
    EXPECT_EQ(engine::Prefs::GetFloat("BINGO_GAME_WIN_RATE"), carried);
  }
  StartRound({});
  // 75 tries use up a call list of any length. The 24 called slots are the whole card but its
  // centre, so the raised share has drawn every number on it.
  for (int i = 0; i < 75; ++i) Manager().MakeACall();
  EXPECT_EQ(app::CardPlayer::CalledSlots().size(), 24U);
  Daub(0, {0, 4, 20, 24});
  EXPECT_EQ(engine::Prefs::GetFloat("BINGO_GAME_WIN_RATE"), 0);
  EXPECT_EQ(engine::Prefs::GetInt("BINGO_GAME_WIN_RATE_LIMIT_COUNT"), 0);
}

TEST_F(RoundEngine, CardsArePagedOrAllShownAsThePlayerLastChose) {
  SignIn();
  // Three cards make one page of two and one of a single card, which is why the drag ends on card
  // 2 alone. The two later taps show all cards and then return to the first page.
  StartRound({.cards = 3});
  EXPECT_EQ(VisibleCards(), (std::vector{0, 1, 2}));
  Play("absent #cardArea/arrow\ntap #maximizeButton\nwait 0.5\ndrag #cardArea 0 -80\nwait 0.5");
  EXPECT_EQ(VisibleCards(), (std::vector{2}));
  Play("tap #maximizeButton\ntap #maximizeButton\nwait 0.5");
  EXPECT_EQ(VisibleCards(), (std::vector{0, 1}));
  Manager().QuitSession();

  StartRound({.cards = 4});
  EXPECT_EQ(VisibleCards(), (std::vector{0, 1}));
  Play("tap #cardArea/arrow\nwait 0.5");
  EXPECT_EQ(VisibleCards(), (std::vector{2, 3}));
  for (int i = 0; i < 8; ++i) Manager().MakeACall();
  app::CardPlayer(*driver).DaubRound([](int) { return app::CardPlayer::CalledSlots().empty(); });
  Manager().QuitSession();

  StartRound({.cards = 2});
  Play("absent #cardArea/arrow\nabsent #maximizeButton");
}

TEST_F(RoundEngine, TheRailKeepsEightCallsAndTheRankingTheFirstThreeBingosAndTheLatest) {
  SignIn();
  StartRound({.bingos = 20, .calls = {1, 16, 31, 46, 61, 2, 17, 32, 47}});
  for (int i = 0; i < 9; ++i) Manager().MakeACall();
  // Five bingos are one too many for the ranking: the first three keep their rows, and the latest
  // is shown in place of Dora, the fourth.
  for (const char* name : {"Ada", "Bea", "Cleo", "Dora", "Eleonora"}) OpponentWins(name);
  Wait(1);
  std::vector<engine::Node*> balls = app::ScreenReader::Find("#callSlot");
  // Sorted by x, the string reads as the rail looks, newest call at the left, whatever order Find
  // returns. The first call, 1, has dropped out.
  std::ranges::sort(balls, {}, [](const engine::Node* ball) { return ball->Position().x; });
  std::string rail;
  for (const engine::Node* ball : balls) rail += app::ScreenReader::TextOf(*ball) + ",";
  EXPECT_EQ(rail, "G 47,N 32,I 17,B 2,O 61,G 46,N 31,I 16,");
  Play(R"(expect #bingosLeftTXT "15"
          expect #bingosAtStartTXT "/ 20"
          expect #rankSlot "1st Ada"
          expect #rankSlot "3rd Cleo"
          expect #rankSlot "5th Eleono.."
          absent "Dora"
          tap #numbersBTN
          expect #calledNumber "1")");
  EXPECT_EQ(app::ScreenReader::Find("#calledNumber").size(), 9U);
}

TEST_F(RoundEngine, OnlineOnlyTheMasterSpeaksForOpponentsAndTheLastCallStartsTheEnd) {
  SignIn();
  GameManager::Instance->allRoomsProperties[0].IsMultiplayer = true;
  StartRound({.bingos = 5, .calls = {7, 70}});
  auto& remoteCall = platform::RealtimeRooms::Get().OnRemoteCall;
  platform::RoomPlayer peer{.number = 2, .nickname = "Peer"};
  peer.properties.Set("SelectedAvatar", "not a number").Set("SelectedFrame", 9999);
  // An opponent's bingo counts only when the master reports it, so this message leaves the count
  // at 5. The peer's own bingo below needs no master.
  remoteCall.Raise({.name = "AIMadeABingo", .arguments = {"Forged", 1, 1}, .sender = peer});
  EXPECT_EQ(Manager().GetBingosLeft(), 5);
  remoteCall.Raise({.name = "APlayerMadeABingo", .sender = peer});
  remoteCall.Raise({.name = "AIMadeABingo", .arguments = {"Rosa"}, .sender = peer, .fromMaster = true});
  Play(R"(expect #rankSlot "1st Peer"
          expect #rankSlot "2nd Rosa"
          until #sessionEndCountdownTXT)");
  EXPECT_EQ(Manager().GetNumbersCalled(), (std::vector{7, 70}));
}

TEST_F(RoundEngine, ARoundOfAnOfflineRoomPlaysOnThroughADisconnect) {
  SignIn();
  StartRound({.bingos = 1});
  const size_t called = Manager().GetNumbersCalled().size();
  platform::RealtimeRooms::Get().OnDisconnected.Raise("lost");
  Play("wait 10\nabsent \"Disconnected\"");
  EXPECT_TRUE(Manager().inGame);
  EXPECT_GT(Manager().GetNumbersCalled().size(), called);
}

TEST_F(RoundEngine, TheBuiltInRoomsAreTunedLikeTheServers) {
  SignIn();
  const auto tuning = [](const RoomProperties& room) {
    return std::tuple(room.requiredLevel, room.cardCost, room.maxBetLevel, room.daubXP, room.minCalls,
                      room.maxCalls, room.IsMultiplayer, room.correctCallsPercentageBasedOnCards.at(0).min);
  };
  for (const RoomProperties& room : BuiltInRooms::Load().ordinary) {
    // Rooms are paired by their RoomIndex and not by their position in the list.
    EXPECT_EQ(tuning(room), tuning(*GameManager::Instance->GetRoomByIndex(room.RoomIndex))) << room.Id;
    EXPECT_EQ(room.HOGObjectsCount(), 16) << room.Id;
  }
}

TEST_F(RoundEngine, ATimedHelperEndsUnlessItIsEndless) {
  LoadScene("<Node/>");
  const GameHelpers helpers;
  EXPECT_FALSE(helpers.Hint.IsActive());
  helpers.Hint.StartHelperForDuration(5);
  helpers.AutoDaub.StartHelperForInfinity();
  // The two checks fall at 3 and 6 seconds, on either side of the five that were set.
  Wait(3);
  EXPECT_TRUE(helpers.Hint.IsActive());
  Wait(3);
  EXPECT_FALSE(helpers.Hint.IsActive());
  EXPECT_TRUE(helpers.AutoDaub.IsActive());
}

}  // namespace
