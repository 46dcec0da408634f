/*
 * Checks the popup queue, the shared question and message dialogs, the loading overlay and the
 * translations in one small scene. The fixture turns callbacks into text: opened collects the ids
 * of opened popups, with a dot whenever the queue runs empty, and outcomes collects which dialog
 * callbacks ran. A single string comparison thus checks both order and number.
 */
#include "engine/menus/menu_manager.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "shell/dialogs/dialogue_popups.h"
#include "shell/dialogs/global_popup.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/localization/localization_manager.h"
#include "support/game_test.h"

namespace {

class Dialogs : public GameTest {
 protected:
  // Also called again in the middle of the language test, to load the scene and its managers anew.
  void SetUp() override {
    LoadScene(
        R"(<MenuManager/><LocalizationManager/><StackablePopupsManager/><Include file="shell/dialogs.xml"/>
      <Include file="shell/loading_overlay.xml"/><Repeat each="A B C"><Popup id="{item}"/></Repeat>
      <Text id="label" text="Later" with="TMProLocalization" textPostfix="!"/>)");
    ui::MenuManager::Instance->OnPopupOpened.Subscribe(
        &*driver, [this](ui::Popup& popup) { opened += popup.GetNode().Id(); });
    Queue().OnQueueEmpty.Subscribe(&*driver, [this] { opened += "."; });
  }
  static StackablePopupsManager& Queue() { return *StackablePopupsManager::Instance; }
  static void Add(std::string_view ids) {
    // Each character is the id of one popup, passed as a view of length 1.
    for (const char id : ids) Queue().AddPopup(Get<ui::Popup>({&id, 1}));
  }
  // Makes a callback that appends text to outcomes, tied to the driver like the subscriptions in
  // SetUp.
  engine::Callback<> Note(const std::string& text) {
    return {&*driver, [this, text] { outcomes += text; }};
  }

  std::string opened, outcomes;
};

TEST_F(Dialogs, TheQueueShowsEachPopupOnceNewestFirst) {
  // A opens at once and the others wait. The repeated A and B are ignored, so closing A brings C,
  // the newest, then B, and then the empty queue adds the dot.
  Add("ABABC");
  Play("back\nuntil #C\nback\nuntil #B\nback\nwait 1");
  EXPECT_EQ(opened, "ACB.");
}

TEST_F(Dialogs, OneUnfreezeEndsAnyNumberOfFreezes) {
  Queue().Freeze();
  Queue().Freeze();
  Add("AB");
  EXPECT_EQ(opened, "");
  // Freezing is a state and not a count: one Unfreeze undoes both calls and shows B, the newest.
  // The second must not open anything more.
  Queue().Unfreeze();
  Queue().Unfreeze();
  EXPECT_EQ(opened, "B");
}

TEST_F(Dialogs, APopupAddedInTheGapAfterAHideIsNotOverwritten) {
  Add("AB");
  ui::MenuManager::Instance->ClosePopup();
  // C arrives after A has closed but before the queue has shown B. C has to open once, and B must
  // not open over it while C is still showing.
  Add("C");
  Wait(1);
  EXPECT_EQ(opened, "AC");
}

TEST_F(Dialogs, ABodyIsTranslatedOnceAndThenGetsItsValue) {
  LocalizationManager::Instance->ChangeSelectedLanguage(1);
  std::string errors;
  engine::Object scope;
  engine::Log::OnMessage().Subscribe(&scope, [&](const engine::LogEntry& entry) {
    if (entry.level == engine::LogLevel::Error) errors += entry.text;
  });
  // The phrase is looked up with its {0} and filled in afterwards. Looking up the finished text
  // again would log a missing key, which the empty errors string rules out.
  DialoguePopups::Instance->OpenOKPopup("Error", Phrase("You have received {0} Coins.", 75));
  Play(R"(expect #okPUPBodyTXT "Has recibido 75 monedas.")");
  EXPECT_EQ(errors, "");
}

TEST_F(Dialogs, EveryClosingOfAQuestionButOkCancels) {
  DialoguePopups& dialogs = *DialoguePopups::Instance;
  const auto ask = [&] {
    dialogs.OpenOKCancelPopup("Sure?", "Really?", "Yes", "No", Note("ok "), Note("cancel "));
  };
  // The first ask replaces this question before it is answered, and neither of its callbacks may
  // run.
  dialogs.OpenOKCancelPopup("Sure?", "Really?", "Yes", "No", Note("replaced "), Note("replaced "));
  for (const char* answer : {"tap \"Yes\"", "back", "tap \"No\""}) {
    ask();
    Play(answer);
  }
  // The reward panel opens over the message, so back closes the panel first and the message
  // second, which gives "panel closed".
  dialogs.OpenOKPopup("Done", "All done", Note("closed "));
  dialogs.OpenAdsOKPopup("Reward", "Well done", Note("panel "));
  Play("back\nuntil \"All done\" 0\nback");
  EXPECT_EQ(outcomes, "ok cancel cancel panel closed ");
}

TEST_F(Dialogs, TheOverlayBlocksTouchAndBackUntilOneHide) {
  DialoguePopups::Instance->OpenOKPopup("Done", "All done");
  GlobalPopup::Instance->LoadingShow();
  // Shown twice but hidden once below, so the overlay must not count its calls.
  GlobalPopup::Instance->LoadingShow();
  Play("back\nuntil #okPopup 0");
  // The button is there but covered, so the tap has to fail; the back before it must not have
  // closed the popup either.
  EXPECT_THROW(Play("tap \"OK\" 1"), app::PlayFailure);
  GlobalPopup::Instance->LoadingHide();
  Play("back\nabsent #okPopup");
}

TEST_F(Dialogs, LabelsFollowTheLanguageWhichIsRestoredWhenInRange) {
  LocalizationManager::Instance->ChangeSelectedLanguage(1);
  Play("expect #label \"Más tarde!\"");
  engine::Log::OnMessage().Subscribe(&*driver,
                                     [this](const engine::LogEntry& entry) { outcomes = entry.text; });
  // A missing key comes back unchanged and is logged, and a picture without a translation is
  // treated the same way.
  EXPECT_EQ(Translate("Nonesuch"), "Nonesuch");
  EXPECT_EQ(outcomes, "The key: \"Nonesuch\" was not found in the translation dictionary.");
  const engine::Picture coin = engine::Picture::Named("kit/coin");
  EXPECT_EQ(LocalizationManager::Instance->GetImageTranslation(coin).Name(), "kit/coin");
  EXPECT_EQ(outcomes, "The image key: \"kit/coin\" was not found in the translation dictionary.");
  // Ends the logging into outcomes before the language changes again.
  engine::Log::OnMessage().Unsubscribe(&*driver);
  LocalizationManager::Instance->ChangeSelectedLanguage(0);
  Play("expect #label \"Later!\"");

  // Languages 0 and 1 exist. A stored 1 is restored, while 2 and -1 are out of range on either
  // side and fall back to the first language.
  for (const auto& [stored, text] : {std::pair{1, "Más tarde!"}, {2, "Later!"}, {-1, "Later!"}}) {
    engine::Prefs::SetInt("SELECTED_LANGUAGE", stored);
    SetUp();
    Play(std::string("expect #label \"") + text + "\"");
  }
}

}  // namespace
