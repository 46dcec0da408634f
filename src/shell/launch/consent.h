#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace ui {
class Button;
class Popup;
}  // namespace ui
class CustomToggle;

/// Reads the consent-region service's answer. Anything but a plain "false" for its key requires consent.
bool AnswerRequiresConsent(std::string_view answer);

/// What the launch's consent popup and the main scene's have in common: two switches and an agree button.
class ConsentForm : public engine::Component {
 public:
  /// Whether the player's region needs consent. With an address configured, the frame waits for the answer.
  static bool IsGDPRApplicable();
  /// Forgets the three stored choices.
  static void ResetPrefs();

 protected:
  ConsentForm();

  void Awake() override;
  // The stored choices.
  static bool consentAgreed();
  static bool analyticsEnabled();
  static bool adsEnabled();
  void ShowStoredChoices();
  /// Stores the agreement with the ads switch's value, hides the button and closes the popup.
  void Agree();

  Field<ui::Popup> ConsentPUP{this, "ConsentPUP"};
  Field<ui::Button> agreeButton{this, "agreeButton"};

 private:
  /// One can agree only with analytics on.
  void AnalyticsToggle_toggled(bool newValue);

  Field<CustomToggle> analyticsToggle{this, "analyticsToggle"};
  Field<CustomToggle> adsToggle{this, "adsToggle"};
};
