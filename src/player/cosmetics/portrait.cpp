/*
 * Every path ends in the overload that takes two pictures. A portrait marked as own draws the
 * current selection when it starts and again whenever the portrait event is raised; others change
 * only when a caller shows something on them.
 */
#include "player/cosmetics/portrait.h"

#include "engine/loading/registration.h"
#include "engine/ui/image.h"
#include "player/cosmetics/player_cosmetics.h"
#include "player/player_manager.h"

namespace {
const engine::Registration<Portrait> kRegistration("Portrait");
}

void Portrait::Start() {
  if (!own) return;
  PlayerManager::Instance->Cosmetics().OnPortraitChanged.Subscribe(this, &Portrait::ShowOwn);
  ShowOwn();
}

void Portrait::Show(int avatarIndex, int frameIndex) {
  Show(PlayerManager::Instance->GetAvatar(avatarIndex), PlayerManager::Instance->GetFrame(frameIndex));
}

void Portrait::Show(const engine::Picture& avatarPicture, const engine::Picture& framePicture) {
  avatar->SetPicture(avatarPicture);
  frame->SetPicture(framePicture);
}

void Portrait::ShowOwn() {
  Show(PlayerManager::Instance->GetCurSelectedAvatar(), PlayerManager::Instance->GetCurSelectedFrame());
}
