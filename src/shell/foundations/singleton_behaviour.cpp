/*
 * Turns a type into a readable node id by demangling its name and writing dots for the scope
 * marks.
 */
#include "shell/foundations/singleton_behaviour.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Quorin {

std::string SingletonNodeId(const std::type_info& type) {
  // The demangled text comes from malloc, hence std::free; when it is null, the raw type name
  // serves.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = readable ? readable.get() : type.name();
  for (std::size_t at = name.find("::"); at != std::string::npos; at = name.find("::"))
    name.replace(at, 2, ".");
  return "(singleton) " + name;
}

}  // namespace Quorin
