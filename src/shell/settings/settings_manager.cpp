/*
 * Restores the player's choices at start, applies them to sound and to the round, and stores each
 * change as soon as it is made. The number or switch held here is the source: visuals, preferences
 * and the names for analytics are derived from it. Showing the popup takes a snapshot and hiding
 * it compares against that, so a choice changed and changed back counts as no change.
 */
#include "shell/settings/settings_manager.h"

#include "bingo/round/bingo_manager.h"
#include "engine/loading/registration.h"
#include "engine/system/enum_name.h"
#include "engine/system/prefs.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/analytics/game_analytics_manager.h"
#include "shell/audio/music_controller.h"
#include "shell/audio/sfx_manager.h"
#include "shell/localization/localization_manager.h"

namespace {

using engine::Prefs;

// `ResetGame` has no name here; `RequestResetGame` has, and leads to it through its question.
const engine::Registration<SettingsManager> kRegistration(
    "SettingsManager", {{"ToggleMusic", &SettingsManager::ToggleMusic},
                        {"ToggleSFX", &SettingsManager::ToggleSFX},
                        {"ToggleNotifications", &SettingsManager::ToggleNotifications},
                        {"ToggleAnnouncer", &SettingsManager::ToggleAnnouncer},
                        {"NextAnnouncerSpeed", &SettingsManager::NextAnnouncerSpeed},
                        {"PreviousAnnouncerSpeed", &SettingsManager::PreviousAnnouncerSpeed},
                        {"OpenLanguageSelection", &SettingsManager::OpenLanguageSelection},
                        {"SelectLanguage", &SettingsManager::SelectLanguage},
                        {"SelectRatingStar", &SettingsManager::SelectRatingStar},
                        {"RateUs", &SettingsManager::RateUs},
                        {"DirectToRatePage", &SettingsManager::DirectToRatePage},
                        {"OpenPrivacyPolicy", &SettingsManager::OpenPrivacyPolicy},
                        {"ValidateContactUs", &SettingsManager::ValidateContactUs},
                        {"RequestLoginWithFacebook", &SettingsManager::RequestLoginWithFacebook},
                        {"RequestResetGame", &SettingsManager::RequestResetGame},
                        {"OpenAccountDeletionPUP", &SettingsManager::OpenAccountDeletionPUP},
                        {"DeletePlayerButton", &SettingsManager::DeletePlayerButton}});

/// The count of showings at which the round's hint about the caller's speed stops.
constexpr int kSpeedHintDone = 2;

// The preferences store these numbers, and the speeds also index `AnnouncerSpeeds`, so renumbering
// would change what saved choices mean.
constexpr int kMale = 0, kFemale = 1;
constexpr int kSlow = 0, kNormal = 1, kFast = 2;

std::string VoiceName(int voice) { return voice == kMale ? "Male" : "Female"; }

// Goes by name because the round's enumeration has another order. An index outside the three
// counts as normal: 2 gives Fast, 7 gives Normal.
BingoManager::AnnouncerSpeeds SpeedAt(int index) {
  using enum BingoManager::AnnouncerSpeeds;
  if (index == kSlow) return Slow;
  return index == kFast ? Fast : Normal;
}

std::string SpeedName(int index) { return EnumName<BingoManager::AnnouncerSpeeds::Fast>(SpeedAt(index)); }

}  // namespace

void SettingsManager::Start() {
  myPopup->OnShow.Subscribe(this, &SettingsManager::OnPopupShow);
  myPopup->OnHide.Subscribe(this, [this] { RecordAnalyticsSettings(); });
  contactUs_PUP->OnShow.Subscribe(this, &SettingsManager::OnContactUsPopupShow);
  // Read before any low rating can replace the label, so that `OnRateUsPopupShow` has the question
  // to put back.
  rateQuestion = rateMessageTXT->Label();
  rateUsPopup->OnShow.Subscribe(this, &SettingsManager::OnRateUsPopupShow);
  LoadSettings();
  UpdateAllSettingsVisuals();
}

void SettingsManager::LoadSettings() {
  for (SwitchSetting* setting : {&musicOn, &sfxOn, &notificationsOn}) setting->Load();
  announcer = Prefs::GetInt(PlayerPrefsKeys::SettingsAnnouncer, kFemale);
  currentAnnouncerSpeed = Prefs::GetInt(PlayerPrefsKeys::SettingsAnnouncerSpeed, kNormal);
  MusicController::Instance->Mute(!musicOn.IsOn());
  SFXManager::Instance->Mute(!sfxOn.IsOn());
  // Takes the same path as a choice, so the round has its speed before the popup is ever opened;
  // the speed is also stored again and sent to the analytics.
  UpdateAnnouncerSpeed();
}

void SettingsManager::UpdateAllSettingsVisuals() {
  for (const SwitchSetting* setting : {&musicOn, &sfxOn, &notificationsOn}) setting->Show();
  ShowAnnouncer();
  ShowAnnouncerSpeed();
}

// The language is drawn here because `UpdateAllSettingsVisuals` leaves it out.
void SettingsManager::OnPopupShow() {
  SetPrevSettings();
  ShowLanguage();
}

