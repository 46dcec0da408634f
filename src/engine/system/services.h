#pragma once

#include <memory>
#include <typeinfo>

namespace engine {

/// The outside services of the running game, each under its interface. The program provides them before the
/// first scene; they are destroyed after the last one, newest first.
class Services {
 public:
  /// A later one replaces an earlier one for those who ask afterwards.
  template <class Interface>
  static Interface& Provide(std::shared_ptr<Interface> service) {
    Add(typeid(Interface), service);
    return *service;
  }
  /// Throws when nobody provided it.
  template <class Interface>
  static Interface& Get() {
    return *static_cast<Interface*>(Find(typeid(Interface), true));
  }
  template <class Interface>
  static Interface* TryGet() {
    return static_cast<Interface*>(Find(typeid(Interface), false));
  }

 private:
  friend class Runtime;

  static void Add(const std::type_info& type, std::shared_ptr<void> service);
  static void* Find(const std::type_info& type, bool required);
  static void Clear();
};

}  // namespace engine
