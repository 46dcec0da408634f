#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Gathers a node's anchor, origin, pos, size and margin attributes into a Placement.
class PlacementAttributes {
 public:
  /// Reads the attribute if it is one of the five.
  bool Take(std::string_view name, std::string_view text);
  bool HasSize() const { return size.has_value(); }
  /// A node with no anchor, no pos and no size of any kind fills its parent.
  Placement Resolve(Vec2 naturalSize) const;

 private:
  std::optional<Placement> anchor;
  std::optional<Vec2> origin, position, size;
  Edges margin;
};

}  // namespace engine
