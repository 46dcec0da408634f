/*
 * Builds the error for a dead Ref, with a readable type name.
 */
#include "engine/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace engine {

void ThrowDeadReference(const std::type_info& pointerType) {
  // The demangled name is malloc memory, hence free; on failure it is null.
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
  throw std::logic_error(std::string("Used an empty or destroyed reference (") +
                         (name ? name.get() : pointerType.name()) + ")");
}

}  // namespace engine
