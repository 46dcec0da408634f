/*
 * Tests the testers' tools on two levels. Texts, number fields and counters are plain functions or
 * values and are checked without a game, while the panels and the rooms screen run in a launched
 * one. There the tests mostly call a panel's methods directly and read the effect back from the
 * preferences, the clock or the game's managers.
 */
#include "bingo/rooms/game_manager.h"
#include "engine/system/prefs.h"
#include "engine/system/time.h"
#include "engine/ui/image.h"
#include "platform/rooms/realtime_rooms.h"
#include "platform/rooms/room_types.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "support/game_test.h"
#include "tools/overlay/cheat_panels.h"
#include "tools/overlay/qa_counters.h"
#include "tools/overlay/tool_overlay.h"
#include "tools/screens/pun_demo_tester.h"
#include "tools/screens/test_collectibles.h"

namespace {

using tools::QaCounter;

TEST(QaCounterTexts, ResetAndCountAsTestersKnowThem) {
  // The reset and counted texts are listed in full because neither follows from the other:
  // "Bingos: -" becomes "Bingo: 3", and "Daubs -" has no colon.
  const struct {
    QaCounter counter;
    const char *reset, *counted;
  } kCases[] = {{QaCounter::Rounds, "Rounds: -", "Rounds: 3"},
                {QaCounter::Bingo, "Bingos: -", "Bingo: 3"},
                {QaCounter::Daubs, "Daubs -", "Daubs: 3"},
                {QaCounter::Rounds4Card, "Rounds 4 Card: -", "Rounds 4 Card: 3"},
                {QaCounter::RoundsBet2, "Rounds Bet 2: -", "Rounds Bet 2: 3"},
                {QaCounter::Levelup, "Levelups: -", "Level ups: 3"},
                {QaCounter::HOGRoom, "HOGRooms: -", "HOG Rooms: 3"},
                {QaCounter::QuadraBingo, "Multi Quadra Bingo: -", "Multi Quadra Bingos: 3"},
                {QaCounter::InstaBingo, "InstaBingo Powerup: -", "InstaBingo Powerup: 3"},
                {QaCounter::O, "O Daubs: -", "O Daubs: 3"}};
  for (const auto& [counter, reset, counted] : kCases) {
    EXPECT_EQ(tools::ResetText(counter), reset);
    EXPECT_EQ(tools::CountText(counter, 3), counted);
  }
  EXPECT_EQ(tools::CounterOf(PowerUpTypes::CoinBonus), QaCounter::CoinsPowerup);
  EXPECT_EQ(tools::CounterOf(PowerUpTypes::GiftBox), QaCounter::GiftboxPowerup);
  // Some power-ups have no counter, and the answer is then empty.
  EXPECT_FALSE(tools::CounterOf(PowerUpTypes::SuperCharger));
  EXPECT_FALSE(tools::CounterOf(PowerUpTypes::Wild));
  EXPECT_EQ(tools::ColumnCounter(2), QaCounter::N);
  EXPECT_FALSE(tools::ColumnCounter(5));
  // A column holds five slots in a row, so slot / 5 gives the column: 12 is in 2, 4 in 0, and 5
  // already in 1.
  EXPECT_TRUE(GameResults::isSlotInColumn(12, 2));
  EXPECT_TRUE(GameResults::isSlotInColumn(4, 0));
  EXPECT_FALSE(GameResults::isSlotInColumn(5, 0));
  EXPECT_FALSE(GameResults::isSlotInColumn(3, 7));
}

TEST(CheatFields, TakeOnlyWholeNumbersAndCapTheHiddenObjects) {
  EXPECT_EQ(tools::WholeNumber(" 250 "), 250);
  EXPECT_EQ(tools::WholeNumber("-5"), -5);
  EXPECT_FALSE(tools::WholeNumber(""));
  EXPECT_FALSE(tools::WholeNumber("12a"));
  EXPECT_FALSE(tools::WholeNumber("1.5"));
  // Too large for an int, so it is refused and not cut down.
  EXPECT_FALSE(tools::WholeNumber("99999999999"));
  EXPECT_EQ(tools::Grant("40"), 40);
  EXPECT_FALSE(tools::Grant("0"));
  EXPECT_FALSE(tools::Grant("-500"));
  // At most 99 objects are granted at a time: 110 are missing here, but 99 come back. With 109
  // collected the remaining 11 fit, and a room with more than it needs gets 0, not a negative
  // number.
  EXPECT_EQ(tools::MissingHiddenObjects(120, 10), 99);
  EXPECT_EQ(tools::MissingHiddenObjects(120, 109), 11);
  EXPECT_EQ(tools::MissingHiddenObjects(120, 120), 0);
  EXPECT_EQ(tools::MissingHiddenObjects(16, 30), 0);
}

class Overlay : public GameTest {
 protected:
  void SetUp() override {
    Launch({.tool = app::DeveloperTool::Overlay});
    Play("include steps/overlay-to-lobby.play");
  }

