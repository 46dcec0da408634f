/*
 * Turns a press on a link button into a linking login through PlayerManager. The busy flag covers
 * the time until one of the two callbacks arrives, and it drives the waiting indicator as well.
 */
#include "player/login/social_link.h"

#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "player/player_manager.h"
#include "shell/dialogs/dialogue_popups.h"

namespace {

const engine::Registration<SocialLink> kRegistration("SocialLink", {{"RequestLoginWithFacebook",
                                                                     &SocialLink::RequestLoginWithFacebook}});
const engine::Registration<ShownWhenLinked> kLinkedRegistration("ShownWhenLinked");
const engine::Registration<ShownWhenNotLinked> kNotLinkedRegistration("ShownWhenNotLinked");

}  // namespace

void SocialLink::Request(engine::Callback<> onSuccess) {
  if (busy) return;
  SetBusy(true);
  const auto failed = [this](const std::string& errorCode) {
    SetBusy(false);
    ShowLoginError(kSocialLoginFailed, errorCode);
  };
  const auto linked = [this, onSuccess](const Networking::IAccountDetailsData&) {
    // Cleared before the callbacks run, so that one of them may start a new request.
    SetBusy(false);
    onSuccess();
    onLinked();
  };
  // The true asks for a link; the false after it leaves forceSwitch off.
  PlayerManager::Instance->Authenticate(Networking::AuthenticationType::Facebook, true, false, true,
                                        {this, failed}, {this, linked});
}

void SocialLink::SetBusy(bool value) {
  busy = value;
  // The indicator is optional; the flag is already set by now, so repeated presses are blocked
  // without it too.
  if (!fbLoading) return;
  if (auto* element = fbLoading->Get<ui::Element>()) {
    element->ChangeVisibility(busy);
  } else {
    fbLoading->SetActive(busy);
  }
}

void ShowLoginError(const std::string& text, const std::string& errorCode) {
  DialoguePopups::Instance->OpenOKPopup("Error", Phrase(text, errorCode));
}
