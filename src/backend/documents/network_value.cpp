#include "backend/documents/network_value.h"

namespace Networking {

const NetworkValue* NetworkMap::Find(std::string_view key) const {
  for (const auto& [name, value] : _entries) {
    if (name == key) return &value;
  }
  return nullptr;
}

void NetworkMap::Set(std::string_view key, NetworkValue value) {
  for (auto& [name, stored] : _entries) {
    if (name == key) {
      stored = std::move(value);
      return;
    }
  }
  _entries.emplace_back(key, std::move(value));
}

}  // namespace Networking
