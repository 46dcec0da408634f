/*
 * Turns an expanded blueprint into live nodes in two passes. Fill creates the nodes and components
 * and writes the attribute texts into them; Bind then walks the finished tree and binds each
 * attribute the components declared. The passes cannot be swapped or mixed, because Bind empties
 * the attribute lists in which SetComponentAttribute looks names up. A bad value leaves either
 * pass as a LoadError with its place in the scene file.
 */
#include "engine/loading/scene_builder.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/loading/placement_attributes.h"
#include "engine/loading/registration.h"

namespace engine {
namespace {

/// Runs the step, and reports a bad value with the place and the name of the attribute.
template <class Step>
void Checked(const SourceLine& where, std::string_view name, Step step) {
  try {
    step();
  } catch (const std::invalid_argument& mistake) {
    throw LoadError(where, fmt::format("{}: {}", name, mistake.what()));
  }
}

}  // namespace

Node& SceneBuilder::Build(const std::shared_ptr<const Blueprint>& blueprint, Node& parent) {
  Node& node = parent.AddChild();
  try {
    Fill(node, blueprint);
    Bind(node);
  } catch (...) {
    // The node already hangs under the parent, so without this a half-built tree would stay there
    // after the error.
    node.Detach();
    throw;
  }
  return node;
}

void SceneBuilder::Fill(Node& node, const std::shared_ptr<const Blueprint>& blueprint) {
  node.blueprint = blueprint;
  if (blueprint->tag != "Node") AddComponent(node, blueprint->tag, blueprint->where);
  if (const Blueprint::Value* more = blueprint->Find("with")) {
    for (const std::string_view typeName : Split(more->text)) AddComponent(node, typeName, more->where);
  }
  PlacementAttributes placement;
  for (const Blueprint::Value& value : blueprint->values) {
    Checked(value.where, value.name, [&] {
      // The first taker wins: placement, then the node, then the components. A component attribute
      // named "alpha" therefore gets no value from here.
      if (value.name == "with" || placement.Take(value.name, value.text) || SetNodeAttribute(node, value))
        return;
      if (SetComponentAttribute(node, value)) return;
      throw LoadError(value.where,
                      fmt::format("unknown attribute \"{}\" on <{}>", value.name, blueprint->tag));
    });
  }
  // Without a size of its own, an element with a picture takes the natural size of its first
  // component: the tag's own, or the first in "with" on a plain <Node>. This runs after the loop,
  // when the components have their values.
  const bool sizedByPicture = !placement.HasSize() && blueprint->Find("picture") && !node.components.empty();
  node.placement = placement.Resolve(sizedByPicture ? node.components.front()->NaturalSize() : Vec2());
  // The child pointer shares ownership of the whole blueprint, so one node that holds it keeps the
  // entire tree alive.
  for (const Blueprint& child : blueprint->children) Fill(node.AddChild(), {blueprint, &child});
}

void SceneBuilder::AddComponent(Node& node, std::string_view typeName, const SourceLine& where) {
  const ComponentType* type = ComponentType::Find(typeName);
  if (!type) throw LoadError(where, fmt::format("unknown component \"{}\"", typeName));
  node.Attach(type->create()).type = type;
}

bool SceneBuilder::SetNodeAttribute(Node& node, const Blueprint::Value& value) {
  const auto read = [&](std::string_view name, auto& field) {
    if (value.name == name) ParseValue(value.text, field);
    return value.name == name;
  };
  return read("id", node.id) || read("active", node.active) || read("pivot", node.pivot) ||
         read("scale", node.scale) || read("angle", node.angles.z) || read("alpha", node.alpha) ||
         read("order", node.order) || read("clip", node.clips) || read("block", node.blocksTouch) ||
         read("touchable", node.touchable);
}

bool SceneBuilder::SetComponentAttribute(Node& node, const Blueprint::Value& value) {
  // Components are tried in the order they were attached, and only the first that declares the
  // name takes the text.
  for (const auto& component : node.components) {
    const auto attribute = std::ranges::find(component->attributes, value.name, &Attribute::Name);
    if (attribute == component->attributes.end()) continue;
    (*attribute)->Assign(value.text);
    return true;
  }
  return false;
}

void SceneBuilder::Bind(Node& node) {
  for (const auto& component : node.components) {
    for (Attribute* attribute : std::exchange(component->attributes, {})) {
      // Attributes that the scene leaves out are bound too; an error in one of those points at the
      // element itself.
      const Blueprint::Value* given = node.blueprint->Find(attribute->Name());
      Checked(given ? given->where : node.blueprint->where, attribute->Name(),
              [&] { attribute->Bind(node); });
    }
  }
  for (const auto& child : node.children) Bind(*child);
}

}  // namespace engine
