/*
 * Puts the open event's pictures on scene images as the components start. The displays ask
 * Content() for the asset and pass its pictures to Dress, which skips an empty picture and a node
 * without an image. The event's content must therefore be in EventsManager before these components
 * start; EventSceneDisplay alone offers a way to apply the skin later.
 */
#include "events/shared/event_skin.h"

#include "engine/loading/registration.h"
#include "events/events_manager.h"

namespace {
const engine::Registration<EventSceneDisplay> kSceneDisplay("EventSceneDisplay");
const engine::Registration<DogDisplay> kDogDisplay("DogDisplay");
const engine::Registration<RewardPUPDisplay> kRewardPUPDisplay("RewardPUPDisplay");
const engine::Registration<RewardDisplay> kRewardDisplay("RewardDisplay");

// Null without a manager or called content. The pointer is borrowed from the manager, so callers
// use it at once and do not keep it.
const EventContentAsset* Content() {
  const auto& manager = Quorin::Event::EventsManager::Instance;
  return manager && manager->CalledContent() ? manager->CalledContent().get() : nullptr;
}

void Dress(engine::Node& node, const engine::Picture& picture) {
  if (!picture) return;
  if (ui::Image* image = node.Get<ui::Image>()) image->SetPicture(picture);
}
}  // namespace

void EventSceneDisplay::Start() { Apply(*index); }

void EventSceneDisplay::Apply(int listIndex) {
  const EventContentAsset* content = Content();
  if (!content) return;
  Dress(GetNode(),
        listIndex >= 0 ? content->SpriteAt(*field, std::size_t(listIndex)) : content->Sprite(*field));
}

void RewardDisplay::Start() {
  const EventContentAsset* content = Content();
  if (content && *rewardID >= 0) Dress(GetNode(), content->SpriteAt("rewardsSprite", std::size_t(*rewardID)));
}

void DogDisplay::Start() {
  if (const EventContentAsset* content = Content()) Dress(GetNode(), content->Sprite("mascotBody"));
}

void RewardPUPDisplay::Start() {
  const EventContentAsset* content = Content();
  if (!content) return;
  Dress(descriptionImage->GetNode(), content->Sprite("rewardedPUPBackgroundImage"));
  for (const Ref<ui::Image>& image : chainImages)
    Dress(image->GetNode(), content->Sprite("rewardedPUPChain"));
  Dress(lockImage->GetNode(), content->Sprite("rewardedPUPLock"));
}
