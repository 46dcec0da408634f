/*
 * Start looks up the content of the event that was called and puts its pictures, found by name, on
 * the scene's images. Without content it changes nothing.
 */
#include "events/cocktail/cocktail_display.h"

#include "engine/loading/registration.h"
#include "engine/ui/image.h"
#include "events/content/event_content.h"
#include "events/events_manager.h"

namespace {

const engine::Registration<CocktailEventDisplay> kEventDisplay("CocktailEventDisplay");
const engine::Registration<CocktailRewardPUPDisplay> kRewardDisplay("CocktailRewardPUPDisplay");

// Null when there is no events manager or no called content, so callers must test it. The pointer
// owns nothing; Start uses it only within its own call.
const EventContentAsset* Content() {
  const auto& events = Quorin::Event::EventsManager::Instance;
  return events && events->CalledContent() ? events->CalledContent().get() : nullptr;
}

void Dress(ui::Image& image, const engine::Picture& picture) {
  if (picture) image.SetPicture(picture);
}

}  // namespace

void CocktailEventDisplay::Start() {
  const EventContentAsset* asset = Content();
  if (!asset) return;
  Dress(*table, asset->Sprite("table"));
  Dress(*closeUI, asset->Sprite("closeUI"));
  Dress(*roundUIBackground, asset->Sprite("roundUIBackground"));
  Dress(*finalUIBackground, asset->Sprite("finalUIBackground"));
  Dress(*titleIcon, asset->Sprite("titleSprite"));
  for (const Ref<ui::Image>& image : mascotBody) Dress(*image, asset->Sprite("mascotBody"));
  // Each cloud takes the picture at its own index in the "clouds" list.
  for (size_t i = 0; i < clouds.size(); ++i) Dress(*clouds[i], asset->SpriteAt("clouds", i));
}
