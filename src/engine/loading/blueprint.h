#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// A line of a scene file.
struct SourceLine {
  std::shared_ptr<const std::string> file;
  int line = 0;
};

/// A mistake in a scene file. Its text starts with the file and line.
class LoadError : public std::runtime_error {
 public:
  LoadError(const SourceLine& where, const std::string& message);
};

/// One element of a scene file, from which a node is built.
struct Blueprint {
  struct Value {
    std::string name, text;
    SourceLine where;
  };

  std::string tag;
  SourceLine where;
  std::vector<Value> values;
  std::vector<Blueprint> children;

  const Value* Find(std::string_view name) const;
  std::string TextOf(std::string_view name, std::string_view fallback = {}) const;
  /// The attribute's text; a LoadError when it is missing.
  const std::string& Required(std::string_view name) const;
  /// Removes the attribute and returns its text, or "" when it is missing.
  std::string Take(std::string_view name);
};

/// Reads one XML file as it stands. `name` is how messages call it.
Blueprint ReadBlueprint(const std::string& path, const std::string& name);

/// Puts `value` for the variable in every {…} of the element and its descendants. Braces that then hold only
/// arithmetic (+ - * / % and brackets; whole numbers divide to whole numbers) are worked out.
void Substitute(Blueprint& element, std::string_view variable, std::string_view value);

}  // namespace engine
