/*
 * Keeps the scene tree: parents own their children, and children point back without owning. A node
 * moves by being detached and inserted elsewhere, which needs a parent to begin with. Changes to
 * what can be seen raise the revision, and changes to whether a subtree is active go on to
 * Lifecycle, which wakes or disables its components.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/loading/scene_builder.h"
#include "engine/loading/scenes.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"

namespace engine {
namespace {

// Parents come before their children, which sets the order in which Lifecycle wakes components.
void CollectComponents(const Node& node, std::vector<Component*>& found) {
  for (const auto& component : node.Components()) found.push_back(component.get());
  for (const auto& child : node.Children()) CollectComponents(*child, found);
}

}  // namespace

Node::Node(std::string id) : id(std::move(id)) {}

Node::~Node() = default;

std::string Node::Path() const {
  const std::string above = parent ? parent->Path() : "";
  return above.empty() || id.empty() ? above + id : above + "/" + id;
}

Node& Node::AddChild(std::string childId) {
  children.push_back(std::make_unique<Node>(std::move(childId)));
  children.back()->parent = this;
  NoteChange();
  return *children.back();
}

// Ownership passes to the caller, who must insert the node again or let it die. Activity is not
// refreshed here.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  parent->children.erase(place);
  parent = nullptr;
  // This rectangle came from the old parent's layout.
  laidOut.reset();
  NoteChange();
  return self;
}

void Node::SetParent(Node& newParent, bool keepPlace) {
  if (newParent.IsInside(*this)) throw std::logic_error("A node cannot be put inside itself: " + Path());
  // Size and position depend on the old parent, so they are measured before Detach clears it.
  const Vec2 size = Size();
  const Vec2 position = Position();
  const Vec2 oldParentScale = parent->WorldTransform().scale;
  const bool wasActive = ActiveInHierarchy();
  newParent.children.push_back(Detach());
  parent = &newParent;
  if (keepPlace) {
    const Vec2 parentScale = newParent.WorldTransform().scale;
    // Going from a parent at scale 2 to one at 0.5 multiplies the scale by 4, so the node looks as
    // large as before. A parent scale of 0 cannot be divided by.
    if (parentScale.x != 0 && parentScale.y != 0) scale *= oldParentScale / parentScale;
    SetSize(size);
    SetPosition(position);
  }
  if (wasActive != ActiveInHierarchy()) Lifecycle::Refresh(*this);
}

int Node::SiblingIndex() const {
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Node& holder = *parent;
  std::unique_ptr<Node> self = Detach();
  // The index counts the siblings without this node: in A, B, C, moving A to 2 gives B, C, A.
  parent = &holder;
  holder.children.insert(holder.children.begin() + std::clamp(index, 0, holder.ChildCount()),
                         std::move(self));
}

bool Node::IsInside(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Node* Node::Find(std::string_view wantedId) {
  if (id == wantedId) return this;
  for (const auto& child : children) {
    if (Node* found = child->Find(wantedId)) return found;
  }
  return nullptr;
}

Node& Node::Clone(Node& newParent) const {
  if (!blueprint) throw std::logic_error("Only a node from a scene file can be cloned: " + Path());
  Node& copy = SceneBuilder::Build(blueprint, newParent);
  // Set directly, since SetActive would return without a refresh for a copy that is already
  // active.
  copy.active = true;
  Lifecycle::Refresh(copy);
  return copy;
}

void Node::Destroy() {
  if (!std::exchange(doomed, true)) Lifecycle::DestroyLater(*this);
}

void Node::KeepAcrossLoads() {
  if (parent != &Scenes::Root()) SetParent(Scenes::Root());
}

void Node::SetActive(bool value) {
  if (active == value) return;
  Change(active, value);
  // Below an inactive parent the subtree stays inactive either way, so there is nothing to
  // refresh.
  if (!parent || parent->ActiveInHierarchy()) Lifecycle::Refresh(*this);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->node = this;
  NoteChange();
  return *components.emplace_back(std::move(component));
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
  Component& added = Attach(std::move(component));
  // On an active node the component wakes here, but inside another refresh it starts only when the
  // outermost one ends.
  Lifecycle::Refresh(*this);
  return added;
}

std::vector<Component*> Node::AllComponents() const {
  std::vector<Component*> found;
  CollectComponents(*this, found);
  return found;
}

Pose& Node::EditPose() {
  // Counted at every call, even if nothing is then written; later writes through a kept reference
  // go uncounted.
  NoteChange();
  return pose;
}

}  // namespace engine
