#include "shell/launch/consent.h"

#include "engine/menus/menu_manager.h"
#include "engine/system/config.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/services.h"
#include "engine/ui/button.h"
#include "platform/http/http.h"
#include "shell/widgets/custom_toggle.h"

namespace {

using engine::Prefs;

constexpr std::string_view kAgreedKey = "CONSENT_AGREED";
constexpr std::string_view kAnalyticsKey = "ANALYTICS_CONSENT";
constexpr std::string_view kAdsKey = "ADS_CONSENT";

}  // namespace

bool AnswerRequiresConsent(std::string_view answer) {
  constexpr std::string_view kKey = R"("is_request_in_eea_or_unknown":)";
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
  return !answer.Ok() || AnswerRequiresConsent(answer.body);
}

void ConsentForm::ResetPrefs() {
  for (const std::string_view key : {kAdsKey, kAnalyticsKey, kAgreedKey}) Prefs::DeleteKey(key);
}

void ConsentForm::Awake() { analyticsToggle->toggled.Subscribe(this, &ConsentForm::AnalyticsToggle_toggled); }

bool ConsentForm::consentAgreed() { return Prefs::GetInt(kAgreedKey) == 1; }

bool ConsentForm::adsEnabled() { return Prefs::GetInt(kAdsKey, 1) == 1; }

void ConsentForm::ShowStoredChoices() {
  analyticsToggle->SetValue(Prefs::GetInt(kAnalyticsKey) == 1);
  adsToggle->SetValue(adsEnabled());
}

void ConsentForm::Agree() {
  Prefs::SetInt(kAdsKey, adsToggle->Value() ? 1 : 0);
  Prefs::SetInt(kAnalyticsKey, 1);
  Prefs::SetInt(kAgreedKey, 1);
  agreeButton->SetActive(false);
  ui::MenuManager::Instance->ClosePopup(*ConsentPUP);
}

void ConsentForm::AnalyticsToggle_toggled(bool newValue) {
  agreeButton->SetInteractable(newValue);
  Prefs::SetInt(kAnalyticsKey, newValue ? 1 : 0);
  if (!newValue) Prefs::SetInt(kAgreedKey, 0);
}
