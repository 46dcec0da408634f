#pragma once

#include <stdexcept>

#include "engine/scene/component.h"

namespace engine {

/// Finds what the names in a scene file refer to. "Nearest" means inside the node itself, else inside its
/// parent, and so on upwards. Each operation throws std::invalid_argument when it finds nothing.
class Binder {
 public:
  /// The nearest nodes with that id or path, in file order.
  static std::vector<Node*> FindAll(Node& from, std::string_view path);
  /// The same, where there must be just one.
  static Node& FindOne(Node& from, std::string_view path);
  template <class T>
  static T& FindComponent(Node& from, std::string_view path) {
    if (T* found = FindOne(from, path).Get<T>()) return *found;
    throw std::invalid_argument("the node \"" + std::string(path) + "\" is of another kind");
  }
  /// Turns one step of a scene action into a call.
  static Callback<> BindStep(Node& from, std::string_view step);

 private:
  static bool IsOfType(const Component& component, const ComponentType* type) {
    return component.type == type;
  }
  static std::vector<Component*> FindTargets(Node& from, std::string_view target);
};

}  // namespace engine
