#pragma once

#include "engine/scene/component.h"

/// The hidden-object game of the current room, "HOG_MENU".
class HOGManager final : public engine::Component {
 public:
  static inline Ref<HOGManager> Instance;

  /// Raised when the last page of a room is done.
  engine::Event<> OnRoomComplete;
};
