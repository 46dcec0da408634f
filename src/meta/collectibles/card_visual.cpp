/*
 * Fills card places, turns cards over and flies bursts to set tiles. A flip runs as a sequence of
 * quarter turns and counts them in a field, so the card has to be reset before another flip. A
 * burst marks itself busy while it flies, and a request that comes in that time is ignored.
 */
#include "meta/collectibles/card_visual.h"

#include <algorithm>

#include "engine/effects/particle_system.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/system/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

const engine::Registration<CardVisual> kCardVisual("CardVisual");
const engine::Registration<CardFlipper> kCardFlipper("CardFlipper");
const engine::Registration<NewCardsVFX> kNewCardsVFX("NewCardsVFX");

constexpr float kQuarterTurn = 90;

}  // namespace

void CardVisual::ShowBadge(bool isNew) {
  if (auto* element = isNewIMG->Get<ui::Element>()) {
    if (isNew) {
      element->Show();
    } else {
      element->HideImmediate();
    }
  } else {
    isNewIMG->SetActive(isNew);
  }
}

void CardVisual::SetBadgePicture(const engine::Picture& picture) {
  if (auto* image = isNewIMG->Get<ui::Image>()) image->SetPicture(picture);
}

void CardVisual::SetInteractable(bool value) {
  if (auto* button = HolderGO->Get<ui::Button>()) button->SetInteractable(value);
}

void CardFlipper::Awake() {
  // With the default yaw of 180 the front starts half a turn ahead; two quarter turns of 90 take
  // that away, so the flip ends at the angles read here.
  frontFaceInitialRotation = frontFace->Angles() + engine::Vec3(0, *frontFaceYaw, 0);
  backFaceInitialRotation = backFace->Angles();
}

void CardFlipper::ResetCard() {
  flipping = {};
  currentRotationCount = 0;
  frontBackFace->SetActive(true);
  frontFace->SetAngles(frontFaceInitialRotation);
  backFace->SetAngles(backFaceInitialRotation);
  backFace->BringToFront();
}

void CardFlipper::FlipCard() { flipping = Run(Flipping()); }

engine::Sequence CardFlipper::Flipping() {
  const int quarterTurns = static_cast<int>(*flipCount * 2);
  for (int k = 0; k < quarterTurns; ++k) {
    // Hidden before the last quarter turn begins: with flipCount 1 there are 2 turns, so this
    // happens at count 1.
    if (currentRotationCount == quarterTurns - 1) frontBackFace->SetActive(false);
    const engine::Vec3 frontFrom = frontFace->Angles(), backFrom = backFace->Angles();
    const engine::Vec3 frontTo = frontFrom - engine::Vec3(0, kQuarterTurn, 0);
    const engine::Vec3 backTo = backFrom - engine::Vec3(0, kQuarterTurn, 0);
    co_await engine::Animate(flipDuration, [&](float t) {
      frontFace->SetAngles(frontFrom + (frontTo - frontFrom) * t);
      backFace->SetAngles(backFrom + (backTo - backFrom) * t);
    });
    // Sets the exact end angles, since the next quarter turn starts from whatever angles it finds.
    frontFace->SetAngles(frontTo);
    backFace->SetAngles(backTo);
    // Swaps after the first, third and fifth turn, when the card stands edge on and the change
    // can't be seen. A flipCount of 1 gives one swap and 3 gives three, so the front ends on top.
    if (currentRotationCount++ % 2 == 0) SwitchFaces();
  }
}

void CardFlipper::SwitchFaces() {
  if (frontFace->SiblingIndex() != 0) {
    frontFace->SetSiblingIndex(0);
  } else {
    frontFace->BringToFront();
  }
}

void NewCardsVFX::Awake() { startPos = GetNode().Position(); }

void NewCardsVFX::OnDisable() {
  if (isAvaliable) return;
  isAvaliable = true;
  GetNode().SetPosition(startPos);
}

void NewCardsVFX::MoveToPlace(const Node& destination) {
  if (!isAvaliable) return;
  flight = Run(Flying(destination.Position()));
}

// The target is taken by value, because the sequence runs on after the call that started it has
// returned.
engine::Sequence NewCardsVFX::Flying(engine::Vec2 target) {
  isAvaliable = false;
  if (myPS) myPS->Play();
  const engine::Vec2 from = startPos;
  co_await engine::Animate(
      speed, [&](float t) { GetNode().SetPosition(from + (target - from) * std::clamp(t, 0.F, 1.F)); });
  GetNode().SetPosition(target);
  if (myPS) myPS->Stop();
  isAvaliable = true;
}
