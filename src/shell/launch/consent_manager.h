#pragma once

#include "shell/launch/consent.h"

/// Lets the player review their consent, and applies it to the ad and analytics services at every login.
class ConsentManager final : public ConsentForm {
 public:
  static inline Ref<ConsentManager> instance;

  void AgreeOnClick();
  void EnableAgreeBTN();

 private:
  void Awake() override;
  void Start() override;
  void OnPlayerLogin();
  static void TellServices();

  Field<Node> EditConsentBTN{this, "EditConsentBTN"};
};
