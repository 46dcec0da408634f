#include "engine/scene/lifecycle.h"

#include <map>
#include <unordered_map>

#include "engine/loading/registration.h"
#include "engine/scene/component.h"
#include "engine/sequence/scheduler.h"
#include "engine/system/log.h"

namespace engine {
namespace {

std::vector<Ref<Component>> woken;
/// Components update in the order in which they started. Most of them sit on hidden screens, so only the
/// enabled ones are kept in `updating`, and a frame costs nothing for the rest.
std::uint64_t startCount = 0;
struct Started {
  Ref<Component> component;
  std::uint64_t order;
};
std::unordered_map<const Component*, Started> started;
std::map<std::uint64_t, Ref<Component>> updating;
std::vector<Ref<Node>> doomedNodes;
int refreshDepth = 0;

bool ShouldRun(const Component& component) { return component.IsActive() && !component.GetNode().IsDoomed(); }

/// The place of a started component among the updates; none before it has started.
const Started* StartOf(const Component& component) {
  const auto found = started.find(&component);
  if (found == started.end()) return nullptr;
  // Another component may have come to live where a destroyed one was.
  if (found->second.component.Get() == &component) return &found->second;
  started.erase(found);
  return nullptr;
}

}  // namespace

void Lifecycle::Call(Component& component, void (Component::*step)(), const char* stepName) {
  try {
    (component.*step)();
  } catch (...) {
    const std::string type = component.type ? component.type->name : "Component";
    Log::CurrentException(type + "::" + stepName + " of " + component.node->Path());
  }
}

void Lifecycle::Disable(Component& component) {
  component.StopAllSequences();
  if (!std::exchange(component.enabled, false)) return;
  if (const Started* start = StartOf(component)) updating.erase(start->order);
  Call(component, &Component::OnDisable, "OnDisable");
}

void Lifecycle::Refresh(Node& node) {
  const std::vector<Component*> components = node.AllComponents();
  ++refreshDepth;
  for (Component* component : components) {
    if (!component->IsActive()) {
      Disable(*component);
    } else if (!component->awake && ShouldRun(*component)) {
      component->awake = true;
      woken.emplace_back(component);
      Call(*component, &Component::Awake, "Awake");
    }
  }
  for (Component* component : components) {
    if (component->enabled || !ShouldRun(*component)) continue;
    component->enabled = true;
    if (const Started* start = StartOf(*component); start && component->updates)
      updating.emplace(start->order, component);
    Call(*component, &Component::OnEnable, "OnEnable");
  }
  if (--refreshDepth == 0) StartWoken();
}

void Lifecycle::StartWoken() {
  const std::vector<Ref<Component>> starting = std::exchange(woken, {});
  for (const auto& component : starting) {
    if (component->node->IsDoomed()) continue;
    const std::uint64_t order = ++startCount;
    started[component.Get()] = {component, order};
    if (component->enabled) updating.emplace(order, component);
    Call(*component, &Component::Start, "Start");
  }
  for (const auto& component : starting) {
    if (!component->node->IsDoomed()) Call(*component, &Component::LateStart, "LateStart");
  }
}

void Lifecycle::UpdateAll() {
  // Updates may enable, disable and start others: those that started before this frame's updates began, and
  // are enabled when their turn comes, update.
  const std::uint64_t last = startCount;
  for (auto next = updating.begin(); next != updating.end() && next->first <= last;) {
    const std::uint64_t order = next->first;
    const Ref<Component> component = next->second;
    if (component && component->enabled) Call(*component, &Component::Update, "Update");
    if (!component || !component->updates) updating.erase(order);
    next = updating.upper_bound(order);
  }
}

void Lifecycle::DestroyLater(Node& node) { doomedNodes.emplace_back(node); }

void Lifecycle::Expire(Node& node) {
  node.Expire();
  for (const auto& component : node.components) component->Expire();
  for (const auto& child : node.children) Expire(*child);
}

void Lifecycle::FinishDestroying() {
  while (!doomedNodes.empty()) {
    for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
      if (!node) continue;
      const std::vector<Component*> components = node->AllComponents();
      for (Component* component : components) Disable(*component);
      for (Component* component : components) {
        if (component->awake) Call(*component, &Component::OnDestroy, "OnDestroy");
      }
      for (Component* component : components) started.erase(component);
      const std::unique_ptr<Node> leaving = node->Detach();
      Expire(*leaving);
      Scheduler::DropOrphans();
    }
  }
}

}  // namespace engine
