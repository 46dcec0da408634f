/*
 * Checks what resetting or deleting an account leaves behind, on the device and on the server.
 * Play scripts drive the game's screens, relaunches make it load its state afresh, and a
 * WatchedBackend lists the requests that were sent. The failure test runs its stages on one
 * account, so each stage relies on the state that the one before it left.
 */
#include "backend/tracked_manager.h"
#include "engine/system/prefs.h"
#include "events/events_manager.h"
#include "player/cosmetics/player_cosmetics.h"
#include "player/player_manager.h"
#include "player/wallet/currency_manager.h"
#include "shell/foundations/reply.h"
#include "shell/settings/settings_manager.h"
#include "support/game_test.h"
#include "support/watched_backend.h"

namespace {

using AccountWipe = GameTest;
using Networking::CosmeticKind;

// The delay keeps SaveTrackedData requests pending while the reset runs. The loop queues levels 2
// to 11, and if one of those saves landed after the wipe, the new account would start above level
// 1.
TEST_F(AccountWipe, SavesStillQueuedDoNotOutliveAReset) {
  Play(
      "include steps/to-lobby.play\ninclude steps/open-settings.play\ndelay SaveTrackedData 1\ntap "
      "#resetGameBTN");
  for (int level = 2; level < 12; ++level) TrackedManager::Instance->Add("Level", level);
  // The wait gives leftover saves time to arrive, and the relaunch makes the level come from
  // stored data instead of from memory.
  Play(
      "tap \"YES\"\nuntil #agreeButton 30\ninclude steps/sign-in.play\nwait 20\nrelaunch\nuntil #Lobby_MENU");
  EXPECT_EQ(PlayerManager::Instance->Level(), 1);
}

TEST_F(AccountWipe, AnUnansweredResetFailsKeepingTheDeviceAndMayBeAskedAgain) {
  // Looks the manager up again at each call, because the test relaunches the game between its
  // uses.
  const auto frameOwned = [] {
    return PlayerManager::Instance->Cosmetics().Of(CosmeticKind::Frame).IsUnlocked(2);
  };
  // No daily bonus pays coins of its own between the resets, and at the events' level there is an event
  // whose progress the reset would take.
  Play("include steps/reach-event-level.play");
  Reply<Networking::IPurchasedResponse> bought;
  Networking::NetworkManager::Instance->VirtualPurchase("frame_3", "Profiles", 750, "CN", bought);
  Play("relaunch\nuntil #Lobby_MENU\nwait 2\ninclude steps/close-event-popups.play");
  // Without the frame and, further down, an active event, the checks that they survive a failed
  // reset would prove nothing.
  ASSERT_TRUE(frameOwned());
  const std::string stored = engine::Prefs::GetString("PlayFab.Authentication");
  ASSERT_FALSE(stored.empty());

  // The reset never reaches the server, which still owns the frame and the event's progress.
  const int coins = CurrencyManager::Instance->Coins();
  ASSERT_FALSE(Quorin::Event::EventsManager::Instance->ActiveEvents().empty());
  // Installed after the purchase and the relaunch, so the requests checked below belong to the
  // reset attempt.
  WatchedBackend& backend = WatchedBackend::Install();
  Play(
      "fail ResetPlayerData\ninclude steps/close-event-popups.play\ninclude steps/close-offers.play\ninclude "
      "steps/open-settings.play\ntap #resetGameBTN\ntap \"YES\"\nuntil "
      "\"Failed to reset player data, please try again.\"\ntap #okBTN\nfail none");
  // With the reset itself refused, the game must not have begun to take items or event progress
  // away, as those steps could not be undone.
  EXPECT_TRUE(backend.Sent("RevokeInventoryItems").empty());
  EXPECT_TRUE(backend.Sent("RemoveEvent").empty());
  EXPECT_EQ(engine::Prefs::GetString("PlayFab.Authentication"), stored);
  // Relaunching shows that the frame and the coins are still there once the game has loaded again,
  // not just in the old session's memory.
  Play("relaunch\nuntil #Lobby_MENU\nwait 2\ninclude steps/close-offers.play");
  EXPECT_TRUE(frameOwned());
  EXPECT_EQ(CurrencyManager::Instance->Coins(), coins);

  // Here the server resets, and only its answer is lost: the device keeps its login, and a second press
  // goes through.
  Play(
      "lose ResetPlayerData\nif #facebookLoginRewardPUP back\nwait 1\ninclude "
      "steps/close-offers.play\ninclude steps/open-settings.play\ntap "
      "#resetGameBTN\ntap \"YES\"\nuntil "
      "\"Failed to reset player data, please try again.\"\ntap #okBTN\nlose none");
  EXPECT_EQ(engine::Prefs::GetString("PlayFab.Authentication"), stored);
  // Arriving at the agree button means that the repeated reset was accepted, although the server
  // had already wiped the account the first time.
  Play("include steps/open-settings.play\ntap #resetGameBTN\ntap \"YES\"\nuntil #agreeButton 30");
  Play("include steps/sign-in.play\nrelaunch\nuntil #Lobby_MENU");
  EXPECT_FALSE(frameOwned());
}

TEST_F(AccountWipe, AResetRemovesEventProgressByIdAndRevokesInBatches) {
  Play("include steps/reach-event-level.play");
  const std::vector<Quorin::Event::Events>& events = Quorin::Event::EventsManager::Instance->ActiveEvents();
  ASSERT_FALSE(events.empty());
  // Copied before the reset, so the later comparison does not depend on what becomes of the event
  // list.
  const std::string id = events.front().id;
  WatchedBackend& backend = WatchedBackend::Install();
  // 45 items are two full batches of 20 and a rest of 5, which covers both the limit and a partly
  // filled last request.
  const std::vector items(45, Networking::NetworkRequestData(R"({"ItemInstanceId":"1"})"));
  backend.bodies["GetInventoryItems"] = Networking::NetworkRequestData().AddObjectList("Items", items).JSON();
  backend.bodies["RevokeInventoryItems"] = "{}";
  // Calls the manager directly and so skips the settings screen and its question.
  SettingsManager::Instance->ResetGame();
  Play("until #agreeButton");

  // A missing RemoveEvent request makes at(0) throw, which fails the test instead of reading past
  // the end.
  EXPECT_EQ(backend.Sent("RemoveEvent").at(0).GetString("id"), id);
  std::vector<size_t> batches;
  for (const auto& batch : backend.Sent("RevokeInventoryItems"))
    batches.push_back(batch.Children("Items").size());
  EXPECT_EQ(batches, (std::vector<size_t>{20, 20, 5}));
}

TEST_F(AccountWipe, DeletionAlsoUnbindsTheSignInIdentities) {
  // Signs in with the given button and returns the user id. The privacy question and the sign-in
  // sheet are handled if they appear, so the same steps serve for the first and for the repeated
  // sign-in.
  const auto signIn = [this](const std::string& button) {
    Play("include steps/agree.play\ntap " + button +
         "\nwait 1\nif #agreeOnPrivacyBTN tap #agreeOnPrivacyBTN\nwait 1");
    // The social network remembers who signed in, and then shows no sheet.
    if (NodeWithId("signInSheet").ActiveInHierarchy()) {
      Play("tap #signInName\ntype \"ada\"\ntap #signInPassword\ntype \"correct horse\"\ntap #signInSubmit");
    }
    Play("until #Lobby_MENU");
    return PlayerManager::Instance->UserID();
  };
  for (const char* button : {"#platformBTN", "#socialBTN"}) {
    // Drops the previous driver, so the second button does not go on in the first one's session.
    driver.reset();
    const std::string deleted = signIn(button);
    SettingsManager::Instance->DeletePlayerButton();
    Play("until \"Reset Game !\"\ntap #okPopup/okBTN");
    // Signing in again with the same identity must give a new user id. If the identity were still
    // bound, the deleted id would come back.
    EXPECT_NE(signIn(button), deleted) << button;
  }
}

}  // namespace
