/*
 * Applies an event's music and backdrop to its scene, leaving whichever of the two the asset lacks
 * as it was.
 */
#include "events/content/bundle_manager.h"

#include "engine/loading/registration.h"
#include "shell/audio/music_controller.h"

namespace {
const engine::Registration<BundleManager> kRegistration("BundleManager");
}  // namespace

void BundleManager::InitBundle(const EventContentAsset& bundle) {
  if (bundle.eventMusic) MusicController::Instance->ChangeMusic(bundle.eventMusic);
  if (bundle.background) background->SetPicture(bundle.background);
}
