/*
 * Plays the settings popup and the rating and contact popups reached from it, and checks what they
 * cause elsewhere: sounds, addresses opened, analytics and values kept over a relaunch. Each case
 * starts in the lobby with the settings already open. The fixture replaces the address opener and
 * listens to every sound, so the cases compare two lists of text.
 */
#include "bingo/round/bingo_manager.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/prefs.h"
#include "engine/ui/button.h"
#include "platform/url/url_opener.h"
#include "player/player_manager.h"
#include "shell/audio/music_controller.h"
#include "shell/audio/sfx_storage.h"
#include "support/game_test.h"
#include "support/recorded_analytics.h"

namespace {

using Lines = RecordedAnalytics::Lines;

// Also an engine object, so that it can be the owner of its sound subscription.
class Settings : public GameTest, public engine::Object {
 protected:
  void SetUp() override {
    Play("include steps/to-lobby.play\ninclude steps/open-settings.play");
    // The address is noted instead of being opened, and true tells the caller that it worked.
    engine::Services::Provide(std::make_shared<platform::UrlOpener>([this](const std::string& url) {
      opened.push_back(url);
      return true;
    }));
    engine::AudioSource::OnPlayed.Subscribe(
        this, [this](const engine::Sound& sound) { heard.push_back(sound.Name()); });
  }

  Lines opened, heard;
};

TEST_F(Settings, ChoicesReachTheSoundAndTheRoundAndSurviveARelaunch) {
  // Returns just the sounds of this one call, as the list is emptied first.
  const auto call = [this](std::initializer_list<int> numbers) {
    heard.clear();
    for (const int number : numbers) SFXStorage::Instance->PlayBingoNumber(number);
    return heard;
  };
  // Only 1 to 75 have a voice clip; 0, 76 and -3 stay silent and do not fail.
  EXPECT_EQ(call({0, 1, 75, 76, -3}), (Lines{"voice/female_1", "voice/female_75"}));

  // One tap on faster leads to Fast, as the closing report in a later case shows; the second goes
  // round to Slow.
  Play("tap #announcerBTN\ntap #musicBTN\ntap #fasterBTN\ntap #fasterBTN\nrelaunch\nuntil #Lobby_MENU 60");
  EXPECT_EQ(call({7}), Lines{"voice/male_7"});
  EXPECT_TRUE(MusicController::Instance->GetMuteState());
  EXPECT_EQ(BingoManager::Instance->AnnouncerSpeed, BingoManager::AnnouncerSpeeds::Slow);
  EXPECT_EQ(engine::Prefs::GetInt("changedCallerSpeed_PUP_Showed"), 2);
}

TEST_F(Settings, SoundsOffSilencesCallsAndButtons) {
  Play("tap #sfxBTN");
  // Drops what was heard before the sounds went off, so that the list covers the silent part
  // alone.
  heard.clear();
  SFXStorage::Instance->PlayBingoNumber(7);
  Play("tap #slowerBTN\ntap #slowerBTN\nuntil \"Fast\"");
  EXPECT_EQ(heard, Lines{});
}

TEST_F(Settings, ClosingReportsOnlyWhatEndedUpDifferent) {
  auto& analytics = RecordedAnalytics::Install();
  // Music is switched twice and ends where it began, so it is not reported. The other changes are
  // reported on closing, in an order of their own and not in that of the taps.
  Play("tap #musicBTN\ntap #musicBTN\ntap #sfxBTN\ntap #fasterBTN\ntap #announcerBTN\nback\nwait 1");
  EXPECT_EQ(analytics.Take("design gui"),
            (Lines{"design guiClick:AnnouncerMale:selected", "design guiClick:AnnouncerSpeedFast:selected",
                   "design guiClick:SFX:off"}));
}

TEST_F(Settings, OnlyAHighRatingOpensTheStore) {
  // Stars count from 0, so star3 is the fourth of five and the lowest shown here to open the
  // store.
  Play("tap #rateUsBTN\ntap #star3\ntap #rateBTN\nabsent #RateUs_PUP 1");
  EXPECT_EQ(opened, Lines{"https://store.plumvale.example/store/apps/details?id=example.plumvale"});
  Play(R"(include steps/open-settings.play
tap #rateUsBTN
tap #star2
tap #rateBTN
until "Thank you for your rating!"
wait 2
absent #RateUs_PUP)");
  // Still the one address from before: the third star only brings the thanks, after which the
  // popup closes by itself.
  EXPECT_EQ(opened.size(), 1);
}

TEST_F(Settings, TheRatingStartsOverEachTimeItOpens) {
  // Closed by hand right after a low rating, and closed by the thanks themselves.
  for (const std::string_view leave : {"back\ninclude steps/open-settings.play",
                                       "wait 2\nabsent #RateUs_PUP\ninclude steps/open-settings.play"}) {
    Play("tap #rateUsBTN\ntap #star1\ntap #rateBTN\nuntil \"Thank you for your rating!\"");
    Play(leave);
    Play(
        "tap #rateUsBTN\nuntil \"Are you enjoying Plumvale? Tap a star to tell us!\"\n"
        "absent \"Thank you for your rating!\"\nuntil #star4");
    // No star is chosen in a freshly opened popup, so there is nothing to send yet and the stars
    // are dimmed again.
    EXPECT_FALSE(Get<ui::Button>("rateBTN").Interactable());
    EXPECT_EQ(NodeWithId("star0").Parent()->Alpha(), 0.5F);
    // The thanks from before must not close the popup that has opened since.
    Play("wait 2\nuntil #RateUs_PUP\nback\nabsent #RateUs_PUP\ninclude steps/open-settings.play");
  }
}

TEST_F(Settings, ARatingIsAskedForOnceAndNotAtLevelOne) {
  // Leaves the lobby and enters it again, since that is when the rating is offered, and tells
  // whether its popup is open.
  const auto returnToLobby = [this] {
    ui::MenuManager::Instance->ClosePopup();
    ui::MenuManager::Instance->OpenMenu("Login_MENU");
    ui::MenuManager::Instance->OpenMenu("Lobby_MENU");
    Wait(1);
    // From level 5 the events' welcome popups come first, once a day.
    for (const char* welcome : {"clickerWelcomePUP", "cocktailWelcomePUP"}) {
      // These popups are not there on every return, so a closed one is skipped instead of failing
      // the case.
      if (!ui::MenuManager::Instance->IsOpen(welcome)) continue;
      ui::MenuManager::Instance->ClosePopup();
      Wait(1);
    }
    return ui::MenuManager::Instance->IsOpen("RateUs_PUP");
  };
  EXPECT_FALSE(returnToLobby());
  // Called for its effect on the player: the return before it asks for no rating and the one after
  // it does.
  PlayerManager::Instance->GetMaxLevel();
  EXPECT_TRUE(returnToLobby());
  EXPECT_FALSE(returnToLobby());
}

TEST_F(Settings, ContactNeedsAMessage) {
  // An empty message shows the error and opens nothing; sending a real one takes the error away.
  Play("tap #contactUsBTN\nabsent #contactUsErrorTXT\ntap #sendBTN\nuntil #contactUsErrorTXT");
  EXPECT_EQ(opened, Lines{});
  Play("type \"Hi there\"\ntap #sendBTN\nabsent #contactUsErrorTXT");
  ASSERT_EQ(opened.size(), 1);
  // The text is percent-encoded, with %20 for the space and %0A for a line break. Only the
  // beginning is compared, so more may follow the message.
  EXPECT_TRUE(opened[0].starts_with("mailto:support@plumvale.example?subject=Plumvale&body=Hi%20there%0A"))
      << opened[0];
}

}  // namespace
