#pragma once

#include "engine/effects/curve.h"
#include "engine/scene/callback.h"
#include "engine/scene/node.h"
#include "engine/sequence/sequence.h"

namespace ui {
class Image;
}

namespace engine {

/// Changes one property over time, from its present value. A tween dies with its target, goes on while that
/// is hidden, and replaces a running tween of the same property.
class Tween {
 public:
  /// To a place on the canvas.
  static SequenceHandle Move(Node& node, Vec2 to, float seconds, Curve curve = {},
                             Callback<> onComplete = {});
  static SequenceHandle Scale(Node& node, float to, float seconds, Curve curve = {},
                              Callback<> onComplete = {});
  static SequenceHandle Rotate(Node& node, Vec3 to, float seconds, Curve curve = {},
                               Callback<> onComplete = {});
  static SequenceHandle Fade(Node& node, float to, float seconds, Curve curve = {},
                             Callback<> onComplete = {});
  static SequenceHandle Fill(ui::Image& image, float to, float seconds, Curve curve = {},
                             Callback<> onComplete = {});
  /// Leaves the node where its tweens had brought it, without their completion calls.
  static void StopAll(Node& node);
};

}  // namespace engine
