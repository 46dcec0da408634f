/*
 * Compares the typed text on every update, so text cleared by OnDisable disarms the button at the
 * next one.
 */
#include "shell/settings/account_deletion_pup.h"

#include "engine/loading/registration.h"

const engine::Registration<AccountDeletionPUP> kRegistration("AccountDeletionPUP");

void AccountDeletionPUP::Update() {
  const bool armed = deleteInputText->GetText() == "DELETE";
  deleteBtn->SetInteractable(armed);
  armedCaption->SetActive(armed);
  unarmedCaption->SetActive(!armed);
}
