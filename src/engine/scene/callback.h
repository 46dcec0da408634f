#pragma once

#include <functional>
#include <source_location>
#include <utility>

#include "engine/scene/ref.h"

namespace engine {

/// Logs the exception being handled as one that came from `where`.
void LogCurrentException(const std::source_location& where);

/// A function that names its owner: `{this, [this](int value) {...}}` or `{this, &Shop::OnAnswer}`.
/// Calling it does nothing when it is empty or its owner is gone; an exception inside it is logged, not
/// passed on.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}
  Callback(Owner owner, std::function<void(Args...)> function,
           std::source_location where = std::source_location::current())
      : owner(std::move(owner)), function(std::move(function)), where(where) {}
  template <class T, class Base, class... Parameters>
  Callback(T* object, void (Base::*method)(Parameters...),
           std::source_location where = std::source_location::current())
      : Callback(object, [object, method](Args... args) { (object->*method)(args...); }, where) {}

  explicit operator bool() const { return owner && function; }
  bool IsOwnedBy(const Object* object) const { return owner == object; }

  void operator()(Args... args) const {
    if (!*this) return;
    const Callback self = *this;  // The function may overwrite the variable that holds it.
    try {
      self.function(std::forward<Args>(args)...);
    } catch (...) {
      LogCurrentException(self.where);
    }
  }

 private:
  Owner owner;
  std::function<void(Args...)> function;
  std::source_location where;
};

}  // namespace engine