  // Needs the panel's scene to be loaded, as `SetUp` sees to, because the result of the search is
  // dereferenced at once.
  template <class T>
  static T& Panel() {
    return *engine::Scenes::Find<T>();
  }
};

TEST_F(Overlay, FillsEveryRoomsHiddenObjectsAndUnlocksEverything) {
  const GameManager& game = *GameManager::Instance;
  const std::string firstRoom = PlayerPrefsKeys::GetHOGCollectedObjectsInRoom(0);
  // The first room starts with 10 objects, yet has to end on the same total as an untouched room
  // of its size.
  engine::Prefs::SetInt(firstRoom, 10);
  Panel<DebuggingManager>().GetAllHOG();
  for (const RoomProperties& room : game.allRoomsProperties) {
    EXPECT_EQ(engine::Prefs::GetInt(PlayerPrefsKeys::GetHOGCollectedObjectsInRoom(room.RoomIndex)),
              std::min(room.HOGObjectsCount(), 99))
        << room.Id;
  }
  // A second run takes the first room to its full count, even if that is above 99, and must not go
  // past it.
  Panel<DebuggingManager>().GetAllHOG();
  EXPECT_EQ(engine::Prefs::GetInt(firstRoom), game.allRoomsProperties.front().HOGObjectsCount());

  Panel<DebuggingManager>().UnlockAll();
  Wait(1);
  EXPECT_EQ(PlayerManager::Instance->Level(), 100);
}

TEST_F(Overlay, RunsTheClockFastAndSetsFreeAutoDaubs) {
  AdminController& admin = Panel<AdminController>();
  admin.ChangeGameSpeed();
  EXPECT_EQ(engine::Time::Scale(), 50);
  EXPECT_FALSE(admin.normalSpeed);
  admin.ChangeGameSpeed();
  EXPECT_EQ(engine::Time::Scale(), 1);
  // The button's green has to be back at full once the speed is normal.
  EXPECT_EQ(Get<ui::Image>("SpeedBTNImg").GetColor().g, 1);

  admin.AddFreeAutoDaubs();
  EXPECT_EQ(engine::Prefs::GetInt(PlayerPrefsKeys::FreeAutoDaubs), 3);

  // Here the argument chooses the speed, 1 for fast and 0 for normal, whereas `ChangeGameSpeed`
  // switches to the other one on each call.
  Panel<MenuAnimationTest>().increaseSpeed(1);
  EXPECT_EQ(engine::Time::Scale(), 50);
  Panel<MenuAnimationTest>().increaseSpeed(0);
  EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(Overlay, ComesBackAfterAGameReset) {
  ASSERT_TRUE(ToolOverlay::Instance);
  GameManager::Instance->ResetGame();
  Wait(3);
  // The steps from `SetUp` are played again, so the reset must lead back through the same screens.
  Play("include steps/overlay-to-lobby.play");
  EXPECT_TRUE(ToolOverlay::Instance);
  // A second one would mean that the reset left the old objects beside the new.
  EXPECT_EQ(engine::Scenes::FindAll<GameResults>().size(), 1U);
}

}  // namespace

namespace {

TEST(RoomsTestScreen, ReadsTheDemoPropertiesAndCountsOnlyAKnownNumber) {
  platform::RoomValues room;
  EXPECT_EQ(tools::DescribeDemoRoom(room, 100), "Number of Players: \nTime Remaining: ");
  EXPECT_FALSE(tools::NextPlayerCount(room));
  // The end time may be a text or a number. At time 100, "160.5" leaves 60.5 and 130 leaves 30.0,
  // with one decimal either way.
  room.Set("NumberOfPlayers", 3).Set("EndTime", std::string("160.5"));
  EXPECT_EQ(tools::DescribeDemoRoom(room, 100), "Number of Players: 3\nTime Remaining: 60.5");
  EXPECT_EQ(tools::NextPlayerCount(room), 4);
  room.Set("EndTime", 130);
  EXPECT_EQ(tools::DescribeDemoRoom(room, 100), "Number of Players: 3\nTime Remaining: 30.0");
  // A count that is not a number gives no next count, instead of starting over at 1.
  room.Set("NumberOfPlayers", std::string("many"));
  EXPECT_FALSE(tools::NextPlayerCount(room));
}

class RoomsTest : public GameTest {};

TEST_F(RoomsTest, SignsInConnectsAndJoinsALobbyWithoutTheGame) {
  Launch({.tool = app::DeveloperTool::RoomsTest});
  Play(
      "tap #connectBTN\nuntil #RoomLookout_MENU 20\ntap #lobbyNameIF\ntype \"tulip\"\ntap \"Join lobby\"\n"
      "wait 1\ntap \"Join any room\"\nwait 1");
  EXPECT_TRUE(platform::RealtimeRooms::Get().InLobby());
  EXPECT_EQ(platform::RealtimeRooms::Get().LobbyName(), "tulip");
  // No player manager may exist: this screen has to reach the rooms without the game being
  // started.
  EXPECT_FALSE(PlayerManager::Instance);
  EXPECT_NEAR(platform::RealtimeRooms::Get().ServerTime(), engine::Time::UnixSeconds(), 1);
}

}  // namespace

namespace {

TEST(PackSpendingCounter, CountsEachKindAndSpendsInItsCurrency) {
  tools::PackSpending spending;
  // Pack kinds count from 1 and the array from 0, so kind 2 lands in `packs[1]`.
  spending.Count(2, InGamePrice{.CurrencyType = CurrencyType::Flowers, .Price = 500});
  EXPECT_EQ(spending.packs[1], 1);
  EXPECT_EQ(spending.flowersSpent, 500);
  EXPECT_EQ(spending.coinsSpent, 0);
  spending.Count(1, InGamePrice{.CurrencyType = CurrencyType::Coins, .Price = 300});
  // A pack without a price is still counted, but spends nothing.
  spending.Count(3, std::nullopt);
  // Kinds 4 and 0 lie outside the three packs, so they must change neither the counts nor the 300
  // coins.
  spending.Count(4, InGamePrice{.Price = 999});
  spending.Count(0, InGamePrice{.Price = 999});
  EXPECT_EQ(spending.packs, (std::array<int, 3>{1, 1, 1}));
  EXPECT_EQ(spending.coinsSpent, 300);
}

}  // namespace
