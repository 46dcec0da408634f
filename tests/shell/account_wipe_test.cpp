#include "events/events_manager.h"
#include "player/player_manager.h"
#include "player/totals/tracked_manager.h"
#include "shell/settings/settings_manager.h"
#include "support/game_test.h"
#include "support/watched_backend.h"

namespace {

using AccountWipe = GameTest;

TEST_F(AccountWipe, SavesStillQueuedDoNotOutliveAReset) {
  Play(
      "include steps/to-lobby.play\ninclude steps/open-settings.play\ndelay SaveTrackedData 1\ntap "
      "#resetGameBTN");
  for (int level = 2; level < 12; ++level) TrackedManager::Instance->Add("Level", level);
  Play(
      "tap \"YES\"\nuntil #agreeButton 30\ninclude steps/sign-in.play\nwait 20\nrelaunch\nuntil #Lobby_MENU");
  EXPECT_EQ(PlayerManager::Instance->Level(), 1);
}

TEST_F(AccountWipe, AResetRemovesEventProgressByIdAndRevokesInBatches) {
  Play("include steps/to-lobby.play");
  Quorin::Event::EventsManager::Instance->activeEventList.push_back({.name = "clicker", .id = "spring"});
  WatchedBackend& backend = WatchedBackend::Install();
  const std::vector items(45, Networking::NetworkRequestData(R"({"ItemInstanceId":"1"})"));
  backend.bodies["GetInventoryItems"] = Networking::NetworkRequestData().AddObjectList("Items", items).JSON();
  backend.bodies["RevokeInventoryItems"] = "{}";
  SettingsManager::Instance->ResetGame();
  Play("until #agreeButton");

  EXPECT_EQ(backend.Sent("RemoveEvent").at(0).GetString("id"), "spring");
  std::vector<size_t> batches;
  for (const auto& batch : backend.Sent("RevokeInventoryItems"))
    batches.push_back(batch.Children("Items").size());
  batches.resize(3);  // The client then revokes what is still listed.
  EXPECT_EQ(batches, (std::vector<size_t>{20, 20, 5}));
}

TEST_F(AccountWipe, DeletionAlsoUnbindsTheSignInIdentities) {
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
    driver.reset();
    const std::string deleted = signIn(button);
    SettingsManager::Instance->DeletePlayerButton();
    Play("until \"Reset Game !\"\ntap #okPopup/okBTN");
    EXPECT_NE(signIn(button), deleted) << button;
  }
}

}  // namespace
