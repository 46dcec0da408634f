#pragma once

#include "engine/scene/component.h"

namespace ui {
class Element;
class Image;
}  // namespace ui

/// Flies an icon in a straight line, and hides it near the end. Its node also holds the icon's Image and
/// Element.
class PointToPointMotion final : public engine::Component {
 public:
  /// The icon is hidden while it waits. Without a start node it starts at the canvas's origin.
  void GoTo(Ref<Node> startScreenPoint, engine::Vec2 endScreenPos, float startAfter, float duration);
  /// The icon waits visibly at the start.
  void GoTo(Ref<Node> startScreenPoint, engine::Vec2 endScreenPos, float startAfter, float duration,
            bool animateAfterVisible);

  bool inMotion() const { return motionEnum.IsRunning(); }
  ui::Image& icon() const;

 private:
  Sequence Moving(Ref<Node> startPoint, engine::Vec2 end, float startAfter, float duration, bool waitVisibly);

  SequenceHandle motionEnum;
};
