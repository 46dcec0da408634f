#pragma once

#include <source_location>

#include "engine/loading/fields.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "engine/sequence/sequence.h"

namespace engine {

class Painter;
struct ComponentType;

/// A piece of behaviour on a node. When a scene loads, all its active components wake in file order, then are
/// enabled, then start. One on an inactive node does all three when the node is first activated.
class Component : public Object {
 public:
  Node& GetNode() const { return *node; }
  /// Shorthands for the node's operations.
  void SetActive(bool value) const { node->SetActive(value); }
  bool IsActive() const { return node->ActiveInHierarchy(); }

  /// Runs the sequence at once to its first wait. It stops when the node is deactivated or destroyed, and on
  /// an inactive node it does not start.
  SequenceHandle Run(Sequence sequence, std::source_location where = std::source_location::current());
  void StopAllSequences();

  /// Calls after `delay` seconds of game time. Unlike sequences, timers go on while the node is inactive.
  SequenceHandle Invoke(float delay, std::function<void()> call,
                        std::source_location where = std::source_location::current());
  SequenceHandle InvokeRepeating(float firstDelay, float interval, std::function<void()> call,
                                 std::source_location where = std::source_location::current());
  void CancelAllInvokes();

  /// Draws in the node's own space, beneath its children.
  virtual void Draw(Painter& /*painter*/) const {}
  /// Places the node's children inside `size`; asked again after any change.
  virtual void Arrange(Vec2 /*size*/) {}
  /// The size that the content wants, for a node whose own width or height is 0.
  virtual Vec2 NaturalSize() const { return {}; }

 protected:
  using Node = engine::Node;
  using Sequence = engine::Sequence;
  using SequenceHandle = engine::SequenceHandle;
  using Wait = engine::Wait;
  using SceneAction = engine::SceneAction;
  template <class T>
  using Ref = engine::Ref<T>;
  template <class T>
  using Field = engine::Field<T>;
  template <class T>
  using OptionalField = engine::OptionalField<T>;
  template <class T>
  using Fields = engine::Fields<T>;
  template <class T>
  using Setting = engine::Setting<T>;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  /// After every component that came with this one has started. Screens are hidden here.
  virtual void LateStart() {}
  /// Once a frame while active.
  virtual void Update() { updates = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Attribute;
  friend class Lifecycle;
  friend class engine::Node;
  friend class SceneBuilder;
  friend class Binder;

  Node* node = nullptr;
  const ComponentType* type = nullptr;
  std::vector<Attribute*> attributes;
  bool awake = false, enabled = false, updates = true, ranSequences = false;
};

}  // namespace engine
