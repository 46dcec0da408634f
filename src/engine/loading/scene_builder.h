#pragma once

#include "engine/loading/blueprint.h"

namespace engine {

class Component;
class Node;

/// Builds nodes from blueprints.
class SceneBuilder {
 public:
  /// Adds the blueprint's tree under `parent`, with every field bound and nothing awake yet. At a mistake it
  /// throws a LoadError and leaves nothing behind.
  static Node& Build(const std::shared_ptr<const Blueprint>& blueprint, Node& parent);

 private:
  static void Fill(Node& node, const std::shared_ptr<const Blueprint>& blueprint);
  static void AddComponent(Node& node, std::string_view typeName, const SourceLine& where);
  static bool SetNodeAttribute(Node& node, const Blueprint::Value& value);
  static bool SetComponentAttribute(Node& node, const Blueprint::Value& value);
  static void Bind(Node& node);
};

}  // namespace engine
