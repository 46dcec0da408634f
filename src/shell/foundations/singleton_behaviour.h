#pragma once

#include <mutex>
#include <typeinfo>

#include "engine/loading/scenes.h"
#include "engine/scene/component.h"

namespace Quorin {

/// The id of the node that is made for a missing singleton, such as "(singleton) Networking.NetworkManager".
std::string SingletonNodeId(const std::type_info& type);

/// The base of a component that exists once and outlives scene loads: `T::Instance->...` finds it in the
/// scenes, or creates it.
template <class T>
class SingletonBehaviour : public engine::Component {
 public:
  struct Accessor {
    T* operator->() const { return &FindOrCreate(); }
    T& operator*() const { return FindOrCreate(); }
  };

  static constexpr Accessor Instance{};

 private:
  static T& FindOrCreate() {
    const std::scoped_lock lock(_lock);
    if (_instance) return *_instance;
    auto found = engine::Scenes::FindAll<T>();
    std::erase_if(found, [](const engine::Ref<T>& candidate) { return !candidate->IsActive(); });
    if (found.empty()) {
      // It is recorded before it wakes, so that it can reach itself through `Instance`.
      engine::Node& node = engine::Scenes::Root().AddChild(SingletonNodeId(typeid(T)));
      auto created = std::make_unique<T>();
      _instance = *created;
      node.AddComponent(std::move(created));
    } else {
      _instance = found.front();
    }
    if (found.size() <= 1) _instance->GetNode().KeepAcrossLoads();
    return *_instance;
  }

  static inline engine::Ref<T> _instance;
  static inline std::recursive_mutex _lock;
};

}  // namespace Quorin
