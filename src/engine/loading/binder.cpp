/*
 * Resolves the ids, paths, component names and action steps written in scene files, throwing
 * std::invalid_argument when a name leads nowhere. Nearest climbs from a node through its
 * ancestors and stops at the first level with a match; FindAll and FindTargets build on it.
 * BindStep cuts a step into name and arguments, tries the verbs, then looks for an action on the
 * components FindTargets returns.
 */
#include "engine/loading/binder.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/loading/registration.h"

namespace engine {
namespace {

template <class Test>
void Collect(Node& node, const Node* skipped, const Test& test, std::vector<Node*>& found) {
  if (&node == skipped) return;
  if (test(node)) found.push_back(&node);
  for (const auto& child : node.Children()) Collect(*child, skipped, test, found);
}

/// The search ends at the node's scene: other scenes, and the nodes kept from them, come and go.
template <class Test>
std::vector<Node*> Nearest(Node& from, const Test& test) {
  std::vector<Node*> found;
  const Node* searched = nullptr;
  for (Node* scope = &from; scope->Parent() && found.empty(); scope = scope->Parent()) {
    // Each climb skips the subtree searched one level below, so no node is tested twice.
    Collect(*scope, std::exchange(searched, scope), test, found);
  }
  return found;
}

auto HasId(std::string_view id) {
  return [id](const Node& node) { return node.Id() == id; };
}

const Verb kActivate("activate", [](Node& from, std::string_view id) -> std::function<void()> {
  // The node is looked up at binding, so a bad id fails then and not when the call is made.
  return [node = Ref<Node>(Binder::FindOne(from, id))] { node->SetActive(true); };
});
const Verb kDeactivate("deactivate", [](Node& from, std::string_view id) -> std::function<void()> {
  return [node = Ref<Node>(Binder::FindOne(from, id))] { node->SetActive(false); };
});

}  // namespace

std::vector<Node*> Binder::FindAll(Node& from, std::string_view path) {
  if (path == ".") return {&from};
  const auto ids = Split(path, "/");
  std::vector<Node*> found;
  // Only the first id climbs. For "header/coins" the nearest headers are fixed first, and if none
  // of them holds "coins" the search fails, even with another header further out.
  for (size_t depth = 0; depth < ids.size(); ++depth) {
    if (depth == 0) found = Nearest(from, HasId(ids[0]));
    for (Node* scope : depth == 0 ? std::vector<Node*>() : std::exchange(found, {})) {
      Collect(*scope, nullptr, HasId(ids[depth]), found);
    }
  }
  if (found.empty()) throw std::invalid_argument(fmt::format("no node has the id \"{}\"", path));
  return found;
}

Node& Binder::FindOne(Node& from, std::string_view path) {
  const std::vector<Node*> found = FindAll(from, path);
  if (found.size() > 1) {
    throw std::invalid_argument(
        fmt::format("\"{}\" could be {} or {}", path, found[0]->Path(), found[1]->Path()));
  }
  return *found.front();
}

std::vector<Component*> Binder::FindTargets(Node& from, std::string_view target) {
  std::vector<Component*> targets;
  if (target.starts_with('#')) {
    for (const auto& component : FindOne(from, target.substr(1)).Components())
      targets.push_back(component.get());
    return targets;
  }
  const ComponentType* type = ComponentType::Find(target);
  if (!type) throw std::invalid_argument(fmt::format("unknown component \"{}\"", target));
  // The test gathers the components itself; returning true after the first hit only ends the
  // climb, once the whole level has been walked.
  Nearest(from, [&](const Node& node) {
    for (const auto& component : node.Components()) {
      if (IsOfType(*component, type)) targets.push_back(component.get());
    }
    return !targets.empty();
  });
  if (targets.empty()) throw std::invalid_argument(fmt::format("the scene holds no {}", target));
  // Collect visits a parent before its children, so a component on an ancestor of `from` comes
  // first and wins over others below it.
  if (targets.size() > 1 && !from.IsInside(targets.front()->GetNode())) {
    throw std::invalid_argument(fmt::format("several {} are equally near; name one by #id", target));
  }
  return {targets.front()};
}

Callback<> Binder::BindStep(Node& from, std::string_view step) {
  const size_t bracket = std::min(step.find('('), step.size());
  if (bracket < step.size() && !step.ends_with(')')) throw std::invalid_argument("a bracket is not closed");
  const std::string_view name = step.substr(0, bracket);
  // In "Shop.OpenPanel(1)" the bracket is at index 14 of 17 characters, so the argument is the one
  // character at 15, "1".
  const std::string_view arguments =
      bracket < step.size() ? step.substr(bracket + 1, step.size() - bracket - 2) : "";
  if (const Verb::Bind verb = Verb::Find(name)) return {&from, verb(from, arguments)};

  if (const size_t dot = name.rfind('.'); dot != std::string_view::npos) {
    // With "#id" the targets are all components of that node, and the first that knows the action
    // takes it.
    for (Component* target : FindTargets(from, name.substr(0, dot))) {
      if (!target->type) continue;
      const auto action = std::ranges::find(target->type->actions, name.substr(dot + 1), &ActionType::name);
      if (action != target->type->actions.end()) return {target, action->bind(*target, arguments)};
    }
  }
  throw std::invalid_argument(fmt::format("unknown action \"{}\"", name));
}

}  // namespace engine
