/*
 * Holds the services in the order they were added and searches from the newest, so a later one
 * hides an earlier one of the same type. Find returns a bare pointer that shares no ownership.
 */
#include "engine/system/services.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> services;

}  // namespace

void Services::Add(const std::type_info& type, std::shared_ptr<void> service) {
  services.emplace_back(&type, std::move(service));
}

void* Services::Find(const std::type_info& type, bool required) {
  for (auto entry = services.rbegin(); entry != services.rend(); ++entry) {
    if (*entry->first == type) return entry->second.get();
  }
  if (required) throw std::logic_error(std::string("No service was provided for ") + type.name());
  return nullptr;
}

void Services::Clear() {
  while (!services.empty()) {
    // Moved out first, so the entry has left the list before this reference to the service is
    // dropped.
    const std::shared_ptr<void> leaving = std::move(services.back().second);
    services.pop_back();
  }
}

}  // namespace engine
