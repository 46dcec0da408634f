/*
 * Drives the waiting room through scripted taps and waits, then checks the menus, the wallet and
 * the online room. Enter launches the game, makes the first room an online or an offline one and
 * walks to the card selection; each later script goes on from the state the last one left. Remote
 * calls are raised by hand through Receive, so a test decides whether a message counts as the
 * master's.
 */
#include "bingo/round/bingo_manager.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/prefs.h"
#include "engine/ui/button.h"
#include "multiplayer/room_keys.h"
#include "platform/rooms/realtime_rooms.h"
#include "player/wallet/currency_manager.h"
#include "support/game_test.h"

namespace {

class WaitingRoomTest : public GameTest {
 protected:
  // The kind of room is set after the launch but before the selection opens, so the screen never
  // opens with the wrong kind.
  void Enter(bool online) {
    Launch();
    Play(std::string("set /rooms/0/isMultiplayer ") + (online ? "true" : "false"));
    Play("include steps/to-lobby.play\ninclude steps/open-selection.play");
  }

  static platform::RealtimeRooms& Rooms() { return platform::RealtimeRooms::Get(); }
  static int Flowers() { return CurrencyManager::Instance->Flowers(); }

  static void Receive(std::string_view name, bool fromMaster,
                      std::vector<platform::RoomValue> arguments = {}) {
    Rooms().OnRemoteCall.Raise(
        {.name = std::string(name), .arguments = std::move(arguments), .fromMaster = fromMaster});
  }
};

TEST_F(WaitingRoomTest, ALockedBetCannotBePlayedAndBeingReadyFixesThePrice) {
  Enter(false);
  // Two steps up reach a bet that cannot be played, and one step down makes it playable again, so
  // the second tap on play is accepted.
  Play("tap #betIncrementorBTN\ntap #betIncrementorBTN");
  EXPECT_FALSE(Get<ui::Button>("playBTN").Interactable());
  Play("tap #betDecrementorBTN\ntap #playBTN");
  for (const char* id :
       {"fewerCardsBTN", "moreCardsBTN", "betDecrementorBTN", "betIncrementorBTN", "betMaxUpgradeBTN"}) {
    EXPECT_FALSE(Get<ui::Button>(id).Interactable()) << id;
  }
}

TEST_F(WaitingRoomTest, FlowersThatAreGoneAtZeroStartNothingAndEndTheReadiness) {
  Enter(false);
  Play("tap #playBTN");
  // The flowers go after the player is ready, so the check at the press of the button has already
  // passed and only the one at the start of the round can stop it.
  CurrencyManager::Instance->AssignFlowersCount(1);
  Play(
      "until #lookingForRoomUIEG 25\nabsent #lookingForRoomUIEG 5\nabsent #notReadyBTN 0\nuntil "
      "#CardSelection_MENU 0");
  EXPECT_EQ(Flowers(), 1);
}

TEST_F(WaitingRoomTest, HidingTheScreenEndsTheSearchAndGivesTheBackKeyBack) {
  Enter(false);
  Play("until #lookingForRoomUIEG 25");
  EXPECT_FALSE(ui::MenuManager::Instance->BackEnabled());
  ui::MenuManager::Instance->OpenMenu("Lobby_MENU");
  // The wait is expected to fail: a search that lived on behind the lobby would switch the back
  // key off again at some moment within it.
  EXPECT_FALSE(driver->WaitFor([] { return !ui::MenuManager::Instance->BackEnabled(); }, 60));
}

TEST_F(WaitingRoomTest, NoMoreCardsAreSoldThanCanBeDealt) {
  Launch();
  Play("set /rooms/0/maxCardsCount 20\ninclude steps/to-lobby.play");
  // The stored count is written before the selection opens. With the room allowing 20 cards, the
  // size of the pool is the limit that the tap must end at.
  engine::Prefs::SetInt("PLAYER_CARDS_COUNT_PREFS", 12);
  Play("include steps/open-selection.play\ntap #moreCardsBTN");
  EXPECT_EQ(engine::Prefs::GetInt("PLAYER_CARDS_COUNT_PREFS"), BingoManager::Instance->CardsPoolSize());
}

TEST_F(WaitingRoomTest, AnOnlineRoundIsPaidOnceAndLeadsToAFreshRoom) {
  Enter(true);
  Play("tap #playBTN\nuntil #Gameplay_MENU 60");
  EXPECT_EQ(Flowers(), 28);
  EXPECT_TRUE(Rooms().InRoom());
  BingoManager::Instance->ForceEndCountdown();
  Play("until #RoundSummary_MENU\nback\nuntil #lookingForRoomUIEG\nabsent #lookingForRoomUIEG 10");
  // A high remaining warm-up time tells a new room from the one just played, whose countdown was
  // forced to its end.
  EXPECT_GT(Rooms().CurrentRoomProperties().Int(RoomKeys::kRemainingWarmUpTime), 9);
}

TEST_F(WaitingRoomTest, BothWaysOutLeaveTheOnlineRoom) {
  Enter(true);
  Play(
      "tap #playBTN\nuntil #notReadyBTN\ntap #leaveRoomBTN\ntap \"Stay\"\ntap #leaveRoomBTN\ntap "
      "\"Leave\"\nuntil #Lobby_MENU");
  EXPECT_FALSE(Rooms().InRoom());
  // Opening the selection is enough to join a room, so the back key has to leave it although play
  // was not tapped this time.
  Play("include steps/open-selection.play");
  EXPECT_TRUE(Rooms().InRoom());
  Play("back\nuntil #Lobby_MENU");
  EXPECT_FALSE(Rooms().InRoom());
}

TEST_F(WaitingRoomTest, ARefusedLeaveSaysSoAndBlocksNothing) {
  Enter(true);
  // Leaving behind the screen's back makes the button's own attempt fail. The tap on fewer cards
  // afterwards shows that the screen still takes input.
  Rooms().LeaveRoom();
  Play(R"(tap #leaveRoomBTN
          until "Leaving room failed, please try again."
          tap #okBTN
          tap #fewerCardsBTN
          expect #cardsCountTXT "1 Cards")");
}

TEST_F(WaitingRoomTest, OnlyTheMasterStartsARoundAndOnlyWithBingoNumbers) {
  Enter(true);
  Play("tap #playBTN\nuntil #notReadyBTN");
  // These three calls do not come from the master, so the player must stay ready in the same room,
  // even though the numbers 1 and 2 are valid.
  Receive(RoomKeys::kStartTheRound, false, {3, std::vector{1, 2}});
  Receive(RoomKeys::kLookForNewRoom, false);
  Receive(RoomKeys::kLeaveApproved, false);
  Play("wait 1\nuntil #notReadyBTN 0\nabsent #lookingForRoomUIEG 0");

  // Bingo numbers end at 75, so 76 spoils the master's call: no round starts, and the player is
  // sent to look for another room.
  Receive(RoomKeys::kStartTheRound, true, {3, std::vector{1, 76}});
  Play("until #lookingForRoomUIEG\nabsent #lookingForRoomUIEG 10\nback\nuntil #Lobby_MENU");
  // Calls that arrive after the player has left must not reopen anything, lock the back key or
  // take the price; the flowers stay at 30, where a paid round leaves 28.
  Receive(RoomKeys::kJoinApproved, true);
  Receive(RoomKeys::kStartTheRound, true, {3, std::vector{1, 2}});
  Receive(RoomKeys::kLookForNewRoom, true);
  EXPECT_TRUE(ui::MenuManager::Instance->IsOpen("Lobby_MENU"));
  EXPECT_TRUE(ui::MenuManager::Instance->BackEnabled());
  EXPECT_EQ(Flowers(), 30);
}

TEST_F(WaitingRoomTest, ADisconnectionLeadsBackToTheLobbyAndIsSilentThere) {
  Enter(true);
  Rooms().Disconnect();
  Play("until \"Disconnected\"\ntap #okBTN\nuntil #Lobby_MENU");
  Rooms().OnDisconnected.Raise("test");
  Play("wait 1\nabsent #okPopup 0");
}

}  // namespace
