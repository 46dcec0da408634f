/*
 * Handles the rating popup and the contact form of the settings. Showing the rating popup resets
 * it, a star unlocks its button, and the button leads either to thanks or to the store page. A
 * typed message becomes a mail draft. Links leave the game through the platform's UrlOpener.
 */
#include "engine/menus/menu_manager.h"
#include "engine/system/application.h"
#include "engine/system/config.h"
#include "engine/system/services.h"
#include "platform/url/url_opener.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/analytics/game_analytics_manager.h"
#include "shell/analytics/player_facts.h"
#include "shell/localization/localization_manager.h"
#include "shell/settings/settings_manager.h"
#include "shell/settings/support_mail.h"

namespace {

/// The index of the fourth star.
constexpr int kLowestHighRating = 3;
constexpr float kUnchosenStarAlpha = 0.5F;
constexpr float kThanksSeconds = 1;

const platform::UrlOpener& Urls() { return engine::Services::Get<platform::UrlOpener>(); }

void RecordClick(const std::string& button) {
  GameAnalyticsManager::Instance->RecordGA_DesignEvent(GA_DesignEventType::guiClick, button,
                                                       GA_DesignEventAction::clicked);
}

}  // namespace

// Lights the chosen star and those before it: index 2 gives stars 0, 1 and 2 full alpha and dims
// the rest.
void SettingsManager::SelectRatingStar(int index) {
  currentSelectedRating = index;
  for (int star = 0; star < rateButtons.Count(); ++star)
    rateButtons[star]->SetAlpha(star > index ? kUnchosenStarAlpha : 1);
  rateBTN->SetInteractable(true);
}

void SettingsManager::OnRateUsPopupShow() {
  // Whatever the last rating left behind, including thanks that would close this popup.
  thanks = {};
  // A low rating has put its thanks into this label, so the question must be set again.
  rateMessageTXT->SetLabel(rateQuestion);
  buttonsHolder->SetActive(true);
  for (int star = 0; star < rateButtons.Count(); ++star) rateButtons[star]->SetAlpha(kUnchosenStarAlpha);
  // Locked until a star is chosen; otherwise the 0 below would count as a rating of one star.
  rateBTN->SetInteractable(false);
  currentSelectedRating = 0;
}

void SettingsManager::RateUs() {
  AnalyticsTracker::Instance->RateUs(currentSelectedRating);
  // Index 2, the third star, still gets thanks; index 3 goes on to the store.
  if (currentSelectedRating < kLowestHighRating) {
    buttonsHolder->SetActive(false);
    rateMessageTXT->SetLabel("Thank you for your rating!");
    // The handle is kept so that showing the popup again within this second can drop the pending
    // close.
    thanks = Invoke(kThanksSeconds, [this] { LowRateBehaviour(); });
    return;
  }
  ui::MenuManager::Instance->ClosePopup(*rateUsPopup);
  DirectToRatePage();
  RecordClick("RateUs");
}

void SettingsManager::LowRateBehaviour() { ui::MenuManager::Instance->ClosePopup(*rateUsPopup); }

void SettingsManager::DirectToRatePage() { Urls().OpenStorePage(); }

void SettingsManager::OpenPrivacyPolicy() {
  Urls().Open(engine::Config::Text("/links/site") + "/plumvaleprivacy");
}

void SettingsManager::ValidateContactUs() {
  const std::string message = contactUsMessage->GetText();
  // Set on both outcomes, so a message typed after an empty try also clears the error.
  contactUsErrorTXT->SetActive(message.empty());
  if (!message.empty()) ContactUs(message);
}

void SettingsManager::ContactUs(const std::string& message) {
  const SupportMail mail{message, PlayerFacts::Current().userId, platform::DeviceInfo::Current(),
                         engine::Application::Version()};
  Urls().Open(mail.Url(engine::Config::Text("/links/support")));
  // Records that a draft was requested, not that the player sent it.
  RecordClick("ContactUs");
}