// Covers just what `RecordAnalyticsSettings` compares; notifications and language are in neither,
// so a new setting to be reported needs a line in both.
void SettingsManager::SetPrevSettings() {
  prevAnnouncer = announcer;
  prevAnnouncerSpeed = currentAnnouncerSpeed;
  prevSFX = sfxOn.IsOn();
  prevMusic = musicOn.IsOn();
}

void SettingsManager::RecordAnalyticsSettings() const {
  using enum GA_DesignEventAction;
  const auto record = [](const std::string& event, GA_DesignEventAction action) {
    GameAnalyticsManager::Instance->RecordGA_DesignEvent(GA_DesignEventType::guiClick, event, action);
  };
  // After a snapshot the voice differs only through `ToggleAnnouncer`, which has filled
  // `announcerKey` by then. Going from normal to fast sends "AnnouncerSpeedFast"; going on round
  // to normal sends nothing.
  if (announcer != prevAnnouncer) record("Announcer" + announcerKey, selected);
  if (currentAnnouncerSpeed != prevAnnouncerSpeed) record("AnnouncerSpeed" + announcerSpeedKey, selected);
  if (sfxOn.IsOn() != prevSFX) record("SFX", sfxOn.IsOn() ? on : off);
  if (musicOn.IsOn() != prevMusic) record("Music", musicOn.IsOn() ? on : off);
}

void SettingsManager::ToggleMusic() {
  musicOn.Toggle();
  MusicController::Instance->Mute(!musicOn.IsOn());
}

void SettingsManager::ToggleSFX() {
  sfxOn.Toggle();
  SFXManager::Instance->Mute(!sfxOn.IsOn());
}

void SettingsManager::ToggleNotifications() { notificationsOn.Toggle(); }

// The change goes to the tracker at every press, apart from the single event on hiding the popup.
void SettingsManager::ToggleAnnouncer() {
  announcer = announcer == kMale ? kFemale : kMale;
  ShowAnnouncer();
  Prefs::SetInt(PlayerPrefsKeys::SettingsAnnouncer, announcer);
  announcerKey = VoiceName(announcer);
  AnalyticsTracker::Instance->CallerVoiceChanged(announcerKey);
}

void SettingsManager::ShowAnnouncer() {
  announcer1UIE->ChangeVisibility(announcer == kMale);
  announcer2UIE->ChangeVisibility(announcer == kFemale);
}

// Wraps round: 0, 1, 2 and then 0 again. The comparison with `>=` also brings a stored number
// above the range back to slow.
void SettingsManager::NextAnnouncerSpeed() {
  ChooseAnnouncerSpeed(currentAnnouncerSpeed >= kFast ? kSlow : currentAnnouncerSpeed + 1);
}

// The same ring backwards: 2, 1, 0 and then 2, with a negative number going to fast.
void SettingsManager::PreviousAnnouncerSpeed() {
  ChooseAnnouncerSpeed(currentAnnouncerSpeed <= kSlow ? kFast : currentAnnouncerSpeed - 1);
}

// Only the player's own choices come through here. `LoadSettings` calls `UpdateAnnouncerSpeed`
// directly, so starting the game does not end the hint.
void SettingsManager::ChooseAnnouncerSpeed(int index) {
  currentAnnouncerSpeed = index;
  UpdateAnnouncerSpeed();
  // Raises the count but never lowers it: 0 or 1 becomes 2, and a higher one stays.
  if (Prefs::GetInt(PlayerPrefsKeys::ChangedCallerSpeed) < kSpeedHintDone)
    Prefs::SetInt(PlayerPrefsKeys::ChangedCallerSpeed, kSpeedHintDone);
}

void SettingsManager::UpdateAnnouncerSpeed() {
  BingoManager::Instance->SetAnnouncerSpeed(SpeedAt(currentAnnouncerSpeed));
  // Must be set before the tracker call, which passes it on.
  announcerSpeedKey = SpeedName(currentAnnouncerSpeed);
  AnalyticsTracker::Instance->CallerSpeedChange(announcerSpeedKey);
  ShowAnnouncerSpeed();
  Prefs::SetInt(PlayerPrefsKeys::SettingsAnnouncerSpeed, currentAnnouncerSpeed);
}

void SettingsManager::ShowAnnouncerSpeed() {
  // Exactly the element at the current index is visible; an index beyond the list shows none.
  for (int i = 0; i < AnnouncerSpeeds.Count(); ++i)
    AnnouncerSpeeds[i]->ChangeVisibility(i == currentAnnouncerSpeed);
}

void SettingsManager::SelectLanguage(int langIndex) {
  languageSelectionUIEG->Hide();
  // Must come before `ShowLanguage`, which reads the selection back from the localization instead
  // of taking `langIndex`.
  LocalizationManager::Instance->ChangeSelectedLanguage(langIndex);
  Prefs::SetInt(PlayerPrefsKeys::SelectedLanguage, langIndex);
  ShowLanguage();
}

void SettingsManager::ShowLanguage() {
  const LocalizationManager& localization = *LocalizationManager::Instance;
  // The buttons must stand in the order of the localization's language indices, since the
  // highlighter moves onto the one at the selected index.
  langHighlighter->SetPlacement(languageButtons[localization.SelectedLanguageIndex()]->GetPlacement());
  selectedLanguageTXT->SetText(localization.GetSelectedLanguage().LanguageName);
}
