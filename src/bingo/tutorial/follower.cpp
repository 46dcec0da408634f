/*
 * On each update, turns the leader's world transform into a placement within the parent's space,
 * so the two nodes need not share a parent.
 */
#include "bingo/tutorial/follower.h"

#include "engine/loading/registration.h"

namespace {

const engine::Registration<Follower> kRegistration("Follower");

}  // namespace

void Follower::Follow(Node& newTarget) {
  followed = newTarget;
  Update();
}

void Follower::Update() {
  const Node* leader = followed ? followed.Get() : target.Get();
  if (!leader) return;
  Node& node = GetNode();
  const engine::Transform parent = node.Parent()->WorldTransform();
  const engine::Transform wanted = leader->WorldTransform();
  const engine::Vec2 corner = parent.Invert(wanted.origin);
  node.SetPivot({});
  // A leader of world scale 2 under a parent of scale 4 gives 0.5.
  node.SetScale(wanted.scale / parent.scale);
  node.SetPlacement({.anchorMax = {}, .offsetMin = corner, .offsetMax = corner + leader->Size()});
}
