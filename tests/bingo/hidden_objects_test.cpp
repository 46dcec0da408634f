/*
 * Checks the hidden-object game from its bookkeeping up to its dealings with the server. Two plain
 * tests drive HiddenProgress directly; the others run the game through the HiddenObjects fixture,
 * where Enter opens a room with a chosen number of won objects and Touch finds one by position.
 * Progress lives in two places, the device's saved HiddenProgress and the account's record on the
 * server. Several tests wipe or outdate one side and relaunch, to see which side the login
 * believes. Rewards are checked as differences from the wallet read beforehand.
 */
#include <fmt/core.h>

#include "bingo/cards/card_slot.h"
#include "bingo/hidden/hog_manager.h"
#include "engine/system/prefs.h"
#include "player/player_prefs_keys.h"
#include "player/wallet/currency_manager.h"
#include "support/round_test.h"
#include "support/server_account.h"

namespace {

using engine::Prefs;
using Find = HiddenProgress::Find;

// Six objects make a page of four and a last page of two, and five of them are won. Object 4 is
// refused at first because page 0-3 is open, and is accepted once object 1 has closed that page.
// Object 5 lies on the open page by then but is not won yet.
TEST(HiddenProgress, TakesOnlyWonObjectsOfTheOpenPageAndEndsOnAShortLastPage) {
  HiddenProgress progress{.objectsCount = 6, .collectedObjects = 5};
  const std::pair<int, Find> taps[] = {{-1, Find::NotNeeded},   {4, Find::NotNeeded}, {2, Find::Found},
                                       {2, Find::AlreadyFound}, {0, Find::Found},     {3, Find::Found},
                                       {1, Find::PageDone},     {3, Find::NotNeeded}, {5, Find::NotNeeded},
                                       {4, Find::Found}};
  for (const auto& [object, result] : taps) EXPECT_EQ(progress.TryFind(object), result) << object;
  EXPECT_EQ(progress.collectedStars, 5);
  // The sixth object is still to be won, so the open page has nothing more to offer although it is
  // unfinished.
  EXPECT_FALSE(progress.NextFindable());

  progress.collectedObjects = 6;
  EXPECT_EQ(progress.NextFindable(), 5);
  // The second object of the short page completes the room, without waiting for four finds.
  EXPECT_EQ(progress.TryFind(5), Find::RoomDone);
  EXPECT_EQ(progress.TryFind(5), Find::NotNeeded);
  EXPECT_EQ(progress.collectedStars, 6);
}

// A page's flags are exactly four integers. A wrong count, a trailing comma, a fraction or a
// number too big for an int discards the whole text, so no flag is kept from the part that could
// be read.
TEST(HiddenProgress, BadPageFlagsReadAsNothingFound) {
  EXPECT_EQ(HiddenProgress::ParseFlags("1,0,1,0"), (HiddenProgress::PageFlags{1, 0, 1, 0}));
  for (const char* text : {"", "1,1", "1,x,1,1", "1,1,1,1,1", "1,1,1,", "1,1,1,1.5", "1,1,1,99999999999"}) {
    EXPECT_EQ(HiddenProgress::ParseFlags(text), HiddenProgress::PageFlags{}) << text;
  }
}

class HiddenObjects : public RoundTest {
 protected:
  /// Opens a room's game from its card selection, with that many objects won.
  void Enter(int roomIndex, int won) {
    // The number of won objects has to be stored before the menus open and the play button is
    // tapped. The two popups are closed only if they happen to show.
    GameManager& rooms = *GameManager::Instance;
    rooms.allRoomsProperties.at(roomIndex).IsMultiplayer = false;
    rooms.SetCurrentRoom(*rooms.GetRoomByIndex(roomIndex), /*isSpecial=*/false);
    Prefs::SetInt(PlayerPrefsKeys::GetHOGCollectedObjectsInRoom(roomIndex), won);
    ui::MenuManager::Instance->OpenMenu("Lobby_MENU");
    ui::MenuManager::Instance->OpenMenu("CardSelection_MENU");
    Play(
        "wait 0.5\nif #questsPUP back\nif #betUpgradeHintPUP back\ntap #hogPlayButton\nuntil #HOG_MENU\nwait "
        "0.5");
  }

