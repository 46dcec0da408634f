/*
 * Stores the new value and redraws before raising the event, so listeners find the switch already
 * up to date.
 */
#include "shell/widgets/custom_toggle.h"

#include "engine/loading/registration.h"
#include "engine/ui/image.h"

namespace {

const engine::Registration<CustomToggle> kRegistration("CustomToggle", {{"Toggle", &CustomToggle::Toggle}});

}  // namespace

void CustomToggle::SetValue(bool newValue) {
  value = newValue;
  Show();
  toggled.Raise(newValue);
}

void CustomToggle::Show() {
  onHandle->SetActive(value);
  offHandle->SetActive(!value);
  // `at` throws if the scene gives fewer than two pictures.
  comboBox->SetPicture(comboBg->at(value ? 1 : 0));
}
