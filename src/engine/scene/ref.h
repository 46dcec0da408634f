#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace engine {

/// Anything that can be referred to by a Ref, or own a subscription or callback. A plain Object works as a
/// scope: what names it as owner ends when it does.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

 protected:
  /// Turns every Ref to this object false.
  void Expire() { *alive = false; }

 private:
  template <class T>
  friend class Ref;

  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowDeadReference(const std::type_info& pointerType);

/// A checked weak reference: it tests false once its target is destroyed, and using it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : target(object), alive(object ? static_cast<const Object*>(object)->alive : nullptr) {}
  Ref(T& object) : Ref(&object) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : target(other.Get()), alive(other.alive) {}

  /// The target, or null when there is none any more.
  T* Get() const { return alive && *alive ? target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Get()) ThrowDeadReference(typeid(T*));
    return target;
  }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  friend class Ref;

  T* target = nullptr;
  std::shared_ptr<const bool> alive;
};

/// The object with which a subscription, timer or callback dies.
using Owner = Ref<const Object>;

}  // namespace engine