  /// Drags the picture until the object is as near to the middle as it gets, and touches its centre.
  void Touch(int object) {
    const engine::Node& node = HOGManager::Instance->ObjectNode(object);
    const engine::Rect view = NodeWithId("normalScaleParent").WorldRect();
    // An object already in view is touched where it is. Otherwise the drag runs by centre minus
    // position: an object 300 to the right of the centre pulls the picture 300 to the left. The
    // position is read again for the tap, since the drag has moved the node.
    if (!view.Contains(node.Position())) {
      driver->Drag(view.Centre(), view.Centre() - node.Position());
      Wait(2);
    }
    driver->TapAt(node.Position());
    Wait(0.1);
  }
};

class EveryRoom : public HiddenObjects, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(Zoomed, EveryRoom, testing::Bool());

// Runs once at normal size and once zoomed, where more objects need a drag before the touch.
TEST_P(EveryRoom, EveryObjectIsFoundByTouchAndTheRoomPaysOnce) {
  SignIn();
  for (const RoomProperties& room : GameManager::Instance->allRoomsProperties) {
    SCOPED_TRACE(room.Id);
    // The wallet is a reference and shows later payments, while the two amounts are copies from
    // before the room is played.
    const CurrencyManager& wallet = *CurrencyManager::Instance;
    const int coins = wallet.Coins(), flowers = wallet.Flowers();
    ASSERT_EQ(room.HOGObjectsCount(), 16);
    Enter(room.RoomIndex, room.HOGObjectsCount());
    if (GetParam()) Play("tap #zoomBTN\nwait 0.6");
    for (int object = 0; object < room.HOGObjectsCount(); ++object) {
      // Waiting for the object's name makes sure its page is showing before the touch. The star
      // count must then be right at once, with no time allowed.
      Play(fmt::format("until \"{}\"", room.HOGObjectNames[object]));
      Touch(object);
      Play(fmt::format("expect #starsCollectedTXT \"{}\" 0", object + 1));
    }
    Play("back\nwait 0.5\ntap #claimRoomBTN");
    // The button has already claimed the reward, so this second claim must add nothing to the sums
    // below.
    HOGManager::Instance->ClaimReward();
    Play("until #hogCompletedButton\nwait 3");
    EXPECT_EQ(wallet.Coins(), coins + room.HOGCoinsReward);
    EXPECT_EQ(wallet.Flowers(), flowers + room.HOGFlowersReward);
    EXPECT_TRUE(ui::MenuManager::Instance->BackEnabled());
  }
}

TEST_F(HiddenObjects, AnObjectPickedUpInARoundCanBeFoundAfterItsSummary) {
  Play("include steps/to-lobby.play\ninclude steps/start-round.play");
  for (int slot = 0; slot < 25; ++slot) {
    // Daubing a slot picks up its loot, so this wins the card's hidden objects before the round is
    // ended early.
    if (Card(0).GetSlot(slot).GetLootItem().itemType == LootItemType::HOGObject)
      Card(0).Daub(slot, false, false, true);
  }
  Manager().ForceEndCountdown();
  Play(R"(until #RoundSummary_MENU
          wait 1
          back
          until #CardSelection_MENU
          until #leaderboardPUP
          back
          wait 1
          tap #hogPlayButton
          until "Books"
          tap #hiddenObject0
          expect #starsCollectedTXT "1"
          tap #backToBingoBTN
          expect #hogStarsProgressTXT "1/16")");
}

// Three of the first page's four objects are won, so the fourth reads as missing. The touches
// cover an object not won, a repeated one and a mixed order, and leave three stars with flags 1,
// 1, 1, 0. The second hint has nothing left to point at, so the count stays at 3.
TEST_F(HiddenObjects, FindsAndHintsReachTheServerOnLeaving) {
  SignIn();
  Enter(0, 3);
  Play("until \"[Missing]\"\ntap #hintBTN\nwait 0.3");
  EXPECT_GT(HOGManager::Instance->ObjectNode(0).Scale().x, 1.2F);
  for (const int object : {3, 0, 0, 2, 1}) Touch(object);
  Play(
      "tap #hintBTN\nexpect #hintCountTXT \"3\"\nuntil #HOGOutOfObjects_PUP 1.1\nback\nback\nuntil "
      "#CardSelection_MENU\nwait 1");

  // Emptying the device's copy leaves the server as the one source for the values read after the
  // relaunch.
  HiddenProgress{}.Save(0);
  Play("relaunch\nuntil #Lobby_MENU");
  const HiddenProgress restored = HiddenProgress::Load(0, 16);
  EXPECT_EQ(restored.collectedStars, 3);
  EXPECT_EQ(restored.curPageCollectedObjs, (HiddenProgress::PageFlags{1, 1, 1, 0}));
  EXPECT_EQ(restored.remainingHints, 3);
}

TEST_F(HiddenObjects, ARewardLeftUnclaimedIsOfferedAgainAndPaysOnce) {
  SignIn();
  Prefs::SetInt(PlayerPrefsKeys::ShopBoosterWelcomePUP, 1);
  const int coins = CurrencyManager::Instance->Coins();
  const int reward = GameManager::Instance->GetRoomByIndex(1)->HOGCoinsReward;

  // The server does not hear of the completion; the room stays complete here, and is sent again.
  Play("include steps/no-daily-popup.play\nfail SaveHOGProgress");
  // Three full pages of four and three finds on the last make 15 stars, so touching object 15
  // completes the room.
  HiddenProgress{.collectedStars = 15, .completedPages = 3, .curPageCollectedObjs = {1, 1, 1, 0}}.Save(1);
  Enter(1, 16);
  Touch(15);
  // The offers, and at the third login the invitation to link, greet the player ahead of the room's popup.
  Play(
      "until #roomCompletedPUP\nwait 1\nrelaunch\nuntil #Lobby_MENU\nwait 3\ninclude "
      "steps/close-offers.play");
  // The first relaunch happens while saves still fail; this one lets them through. The completion
  // must now reach the server, yet the coins stay as they were until the popup's button is tapped.
  Play(
      "until #roomCompletedPUP\nfail none\nrelaunch\nuntil #Lobby_MENU\nwait 3\ninclude "
      "steps/close-offers.play\nif #facebookLoginRewardPUP back\nwait 0.5\ninclude "
      "steps/close-offers.play\nuntil #roomCompletedPUP");
  EXPECT_NE(ServerAccount::Fetch(*driver).hiddenObjects.find(R"("completedPages":4)"), std::string::npos);
  EXPECT_EQ(CurrencyManager::Instance->Coins(), coins);
  Play(
      "tap #claimRoomBTN\nwait 3\nuntil #Lobby_MENU\nrelaunch\nuntil #Lobby_MENU\nwait 3\ninclude "
      "steps/close-offers.play\nabsent #roomCompletedPUP");
  EXPECT_EQ(CurrencyManager::Instance->Coins(), coins + reward);
}

TEST_F(HiddenObjects, ARoomIsSavedAsItIsPlayedAndALoginKeepsWhatTheServerHasNotHeard) {
  SignIn();
  Enter(0, 3);
  Play("until \"[Missing]\"\ntap #hintBTN\nwait 0.3");
  Touch(0);
  Touch(1);
  Wait(1);
  // Each call fetches the account anew, so a later check does not see an old answer.
  const auto saved = [this] { return ServerAccount::Fetch(*driver).hiddenObjects; };
  EXPECT_NE(saved().find(R"("collectedStars":2,"completedPages":0,"remainingHints":3)"), std::string::npos)
      << saved();

  // Quitting inside the room while the server hears nothing keeps the find and the used hint.
  Play("fail SaveHOGProgress\ntap #hintBTN\nwait 0.3");
  Touch(2);
  Play("relaunch\nuntil #Lobby_MENU\nwait 1");
  const HiddenProgress kept = HiddenProgress::Load(0, 16);
  EXPECT_EQ(kept.collectedStars, 3);
  EXPECT_EQ(kept.curPageCollectedObjs, (HiddenProgress::PageFlags{1, 1, 1, 0}));
  EXPECT_EQ(kept.remainingHints, 2);

  // The next login that reaches the server hands it over, and then the server's record counts again.
  Play("fail none\nrelaunch\nuntil #Lobby_MENU\nwait 1");
  EXPECT_NE(saved().find(R"("collectedStars":3,"completedPages":0,"remainingHints":2)"), std::string::npos)
      << saved();
  // With the device's progress handed over, a wiped local copy no longer counts as newer, and the
  // login restores the three stars.
  HiddenProgress{}.Save(0);
  Play("relaunch\nuntil #Lobby_MENU\nwait 1");
  EXPECT_EQ(HiddenProgress::Load(0, 16).collectedStars, 3);
}

// With four completed pages there is no next page to open, so the room shows objects 12 to 15
// again. Touching one of them must not trigger the reward a second time.
TEST_F(HiddenObjects, ACompleteRoomShowsItsLastSceneAndPaysNothing) {
  SignIn();
  HiddenProgress{.collectedStars = 16, .completedPages = 4, .curPageCollectedObjs = {1, 1, 1, 1}}.Save(0);
  Prefs::SetInt(PlayerPrefsKeys::GetHOGCollectedObjectsInRoom(0), 16);
  const int coins = CurrencyManager::Instance->Coins();
  ui::MenuManager::Instance->OpenMenu("HOG_MENU");
  Play("until #hiddenObject15\nabsent #hiddenObject0\nwait 0.4");
  Touch(15);
  Play("tap #backToBingoBTN\nuntil #CardSelection_MENU");
  EXPECT_EQ(CurrencyManager::Instance->Coins(), coins);
}

}  // namespace
