/*
 * Fills the shared dialogs with text and pictures, opens them and keeps the caller's callbacks
 * until a button or a closing reports back. Three of the dialogs go through the menu manager,
 * while the one for videos is a group shown directly. The dialog with OK and cancel needs a flag
 * besides its callbacks, because its closing is reported after an OK as well as after a cancel.
 */
#include "shell/dialogs/dialogue_popups.h"

#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/rewards/rewards_info.h"
#include "shell/localization/localization_manager.h"

namespace {

const engine::Registration<DialoguePopups> kRegistration(
    "DialoguePopups", {{"ClosedOkPopup", &DialoguePopups::ClosedOkPopup},
                       {"ConfirmedOkCancelPopup", &DialoguePopups::ConfirmedOkCancelPopup},
                       {"CancelledOkCancelPopup", &DialoguePopups::CancelledOkCancelPopup},
                       {"ClosedAdsOkPopup", &DialoguePopups::ClosedAdsOkPopup},
                       {"ConfirmPacksPopup", &DialoguePopups::ConfirmPacksPopup}});

// Translates the key, then puts the value at the first "{0}": "Level {0}" with the value "7"
// becomes "Level 7". A translation without that mark is shown unchanged and the value is dropped.
void Show(ui::Text& text, const Phrase& phrase) {
  constexpr std::string_view kPlace = "{0}";
  std::string shown = LocalizationManager::Instance->GetTextTranslation(phrase.key, text);
  if (const size_t at = shown.find(kPlace); at != std::string::npos)
    shown.replace(at, kPlace.size(), phrase.value);
  text.SetText(shown);
}

}  // namespace

void DialoguePopups::OpenOKPopup(const std::string& title, const Phrase& body, engine::Callback<> onClosed) {
  ui::MenuManager::Instance->OpenPopup(*okPopup);
  Show(*okPUPTitleTXT, title);
  Show(*okPUPBodyTXT, body);
  okPUPClosed = std::move(onClosed);
}

void DialoguePopups::OpenOKCancelPopup(const std::string& title, const std::string& body,
                                       const std::string& ok, const std::string& cancel,
                                       engine::Callback<> onOk, engine::Callback<> onCancel) {
  ui::MenuManager::Instance->OpenPopup(*okCancelPopup);
  Show(*okCancelPUPTitleTXT, title);
  Show(*okCancelPUPBodyTXT, body);
  Show(*okCancelPUPOkTXT, ok);
  Show(*okCancelPUPCancelTXT, cancel);
  // Both callbacks are replaced together, so a caller that gives no cancel callback does not
  // inherit the one from the previous question.
  okCancelPUPOk = std::move(onOk);
  okCancelPUPCancelled = std::move(onCancel);
}

void DialoguePopups::ConfirmedOkCancelPopup() {
  // Set before the dialog closes, because the closing reports to CancelledOkCancelPopup, which
  // would otherwise take it for a cancel.
  okCancelPUPConfirmed = true;
  // The dialog closes before the callback runs, so that the callback may ask a second question with it.
  ui::MenuManager::Instance->ClosePopup(*okCancelPopup);
  okCancelPUPOk();
}

void DialoguePopups::CancelledOkCancelPopup() {
  // The exchange clears the flag as it reads it, so one OK excuses one closing and the next
  // closing counts as a cancel again.
  if (!std::exchange(okCancelPUPConfirmed, false)) okCancelPUPCancelled();
}

void DialoguePopups::OpenAdsOKPopup(const std::string& title, const Phrase& body,
                                    engine::Callback<> onClosed) {
  Show(*AdsTitleTXT, title);
  Show(*AdsBodyTXT, body);
  AdsUIEG->Show();
  adsPUPClosed = std::move(onClosed);
}

void DialoguePopups::OpenPackConfirmationPopup(const engine::Picture& packSprite,
                                               const std::string& contentTXT, const std::string& priceTXT,
                                               CurrencyType currencyType, engine::Callback<> onConfirm) {
  // Pictures and texts are set before the opening, so the dialog comes up with this pack and not
  // the previous one.
  packIMG->SetPicture(packSprite);
  packCurrencyIMG->SetPicture(RewardsInfo::Instance->GetCurrencySprite(currencyType));
  packContentTXT->SetText(contentTXT);
  packPriceTXT->SetText(priceTXT);
  ui::MenuManager::Instance->OpenPopup(*packConfirmationPUP);
  packPUPConfirmed = std::move(onConfirm);
}
