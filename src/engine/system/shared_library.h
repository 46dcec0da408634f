#pragma once

#include <initializer_list>
#include <string>

namespace engine {

/// A system library opened when it is first needed rather than as the game starts: the sound and network
/// libraries bring dozens of others along, and loading them all would delay the first frame. A library once
/// opened stays for the whole run, because some start threads of their own that must never lose their code.
class SharedLibrary {
 public:
  /// Tries the names in turn.
  explicit SharedLibrary(std::initializer_list<const char*> names);
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  /// Points `function` at the library's function of that name, or at nothing.
  template <class Function>
  void Bind(Function*& function, const char* name) {
    function = reinterpret_cast<Function*>(Symbol(name));
  }

  /// True when the library opened and every function asked for was found.
  bool Usable() const { return error.empty(); }
  /// Why it is not usable.
  const std::string& Error() const { return error; }

 private:
  void* Symbol(const char* name);

  void* handle = nullptr;
  std::string error;
};

}  // namespace engine
