/*
 * Shows and hides the shared connecting popup through static calls that reach the live component
 * by Instance. Without an instance both calls do nothing, so callers need no check of their own.
 */
#include "multiplayer/connecting_popup.h"

#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/ui/text.h"
#include "shell/localization/localization_manager.h"

namespace {

const engine::Registration<ConnectingPopup> kRegistration("ConnectingPopup");

}  // namespace

void ConnectingPopup::Open(const std::string& title, const std::string& body) {
  if (!Instance) return;
  ConnectingPopup& self = *Instance;
  ui::MenuManager::Instance->OpenPopup(*self.popup);
  LocalizationManager& words = *LocalizationManager::Instance;
  // Both texts are set on each opening, so nothing from an earlier opener remains.
  self.connectingTitleTXT->SetText(words.GetTextTranslation(title, *self.connectingTitleTXT));
  self.connectingBodyTXT->SetText(words.GetTextTranslation(body, *self.connectingBodyTXT));
}

void ConnectingPopup::Close() {
  if (Instance) ui::MenuManager::Instance->ClosePopup(*Instance->popup);
}
