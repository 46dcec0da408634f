#pragma once

#include "engine/menus/ui_element.h"
#include "engine/ui/image.h"

/// An icon that flies from one point of the screen to another, such as a prize to its counter.
class EventAnimatedObj final : public engine::Component {
 public:
  bool moving = false;

  ui::Image& icon() const { return *iconImage; }
  /// Stops a flight still going, and flies the icon from `startScreenPoint` (the origin when there is none)
  /// to `endScreenPos`, after `startAfter` seconds, in `duration` seconds; then it shrinks away and hides.
  void GoToEvent(Ref<Node> startScreenPoint, engine::Vec2 endScreenPos, float startAfter, float duration);

 private:
  Sequence Flying(engine::Vec2 start, engine::Vec2 end, float startAfter, float duration);

  Field<ui::Element> myUIE{this, "myUIE"};
  Field<ui::Image> iconImage{this, "icon"};
  SequenceHandle motionEnum;
};
