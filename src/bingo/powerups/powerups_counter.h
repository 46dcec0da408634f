#pragma once

#include "engine/scene/component.h"

class PointToPointMotion;
namespace engine {
class PartAnimator;
}
namespace ui {
class Text;
}

/// The header's total of power-ups, and the icons that fly into it at a grant.
class PowerupsCounter final : public engine::Component {
 public:
  static inline Ref<PowerupsCounter> Instance;

  PowerupsCounter();

  void Show(int total);
  /// Replaces a running grant animation. Without a start point the icons come from the middle of the screen.
  void PlayGrant(int value, Ref<Node> startPoint, float startAfter);

 private:
  void Awake() override { Instance = this; }
  Sequence PowerupsAddingAnimation(int value, float startAfter);

  Field<ui::Text> powerupsTXT;
  Field<engine::PartAnimator> powerupsBarIcon;
  /// Keeps the start point, which may be gone or moving by the time the icons leave.
  Field<Node> launchPoint;
  Fields<PointToPointMotion> animPowerupsPool;
  SequenceHandle powerupsAddingAnimationEnum;
  int shown = 0;
};
