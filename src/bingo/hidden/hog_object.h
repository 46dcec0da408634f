#pragma once

#include "engine/effects/curve.h"
#include "engine/scene/component.h"

/// One findable thing in a room's picture.
class HOGObject final : public engine::Component {
 public:
  /// Make it a touch target, or let touches pass.
  void Activate() {
    GetNode().touchable = true;
    Node::NoteChange();
  }
  void Deactivate() {
    GetNode().touchable = false;
    Node::NoteChange();
  }
  /// Restarts its pulse.
  void PlayCollectedEffect(const engine::Curve& animCurve) { playingAnim = Run(Pulse(animCurve)); }

 private:
  void OnDisable() override { GetNode().SetScale(1); }
  Sequence Pulse(engine::Curve curve);

  SequenceHandle playingAnim;
};
