#pragma once

#include "engine/audio/sound.h"
#include "engine/ui/image.h"
#include "engine/ui/input.h"

namespace ui {

/// A picture, or a bare rectangle, that can be tapped. It dips while pressed.
class Button : public Image, public TouchHandler {
 public:
  /// Raised after the scene's `tap` action.
  engine::Event<> onClick;

  bool Interactable() const { return interactable; }
  /// A button that is not interactable shows its disabled picture, or fades, and swallows taps.
  void SetInteractable(bool value);
  /// Switches the scene's `tap` action alone; the listeners of onClick are still called.
  void SetSceneActionEnabled(bool value) { sceneActionEnabled = value; }
  /// Does what a tap does.
  virtual void Click();

  void Draw(engine::Painter& painter) const override;
  bool TakesTaps() const override { return true; }
  float SmallestTouchSide() const override { return minTouch; }

 protected:
  void Awake() override;
  void OnTap(const Touch& touch) override;

 private:
  void OnPress(const Touch& touch) override;
  void OnRelease() override;
  void ShowInteractable();

  SceneAction tap{this, "tap"};
  /// Run when a finger comes down on an interactable button, and when it lets go or drags away.
  SceneAction press{this, "press"};
  SceneAction release{this, "release"};
  Setting<bool> interactable{this, "interactable", true};
  Setting<engine::Picture> disabledPicture{this, "disabledPicture"};
  /// The outline that its texts take while it is disabled.
  Setting<std::optional<engine::Color>> disabledOutline{this, "disabledOutline"};
  Setting<engine::Sound> sound{this, "sound"};
  Setting<float> dip{this, "dip", 0.94F};
  Setting<float> minTouch{this, "minTouch", 72};
  bool sceneActionEnabled = true;
};

}  // namespace ui
