#pragma once

#include <string>

#include "engine/menus/menu.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "player/login/social_link.h"
#include "player/player_prefs_keys.h"
#include "shell/settings/switch_setting.h"

namespace Networking {
struct INetworkResponse;
}

/// Runs the settings popup and keeps the player's choices. Rating and contact are in settings_feedback.cpp,
/// and what concerns the account in settings_account.cpp.
class SettingsManager final : public engine::Component {
 public:
  static inline Ref<SettingsManager> Instance;

  /// The server has wiped the player's progress; features drop what the server keeps of them elsewhere.
  engine::Event<> OnProgressReset;

  void ToggleMusic();
  void ToggleSFX();
  void ToggleNotifications();
  void ToggleAnnouncer();
  void NextAnnouncerSpeed();
  void PreviousAnnouncerSpeed();
  /// Hands the chosen speed to the round, shows it and stores it.
  void UpdateAnnouncerSpeed();
  /// 0 for the male voice, 1 for the female one.
  int GetCurrentAnnouncer() const { return announcer; }

  void OpenLanguageSelection() { languageSelectionUIEG->Show(); }
  void SelectLanguage(int langIndex);

  /// Stars count from 0.
  void SelectRatingStar(int index);
  /// Thanks the player for a low rating, and takes a high one to the store.
  void RateUs();
  void DirectToRatePage();
  void OpenPrivacyPolicy();
  /// Opens a mail with the typed message, or tells that there is none.
  void ValidateContactUs();
  void ContactUs(const std::string& message);

  void RequestLoginWithFacebook();
  /// Asks first; `ResetGame` then wipes the player's progress, here and on the server, and launches anew.
  void RequestResetGame();
  void ResetGame();
  void UpdateDeletionButton(bool status) { deletionButton->SetActive(status); }
  void OpenAccountDeletionPUP();
  void OpenAcountDeletionPUP() { OpenAccountDeletionPUP(); }
  /// Unbinds every login, which erases the account, and only then wipes this device.
  void DeletePlayerButton();
  /// Wipes this device and leaves the account alone.
  void HardResetDeviceOnly();
  void LoadingScene();

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void LoadSettings();
  void UpdateAllSettingsVisuals();
  void ShowAnnouncer();
  void ShowAnnouncerSpeed();
  void ShowLanguage();
  void ChooseAnnouncerSpeed(int index);
  void SetPrevSettings();
  void OnPopupShow();
  void RecordAnalyticsSettings() const;

  void OnRateUsPopupShow();
  void LowRateBehaviour();
  void OnContactUsPopupShow() { contactUsErrorTXT->SetActive(false); }
  void FinishReset(const Networking::INetworkResponse& response);
  /// The account's deletion, behind the loading overlay.
  Sequence DeletePlayerData();
  void FinishDeletion(bool unlinked);

  Field<ui::Popup> myPopup{this, "myPopup"};
  SwitchSetting musicOn{this, PlayerPrefsKeys::SettingsMusicOn, "musicOnUIE", "musicOffUIE"};
  SwitchSetting sfxOn{this, PlayerPrefsKeys::SettingsSFXOn, "sfxOnUIE", "sfxOffUIE"};
  SwitchSetting notificationsOn{this, PlayerPrefsKeys::SettingsNotificationsOn, "notificationsOnUIE",
                                "notificationsOffUIE"};
  Field<ui::Element> announcer1UIE{this, "announcer1UIE"};
  Field<ui::Element> announcer2UIE{this, "announcer2UIE"};
  Fields<ui::Element> AnnouncerSpeeds{this, "AnnouncerSpeeds"};
  int announcer = 1;
  /// 0 is slow, 1 normal and 2 fast, which is not the order of the round's own enumeration.
  int currentAnnouncerSpeed = 1;
  // The choices when the popup was shown.
  int prevAnnouncer = 1, prevAnnouncerSpeed = 1;
  /// The names of the last voice chosen here ("Male" or "Female") and of the speed ("Slow", "Normal" or
  /// "Fast"), as the analytics take them.
  std::string announcerKey, announcerSpeedKey;
  bool prevSFX = true, prevMusic = true;

  Field<ui::Group> languageSelectionUIEG{this, "languageSelectionUIEG"};
  Fields<Node> languageButtons{this, "languageButtons"};
  Field<Node> langHighlighter{this, "langHighlighter"};
  Field<ui::Text> selectedLanguageTXT{this, "selectedLanguageTXT"};

  Field<ui::Popup> rateUsPopup{this, "rateUsPopup"};
  Fields<Node> rateButtons{this, "rateButtons"};
  Field<ui::Text> rateMessageTXT{this, "rateMessageTXT"};
  Field<Node> buttonsHolder{this, "buttonsHolder"};
  Field<ui::Button> rateBTN{this, "rateBTN"};
  int currentSelectedRating = 0;
  /// The scene's question, which a low rating replaces with thanks.
  std::string rateQuestion;
  engine::SequenceHandle thanks;

  Field<ui::Popup> contactUs_PUP{this, "contactUs_PUP"};
  Field<ui::InputField> contactUsMessage{this, "contactUsMessage"};
  Field<Node> contactUsErrorTXT{this, "contactUsErrorTXT"};

  Field<SocialLink> socialLink{this, "socialLink"};
  Field<Node> deletionButton{this, "deletionButton"};
  Field<ui::Popup> accountDeletionPUP{this, "accountDeletionPUP"};
  SequenceHandle updatingDeletePlayerDataEnum;
};
