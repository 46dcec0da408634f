/*
 * Checks the decisions taken between the start and the lobby: whether consent is asked for, which
 * frame rate is used and whether an update is offered. The plain cases pass values to free
 * functions, while the fixture cases drive a running game with play scripts and put their settings
 * in place before the screen that depends on them.
 */
#include "engine/menus/menu_manager.h"
#include "engine/system/files.h"
#include "engine/system/prefs.h"
#include "shell/dialogs/dialogue_popups.h"
#include "shell/launch/loading.h"
#include "shell/launch/updates_manager.h"
#include "support/game_test.h"
#include "support/watched_backend.h"

namespace {

TEST(Launch, OnlyAPlainFalseWaivesConsent) {
  const std::string key = R"({"is_request_in_eea_or_unknown":)";
  EXPECT_FALSE(AnswerRequiresConsent(key + " false}"));
  // A capitalised False, an answer cut off after the key and one without the key all count as
  // requiring consent.
  for (const std::string& answer : {key + "true}", key + "False}", key, std::string("{}")}) {
    EXPECT_TRUE(AnswerRequiresConsent(answer)) << answer;
  }
}

TEST(Launch, TheFrameRateFollowsTheMemory) {
  // Both limits are inclusive: 1024 already gives 40 and 2048 gives 60.
  EXPECT_EQ((std::vector{FrameRateForMemory(1023), FrameRateForMemory(1024), FrameRateForMemory(2048)}),
            (std::vector{30, 40, 60}));
}

TEST(Launch, AVersionIsOneNumber) {
  // Read as a number, 1.10 equals 1.1 and is therefore below 1.9.
  EXPECT_GT(ParseVersion("1.9"), ParseVersion("1.10"));
  // Outer spaces, a plus sign, thousands commas and an exponent are accepted: 1000.5 * 0.1 =
  // 100.05.
  EXPECT_EQ(ParseVersion(" +1,000.5e-1 "), 100.05F);
  for (const char* text : {"", "beta", "1.2.3", "inf"}) EXPECT_EQ(ParseVersion(text), std::nullopt) << text;
}

using Consent = GameTest;

TEST_F(Consent, TheSettingDecidesUnlessThereIsAnAddressAndAFailedQueryRequiresIt) {
  Launch();
  for (const auto& [address, firstScreen] :
       {std::pair("", "#guestBTN"), std::pair("http://127.0.0.1:1/consent", "#ConsentPUP")}) {
    // The file is rewritten before the relaunch, which reads it. Both rounds say consent is not
    // required, so only the address can bring up the consent popup.
    engine::Files::Write(engine::Files::Data("config.json"),
                         std::string(R"({"consent": {"required": false, "url": ")") + address + "\"}}");
    Play(std::string("relaunch\nuntil ") + firstScreen);
  }
}

using Updates = GameTest;

TEST_F(Updates, AnUnreadableVersionIsOfferedAndReportedWhateverTheSkipDateHolds) {
  Play("set /androidGameVersion \"beta\"\ninclude steps/agree.play\nuntil #guestBTN");
  // Installed before the guest login, so that the event sent on the way to the popup is recorded.
  const WatchedBackend& backend = WatchedBackend::Install();
  engine::Prefs::SetString("SKIPPED_UPDATE_DATE", "31/02/2021 25:00");
  Play("tap #guestBTN\nuntil #laterBTN");
  EXPECT_EQ(backend.Sent("WritePlayerEvent").at(0).Child("Body").GetString("liveVersion"), "beta");
}

TEST_F(Updates, AMandatoryOneHoldsANewPlayerAndComesBackFromUnderADialog) {
  // The tap on the window at the end must not dismiss the update.
  Play(R"(set /androidGameVersion "9"
          set /androidUpdateMandatory true
          include steps/agree.play
          tap #guestBTN
          until #unSkipableWindow
          wait 5
          tap #unSkipableWindow)");
  DialoguePopups::Instance->OpenOKPopup("Error", "Error");
  Wait(2);
  EXPECT_TRUE(ui::MenuManager::Instance->IsOpen("updatesPUP"));
}

}  // namespace
