#pragma once

#include "engine/scene/component.h"

/// Keeps its node exactly over another one, wherever that is in the tree and however it moves.
class Follower final : public engine::Component {
 public:
  void Follow(Node& newTarget);

 private:
  void OnEnable() override { Update(); }
  void Update() override;

  OptionalField<Node> target{this, "target"};
  Ref<Node> followed;
};
