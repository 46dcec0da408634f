/*
 * Keeps the entries in a vector searched from the front, which preserves the order of first
 * setting and makes each lookup linear.
 */
#include "backend/documents/network_value.h"

namespace Networking {

NetworkMap::NetworkMap(std::initializer_list<Entry> entries) {
  for (const auto& [key, value] : entries) Set(key, value);
}

const NetworkValue* NetworkMap::Find(std::string_view key) const {
  for (const auto& [name, value] : _entries) {
    // The pointer is valid only until Set adds a key, which may move the entries.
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
