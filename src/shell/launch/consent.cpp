/*
 * Decides whether consent is needed and keeps the player's choices in the preferences.
 * ShowStoredChoices copies the stored values to the two switches; a change of the analytics switch
 * is stored at once, while the ads switch is read only when Agree runs. Forms in different scenes
 * thus share their state through the preferences, not through each other.
 */
#include "shell/launch/consent.h"

#include "engine/menus/menu_manager.h"
#include "engine/system/config.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/services.h"
#include "engine/ui/button.h"
#include "platform/http/http.h"
#include "player/player_prefs_keys.h"
#include "shell/widgets/custom_toggle.h"

using engine::Prefs;
namespace keys = PlayerPrefsKeys;

bool AnswerRequiresConsent(std::string_view answer) {
  constexpr std::string_view kKey = R"("is_request_in_eea_or_unknown":)";
  // The colon is part of the key, so a blank before it means no match and therefore consent;
  // blanks after it are trimmed.
  const size_t at = answer.find(kKey);
  return at == std::string_view::npos ||
         !engine::Trimmed(answer.substr(at + kKey.size())).starts_with("false");
}

ConsentForm::ConsentForm() = default;

bool ConsentForm::IsGDPRApplicable() {
  const std::string EU_QUERY_URL = engine::Config::Text("/consent/url");
  if (EU_QUERY_URL.empty()) return engine::Config::Flag("/consent/required");
  const platform::Download answer = engine::Services::Get<platform::Http>().GetNow(EU_QUERY_URL);
  if (!answer.Ok()) engine::Log::Info("NO CONNECTION");
  // A failed request counts as a region that needs consent.
  return !answer.Ok() || AnswerRequiresConsent(answer.body);
}

void ConsentForm::ResetPrefs() {
  for (const std::string_view key : {keys::AdsConsent, keys::AnalyticsConsent, keys::ConsentAgreed})
    Prefs::DeleteKey(key);
}

void ConsentForm::Awake() { analyticsToggle->toggled.Subscribe(this, &ConsentForm::AnalyticsToggle_toggled); }

bool ConsentForm::consentAgreed() { return Prefs::GetInt(keys::ConsentAgreed) == 1; }

bool ConsentForm::analyticsEnabled() { return Prefs::GetInt(keys::AnalyticsConsent) == 1; }

// Ads count as on until a choice is stored.
bool ConsentForm::adsEnabled() { return Prefs::GetInt(keys::AdsConsent, 1) == 1; }

void ConsentForm::ShowStoredChoices() {
  analyticsToggle->SetValue(analyticsEnabled());
  adsToggle->SetValue(adsEnabled());
}

void ConsentForm::Agree() {
  Prefs::SetInt(keys::AdsConsent, adsToggle->Value() ? 1 : 0);
  // Written without reading the switch, since the button can be pressed only while analytics is
  // on.
  Prefs::SetInt(keys::AnalyticsConsent, 1);
  Prefs::SetInt(keys::ConsentAgreed, 1);
  agreeButton->SetActive(false);
  ui::MenuManager::Instance->ClosePopup(*ConsentPUP);
}

void ConsentForm::AnalyticsToggle_toggled(bool newValue) {
  agreeButton->SetInteractable(newValue);
  Prefs::SetInt(keys::AnalyticsConsent, newValue ? 1 : 0);
  // Turning analytics off also withdraws the agreement, so the next launch asks again where
  // consent applies.
  if (!newValue) Prefs::SetInt(keys::ConsentAgreed, 0);
}
