#pragma once

#include "engine/ui/image.h"
#include "engine/ui/input.h"

namespace ui {

/// A value from 0 to 1, shown by a filled image and a knob, which the player drags unless it is only a gauge.
class Slider final : public engine::Component, public TouchHandler {
 public:
  engine::Event<float> onValueChanged;

  float Value() const { return value; }
  void SetValue(float newValue);

  bool TakesDrags() const override { return interactable; }

 private:
  void Awake() override { Show(); }
  void OnPossibleDrag(const Touch& touch) override { OnDrag(touch); }
  void OnDrag(const Touch& touch) override;
  void Show();

  Setting<float> value{this, "value"};
  Setting<bool> interactable{this, "interactable", true};
  OptionalField<Image> fill{this, "fill"};
  OptionalField<Node> knob{this, "knob"};
};

}  // namespace ui
