/*
 * Keeps an on or off value and shows it by the mark and the picture, raising onValueChanged only
 * when SetOn really changes it.
 */
#include "engine/ui/toggle.h"

#include "engine/loading/registration.h"

namespace ui {
namespace {

const engine::Registration<Toggle> kRegistration("Toggle", {{"SetOn", &Toggle::SetOn}});

}  // namespace

void Toggle::Awake() {
  Button::Awake();
  SetOnWithoutNotice(on);
}

void Toggle::SetOn(bool value) {
  if (value == on) return;
  SetOnWithoutNotice(value);
  onValueChanged.Raise(value);
}

void Toggle::SetOnWithoutNotice(bool value) {
  Change(on, value);
  if (mark) mark->SetActive(value);
}

void Toggle::Click() {
  // Turned first, so that the base class's click already sees the new value.
  SetOn(!on);
  Button::Click();
}

void Toggle::Draw(engine::Painter& painter) const {
  DrawPicture(painter, on && *onPicture ? *onPicture : GetPicture());
}

}  // namespace ui
