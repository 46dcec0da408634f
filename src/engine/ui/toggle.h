#pragma once

#include "engine/ui/button.h"

namespace ui {

/// A button that is on or off. While on it shows its `onPicture` and its `mark` node, if it has them.
class Toggle final : public Button {
 public:
  /// Raised when the value changes, by a tap or by SetOn.
  engine::Event<bool> onValueChanged;

  bool IsOn() const { return on; }
  void SetOn(bool value);
  void SetOnWithoutNotice(bool value);
  void Click() override;

  void Draw(engine::Painter& painter) const override;

 private:
  void Awake() override;

  Setting<bool> on{this, "on"};
  Setting<engine::Picture> onPicture{this, "onPicture"};
  OptionalField<Node> mark{this, "mark"};
};

}  // namespace ui
