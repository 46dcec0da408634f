/*
 * Turns the place of a touch across the node into a value from 0 to 1 and shows it by the image's
 * fill and the knob.
 */
#include "engine/ui/slider.h"

#include "engine/loading/registration.h"

namespace ui {
namespace {

const engine::Registration<Slider> kRegistration("Slider");

}  // namespace

void Slider::SetValue(float newValue) {
  if (std::exchange(*value, engine::Clamp01(newValue)) == engine::Clamp01(newValue)) return;
  Show();
  onValueChanged.Raise(value);
}

void Slider::OnDrag(const Touch& touch) {
  SetValue(GetNode().WorldTransform().Invert(touch.position).x / GetNode().Size().x);
}

void Slider::Show() {
  if (fill) fill->SetFillAmount(value);
  if (!knob) return;
  const engine::Vec2 place(*value, 0.5F);
  // Both anchors lie at the value and the offsets are half the knob's size, which keeps it centred
  // there.
  knob->SetPlacement({place, place, -knob->Size() / 2.0F, knob->Size() / 2.0F});
}

}  // namespace ui
