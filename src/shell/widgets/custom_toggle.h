#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace ui {
class Image;
}

/// An on/off switch with a handle and a background for each state.
class CustomToggle final : public engine::Component {
 public:
  using OnToggled = engine::Event<bool>;

  /// Raised by every SetValue, also when the value stays the same.
  OnToggled toggled;

  bool Value() const { return value; }
  void SetValue(bool newValue);
  void Toggle() { SetValue(!value); }

 private:
  void Awake() override { Show(); }
  void Show();

  Field<ui::Image> comboBox{this, "comboBox"};
  Field<Node> onHandle{this, "onHandle"};
  Field<Node> offHandle{this, "offHandle"};
  /// Off, then on.
  Setting<std::vector<engine::Picture>> comboBg{this, "comboBg"};
  Setting<bool> value{this, "value", true};
};
