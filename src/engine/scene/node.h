#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

class Component;
struct Blueprint;

/// Where a rectangle lies in its parent: each corner is a share of the parent's size plus an offset.
/// The default fills the parent.
struct Placement {
  Vec2 anchorMin{0, 0}, anchorMax{1, 1};
  Vec2 offsetMin{}, offsetMax{};

  bool operator==(const Placement&) const = default;
};
Placement Lerp(const Placement& from, const Placement& to, float t);

/// What showing, hiding and pressing do to a node, on top of the place, scale and alpha that code sets.
struct Pose {
  /// The first is a showing element's, the second an animated part's.
  Vec2 offset{}, shift{};
  float scale = 1, alpha = 1, pressScale = 1;
  bool drawn = true, touchable = true;
};

/// A rectangle in the scene tree. It owns its components and its children; later children lie on top.
class Node final : public Object {
 public:
  explicit Node(std::string id = {});
  ~Node() override;

  const std::string& Id() const { return id; }
  void SetId(std::string newId) { id = std::move(newId); }
  /// The ids from the scene down to this node, for messages.
  std::string Path() const;

  // The tree.
  Node* Parent() const { return parent; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
  /// Throws when there is no such child.
  Node& Child(int index) const { return *children.at(index); }
  int ChildCount() const { return static_cast<int>(children.size()); }
  Node& AddChild(std::string childId = {});
  /// With `keepPlace`, the node stays where it is on screen, at the same size.
  void SetParent(Node& newParent, bool keepPlace = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront() { SetSiblingIndex(parent->ChildCount() - 1); }
  bool IsInside(const Node& ancestor) const;
  /// The first node with that id in this subtree, active or not; null when there is none.
  Node* Find(std::string_view wantedId);
  /// Builds an active copy of this node as its scene file describes it. Templates are usually authored
  /// inactive.
  Node& Clone(Node& newParent) const;
  /// Takes effect at the end of the frame.
  void Destroy();
  bool IsDoomed() const { return doomed || (parent && parent->IsDoomed()); }
  /// Takes this node out of its scene, so that it outlives scene loads.
  void KeepAcrossLoads();

  /// An inactive node and its children are not drawn, touched or updated, and their sequences stop.
  void SetActive(bool value);
  bool ActiveSelf() const { return active; }
  bool ActiveInHierarchy() const { return active && (!parent || parent->ActiveInHierarchy()); }

  // Components.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  template <class T>
  T& AddComponent() {
    return static_cast<T&>(AddComponent(std::make_unique<T>()));
  }
  Component& AddComponent(std::unique_ptr<Component> component);
  /// This node's component of that type, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent ? found : parent->GetInParents<T>();
  }
  /// Every component of that type in this subtree, active or not, in file order.
  template <class T>
  std::vector<Ref<T>> GetAllInChildren() const {
    std::vector<Ref<T>> found;
    for (Component* component : AllComponents()) {
      if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
    }
    return found;
  }
  std::vector<Component*> AllComponents() const;

  // Place. A row, column or grid overrides the placement of its children.
  const Placement& GetPlacement() const { return placement; }
  void SetPlacement(const Placement& value);
  /// The rectangle in the parent's space, before scale and rotation.
  Rect LocalRect() const;
  Rect LocalRect(Vec2 parentSize) const;
  Vec2 Size() const { return LocalRect().size; }
  /// Resizes about the pivot.
  void SetSize(Vec2 size);
  /// The pivot's place in the parent's space.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 position);
  /// The pivot's place on the canvas.
  Vec2 Position() const;
  void SetPosition(Vec2 position);
  /// The point that stays put in scaling and rotation, as a share of the size. The centre unless set.
  Vec2 Pivot() const { return pivot; }
  void SetPivot(Vec2 value) { Change(pivot, value); }
  Vec2 Scale() const { return scale; }
  void SetScale(Vec2 value) { Change(scale, value); }
  void SetScale(float value) { SetScale(Vec2(value)); }
  /// Degrees about x, y and z. Turns about x and y foreshorten, as a flipped card does.
  Vec3 Angles() const { return angles; }
  void SetAngles(Vec3 value) { Change(angles, value); }
  void SetAngle(float aboutZ) { SetAngles({angles.x, angles.y, aboutZ}); }
  Transform WorldTransform() const;
  Transform WorldTransform(const Transform& parentTransform, const Rect& localRect) const;
  /// The upright rectangle that the node covers on the canvas.
  Rect WorldRect() const { return WorldTransform().Bounds({{}, Size()}); }

  // Look.
  /// The opacity of the whole subtree.
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { Change(alpha, value); }
  /// A node with an order starts a canvas of its own: it is sorted among the others and is no longer clipped.
  std::optional<int> Order() const { return order; }
  void SetOrder(std::optional<int> value) { Change(order, value); }
  const Pose& GetPose() const { return pose; }
  Pose& EditPose();

  /// Children are cut off at this node's edges.
  bool clips = false;
  /// Touches stop here even though nothing handles them.
  bool blocksTouch = false;
  /// When false, touches pass through the whole subtree.
  bool touchable = true;

  /// For layout components: gives a child its rectangle.
  void PlaceByLayout(const Rect& rect) { laidOut = rect; }

  /// Counts the changes to anything that can be seen, so that unchanged frames are not drawn again.
  static unsigned long long Revision() { return revision; }
  static void NoteChange() { ++revision; }

 private:
  friend class Lifecycle;
  friend class SceneBuilder;

  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    NoteChange();
  }
  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();

  static inline unsigned long long revision = 1;

  std::string id;
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  std::shared_ptr<const Blueprint> blueprint;
  Placement placement;
  std::optional<Rect> laidOut;
  mutable unsigned long long arrangedRevision = 0;
  Vec2 pivot{0.5F}, scale{1};
  Vec3 angles{};
  float alpha = 1;
  std::optional<int> order;
  Pose pose;
  bool active = true, doomed = false;
};

}  // namespace engine
