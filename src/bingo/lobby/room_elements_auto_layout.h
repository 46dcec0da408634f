#pragma once

#include "engine/scene/component.h"

/// A designer's aid that spaces nodes evenly.
class RoomElementsAutoLayout final : public engine::Component {
 public:
  /// Lines the later elements up behind the first two, as far apart as those are, at the height of the one
  /// before. Throws with fewer than two.
  void SortElements();

 private:
  Fields<Node> Elements{this, "Elements"};
};
