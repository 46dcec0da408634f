#pragma once

#include "engine/menus/ui_element.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"

/// An icon that moves from one point to another and vanishes there, for the rewards of the event scenes.
class EventAnimatedObj final : public engine::Component {
 public:
  /// True while a motion runs.
  bool moving = false;

  ui::Image& Icon() const { return *icon; }
  /// Stops a motion still running and starts a new one: from `startScreenPoint` (the canvas's origin when
  /// there is none) to `endScreenPos`, after `startAfter` seconds, taking `duration`.
  void GoToEvent(Ref<Node> startScreenPoint, engine::Vec2 endScreenPos, float startAfter, float duration);

 private:
  Sequence Motion(engine::Vec2 start, engine::Vec2 end, float startAfter, float duration);

  Field<ui::Element> myUIE{this, "myUIE"};
  Field<ui::Image> icon{this, "icon"};
  SequenceHandle motionEnum;
};
