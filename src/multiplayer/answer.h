#pragma once

#include <memory>
#include <optional>

#include "engine/scene/callback.h"
#include "engine/sequence/sequence.h"

/// One answer of a service that a sequence waits for: `Answer<R> a; svc.Ask(a.To(this)); co_await
/// a.Arrival();` The answer comes once, in a later frame, and its owner's death drops it (and with it the
/// waiting sequence).
template <class T>
class Answer {
 public:
  engine::Callback<const T&> To(engine::Owner owner) {
    return {std::move(owner), [slot = slot](const T& value) { *slot = value; }};
  }
  engine::Sequence Arrival() const {
    return engine::WaitUntil([slot = slot] { return slot->has_value(); });
  }
  const T& operator*() const { return **slot; }
  const T* operator->() const { return &**slot; }

 private:
  std::shared_ptr<std::optional<T>> slot = std::make_shared<std::optional<T>>();
};
