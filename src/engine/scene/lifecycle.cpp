#include "engine/scene/lifecycle.h"

#include "engine/loading/registration.h"
#include "engine/scene/component.h"
#include "engine/sequence/scheduler.h"
#include "engine/system/log.h"

namespace engine {
namespace {

std::vector<Ref<Component>> woken;
std::vector<Ref<Component>> updated;
std::vector<Ref<Node>> doomedNodes;
int refreshDepth = 0;

bool ShouldRun(const Component& component) { return component.IsActive() && !component.GetNode().IsDoomed(); }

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
  if (std::exchange(component.enabled, false)) Call(component, &Component::OnDisable, "OnDisable");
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
    Call(*component, &Component::OnEnable, "OnEnable");
  }
  if (--refreshDepth == 0) StartWoken();
}

void Lifecycle::StartWoken() {
  const std::vector<Ref<Component>> starting = std::exchange(woken, {});
  for (const auto& component : starting) {
    if (component->node->IsDoomed()) continue;
    updated.push_back(component);
    Call(*component, &Component::Start, "Start");
  }
  for (const auto& component : starting) {
    if (!component->node->IsDoomed()) Call(*component, &Component::LateStart, "LateStart");
  }
}

void Lifecycle::UpdateAll() {
  for (size_t i = 0, count = updated.size(); i < count; ++i) {
    Component* component = updated[i].Get();
    if (component && component->enabled) Call(*component, &Component::Update, "Update");
  }
  std::erase_if(updated, [](const Ref<Component>& component) { return !component || !component->updates; });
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
      const std::unique_ptr<Node> leaving = node->Detach();
      Expire(*leaving);
      Scheduler::DropOrphans();
    }
  }
}

}  // namespace engine
