/*
 * Opens the first library that loads and looks up its functions. The error text keeps the first
 * failure alone, and once set it makes Usable false even if later lookups succeed.
 */
#include "engine/system/shared_library.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names) {
  std::string tried;
  for (const char* name : names) {
    handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (handle) return;
    if (tried.empty()) tried = dlerror();
  }
  error = tried.empty() ? "no library was named" : tried;
}

void* SharedLibrary::Symbol(const char* name) {
  if (!handle) return nullptr;
  void* found = dlsym(handle, name);
  if (!found && error.empty()) error = std::string("the library lacks ") + name;
  return found;
}

}  // namespace engine
