#pragma once

namespace engine {

class Component;
class Node;

/// Wakes, enables, starts, updates, disables and destroys components. Only the engine calls it.
class Lifecycle {
 public:
  /// Brings the subtree's components in line with whether their nodes are active.
  static void Refresh(Node& node);
  static void UpdateAll();
  static void DestroyLater(Node& node);
  /// Frees the nodes that were destroyed during the frame.
  static void FinishDestroying();

 private:
  static void Call(Component& component, void (Component::*step)(), const char* stepName);
  static void Disable(Component& component);
  static void StartWoken();
  static void Expire(Node& node);
};

}  // namespace engine
