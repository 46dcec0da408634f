#pragma once

#include <map>

#include "engine/loading/blueprint.h"

namespace engine {

/// A scene file with its includes, prefabs, styles and repeats written out.
struct ExpandedScene {
  Blueprint root;
  /// The <Color> elements met on the way.
  std::vector<Blueprint> colors;
};

/// Reads scene files. It touches no engine state, so it may run on any thread.
class SceneReader {
 public:
  /// `folder` holds the scene files; the definitions in its prefabs/ folder serve them all.
  explicit SceneReader(std::string folder);

  /// `file` is absolute, or relative to the folder.
  ExpandedScene Read(const std::string& file);

 private:
  Blueprint ReadFile(const std::string& file, bool shared);
  const Blueprint& Definition(std::string_view kind, const std::string& name, const Blueprint& user,
                              const SourceLine& where) const;
  void ApplyStyles(Blueprint& element) const;
  void ApplyPrefab(Blueprint& element) const;
  void ExpandRepeat(const Blueprint& repeat, std::vector<Blueprint>& siblings);
  void Expand(Blueprint element, std::vector<Blueprint>& siblings);

  std::string folder;
  std::map<std::string, Blueprint> definitions;
  std::vector<Blueprint> colors;
  int depth = 0;
};

}  // namespace engine
