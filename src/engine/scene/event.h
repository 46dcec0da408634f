#pragma once

#include <vector>

#include "engine/scene/callback.h"

namespace engine {

/// Calls its listeners in subscription order. A listener may subscribe, unsubscribe or raise during a raise:
/// one that joins is first called by the next raise, one that leaves is not called again.
template <class... Args>
class Event {
 public:
  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() { Clear(); }

  /// An empty callback is ignored.
  void Subscribe(Callback<Args...> listener) {
    std::erase_if(listeners, [](const auto& known) { return !*known; });
    if (listener) listeners.push_back(std::make_shared<Callback<Args...>>(std::move(listener)));
  }
  void Subscribe(Owner owner, std::function<void(Args...)> listener,
                 std::source_location where = std::source_location::current()) {
    Subscribe({std::move(owner), std::move(listener), where});
  }
  template <class T, class Base, class... Parameters>
  void Subscribe(T* object, void (Base::*method)(Parameters...),
                 std::source_location where = std::source_location::current()) {
    Subscribe({object, method, where});
  }

  /// Removes every listener of that owner.
  void Unsubscribe(const Object* owner) {
    for (const auto& listener : listeners) {
      if (listener->IsOwnedBy(owner)) *listener = nullptr;
    }
  }
  void Clear() {
    for (const auto& listener : std::exchange(listeners, {})) *listener = nullptr;
  }
  bool HasListeners() const {
    for (const auto& listener : listeners) {
      if (*listener) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    const auto snapshot = listeners;
    for (const auto& listener : snapshot) (*listener)(args...);
  }

 private:
  std::vector<std::shared_ptr<Callback<Args...>>> listeners;
};

}  // namespace engine
