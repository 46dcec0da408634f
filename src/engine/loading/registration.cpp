/*
 * Holds the tables through which scene files reach components and verbs by name: Registration and
 * Verb objects add entries when constructed, and Find returns null for an unknown name.
 */
#include "engine/loading/registration.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

namespace engine {
namespace {

template <class T>
std::map<std::string, T, std::less<>>& Table() {
  // The table is made on first use, because static registrations in other .cpp files may run
  // before this file's own statics are initialized.
  static std::map<std::string, T, std::less<>> table;
  return table;
}

}  // namespace

void ComponentType::Add(ComponentType type) {
  // The name is copied first, since `type` may be moved from by the time the error is built.
  const std::string name = type.name;
  if (!Table<ComponentType>().emplace(name, std::move(type)).second) {
    throw std::logic_error("Two components are registered as " + name);
  }
}

const ComponentType* ComponentType::Find(std::string_view name) {
  const auto found = Table<ComponentType>().find(name);
  return found == Table<ComponentType>().end() ? nullptr : &found->second;
}

std::vector<std::string_view> SplitArguments(std::string_view arguments, size_t count) {
  auto texts = Split(arguments, ",");
  if (texts.size() != count) throw std::invalid_argument(fmt::format("it takes {} argument(s)", count));
  return texts;
}

Verb::Verb(const char* name, Bind bind) { Table<Bind>().emplace(name, bind); }

Verb::Bind Verb::Find(std::string_view name) {
  const auto found = Table<Bind>().find(name);
  return found == Table<Bind>().end() ? nullptr : found->second;
}

}  // namespace engine
