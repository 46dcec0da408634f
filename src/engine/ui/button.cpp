/*
 * Turns touches into a scene action and an event, and keeps the button's look in step with whether
 * it is interactable. OnPress and OnTap test that state, while Click does not, so calling it
 * directly also works on a disabled button.
 */
#include "engine/ui/button.h"

#include "engine/audio/audio_source.h"
#include "engine/loading/registration.h"
#include "engine/ui/text.h"

namespace ui {
namespace {

const engine::Registration<Button> kRegistration("Button", {{"Click", &Button::Click},
                                                            {"SetInteractable", &Button::SetInteractable}});

constexpr float kDisabledAlpha = 0.6F;

}  // namespace

void Button::Awake() {
  if (!interactable) ShowInteractable();
}

void Button::SetInteractable(bool value) {
  if (Change(interactable, value)) ShowInteractable();
}

void Button::ShowInteractable() {
  // Fading stands in for a missing disabled picture; a bare rectangle keeps its alpha.
  if (GetPicture() && !*disabledPicture) GetNode().SetAlpha(interactable ? 1 : kDisabledAlpha);
  if (!*disabledOutline) return;
  for (const Ref<Text>& text : GetNode().GetAllInChildren<Text>()) {
    text->OverrideOutlineColor(interactable ? std::nullopt : *disabledOutline);
  }
}

void Button::Click() {
  if (sceneActionEnabled) tap();
  onClick.Raise();
}

void Button::Draw(engine::Painter& painter) const {
  DrawPicture(painter, interactable || !*disabledPicture ? GetPicture() : *disabledPicture);
}

void Button::OnPress(const Touch& /*touch*/) {
  if (!interactable) return;
  GetNode().EditPose().pressScale = dip;
  press();
}

void Button::OnRelease() {
  // Does not depend on `interactable`, so a button disabled while held still returns to full size.
  GetNode().EditPose().pressScale = 1;
  release();
}

void Button::OnTap(const Touch& /*touch*/) {
  if (!interactable) return;
  engine::AudioSource::PlayInterfaceSound(sound);
  Click();
}

}  // namespace ui
