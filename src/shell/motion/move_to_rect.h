#pragma once

#include "engine/scene/component.h"

/// Moves its node into a slot and makes it fill the slot.
class MoveToRect final : public engine::Component {
 public:
  /// It glides there, or jumps while it is inactive.
  void MoveToSlot(Node& slot);

 private:
  void OnDisable() override;

  SequenceHandle movementEnum;
  bool moving = false;
};
