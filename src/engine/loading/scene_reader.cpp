/*
 * Reads scene files and rewrites them into one plain tree without includes, prefabs, styles,
 * repeats or conditions. ReadFile moves the definitions and colours at the top of a file into the
 * reader's own tables, and Expand then works through the remaining elements, appending zero or
 * more results to the list it is given. The tables grow while included files are read, so a
 * definition is looked up only when an element needs it. A depth counter shared by all the
 * recursion stops endless nesting.
 */
#include "engine/loading/scene_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/loading/values.h"
#include "engine/system/files.h"

namespace engine {
namespace {

// Deeper than any honest scene, so reaching it means that something contains itself.
constexpr int kMaxDepth = 80;

// An empty scope stands for the shared prefabs folder and an empty tag for any element. A shared
// style "big" without a tag gets the key " Style  big", with a space for each empty part.
std::string DefinitionKey(std::string_view scope, std::string_view kind, std::string_view tag,
                          std::string_view name) {
  return fmt::format("{} {} {} {}", scope, kind, tag, name);
}

/// Gives the element the definition's attributes that it does not set itself.
void Inherit(Blueprint& element, const Blueprint& definition) {
  for (const Blueprint::Value& value : definition.values) {
    if (!element.Find(value.name)) element.values.push_back(value);
  }
}

/// Moves `content` to where the prefab has its <Slot/>; tells whether it has one.
bool FillSlot(std::vector<Blueprint>& elements, std::vector<Blueprint>& content) {
  for (auto element = elements.begin(); element != elements.end(); ++element) {
    if (element->tag == "Slot") {
      // The insertion invalidates the loop's iterators, so the search must end here. Only the
      // first slot in depth-first order is filled.
      elements.insert(elements.erase(element), std::move_iterator(content.begin()),
                      std::move_iterator(content.end()));
      return true;
    }
    if (FillSlot(element->children, content)) return true;
  }
  return false;
}

/// Takes the "if" and "unless" attributes off the element, and tells whether they let it exist.
bool PassesConditions(Blueprint& element) {
  const auto holds = [](const std::string& text) { return !text.empty() && text != "false" && text != "0"; };
  // Find comes first because a missing "if" lets the element exist while an empty one does not.
  // Both if="" and if="0" drop it.
  const bool wanted = !element.Find("if") || holds(element.Take("if"));
  return wanted && !holds(element.Take("unless"));
}

int WholeNumber(const Blueprint& element, const std::string& text) {
  try {
    return Parse<int>(text);
  } catch (const std::invalid_argument& mistake) {
    throw LoadError(element.where, mistake.what());
  }
}

}  // namespace

SceneReader::SceneReader(std::string sceneFolder) : folder(std::move(sceneFolder)) {
  for (const std::string& file : Files::List(folder + "/prefabs")) ReadFile("prefabs/" + file, true);
}

ExpandedScene SceneReader::Read(const std::string& file) {
  Blueprint scene = ReadFile(file, false);
  ExpandedScene result{{"Node", scene.where}};
  Expand(std::move(scene), result.root.children);
  // Copied last, because files included during the expansion add their colours too.
  result.colors = colors;
  return result;
}

Blueprint SceneReader::ReadFile(const std::string& file, bool shared) {
  Blueprint root = ReadBlueprint(file.starts_with('/') ? file : folder + "/" + file, file);
  // Only direct children of the root can be definitions or colours. They are all stored before
  // anything is expanded, so an element may use a style written further down.
  for (Blueprint& child : std::exchange(root.children, {})) {
    if (child.tag == "Color") {
      colors.push_back(std::move(child));
    } else if (child.tag == "Prefab" || child.tag == "Style") {
      const SourceLine where = child.where;
      const std::string name = child.Required("name");
      // The name comes off so that elements which inherit from the definition do not receive it as
      // an attribute.
      child.Take("name");
      const std::string key = DefinitionKey(shared ? "" : file, child.tag, child.Take("for"), name);
      const auto [known, added] = definitions.try_emplace(key, std::move(child));
      // A file included twice brings the same definitions again. The same file and line mark such
      // a repeat, and the stored definition stays; any other match is a clash.
      if (!added && (*known->second.where.file != file || known->second.where.line != where.line)) {
        throw LoadError(where, fmt::format("\"{}\" is defined twice", name));
      }
    } else {
      root.children.push_back(std::move(child));
    }
  }
  return root;
}

const Blueprint& SceneReader::Definition(std::string_view kind, const std::string& name,
                                         const Blueprint& user, const SourceLine& where) const {
  // The search goes from narrow to wide: the file that names the definition, then the shared ones,
  // and in each the element's own tag before the untagged entry. A file's private definitions are
  // thus hidden from the files that include it.
  for (const std::string& scope : {*where.file, std::string()}) {
    for (const std::string& tag : {user.tag, std::string()}) {
      const auto found = definitions.find(DefinitionKey(scope, kind, tag, name));
      if (found != definitions.end()) return found->second;
    }
  }
  throw LoadError(
      where, fmt::format("unknown {} \"{}\" for <{}>", kind == "Style" ? "style" : "prefab", name, user.tag));
}

void SceneReader::ApplyStyles(Blueprint& element) const {
  // A style may carry a "style" attribute itself. The element inherits it once its own has been
  // taken off, and the next round resolves it.
  for (int round = 0; element.Find("style"); ++round) {
    const SourceLine where = element.Find("style")->where;
    if (round == kMaxDepth) throw LoadError(where, "a style is based on itself");
    auto names = Parse<std::vector<std::string>>(element.Take("style"));
    std::ranges::reverse(names);  // Of several styles, the last one wins.
    // Inherit only fills gaps, so the style applied first wins. With style="small red" the
    // reversed order applies "red" first, and its values beat those of "small".
    for (const std::string& name : names) Inherit(element, Definition("Style", name, element, where));
  }
}

void SceneReader::ApplyPrefab(Blueprint& element) const {
  const SourceLine where = element.Find("prefab")->where;
  const std::string name = element.Take("prefab");
  // This must be a copy, since the substitutions below write into it and the stored definition
  // serves other elements.
  Blueprint prefab = Definition("Prefab", name, element, where);
  for (size_t i = 0; i < prefab.children.size(); ++i) {
    const Blueprint parameter = prefab.children[i].tag == "Param" ? prefab.children[i] : Blueprint();
    if (parameter.tag.empty()) continue;
    const std::string& variable = parameter.Required("name");
    if (!element.Find(variable) && !parameter.Find("default")) {
      throw LoadError(where, fmt::format("the prefab \"{}\" needs \"{}\"", name, variable));
    }
    // The value replaces the variable in later parameters as well, so their defaults can build on
    // it: with width="10", a later default="{width / 2}" becomes "5". Take removes the argument
    // from the element, where it would otherwise count as an unknown attribute.
    Substitute(prefab, variable,
               element.Find(variable) ? element.Take(variable) : parameter.TextOf("default"));
  }
  std::erase_if(prefab.children, [](const Blueprint& child) { return child.tag == "Param"; });
  // Without a slot, the element's own children follow those of the prefab.
  if (!FillSlot(prefab.children, element.children)) {
    std::ranges::move(element.children, std::back_inserter(prefab.children));
  }
  element.children = std::move(prefab.children);
  Inherit(element, prefab);
}

void SceneReader::ExpandRepeat(const Blueprint& repeat, std::vector<Blueprint>& siblings) {
  for (const Blueprint::Value& value : repeat.values) {
    const auto known = Split("count from each as");
    if (std::ranges::find(known, value.name) == known.end()) {
      throw LoadError(value.where, fmt::format("unknown attribute \"{}\" on <Repeat>", value.name));
    }
  }
  const auto items = Parse<std::vector<std::string>>(repeat.TextOf("each"));
  const bool listed = repeat.Find("each") != nullptr;
  // A list takes precedence over "count". A count of zero or less produces nothing.
  const int count = listed ? static_cast<int>(items.size()) : WholeNumber(repeat, repeat.Required("count"));
  const int from = WholeNumber(repeat, repeat.TextOf("from", "0"));
  const std::string names = repeat.TextOf("as", listed ? "item" : "i");
  const auto variables = Split(names, ":");
  for (int i = 0; i < count; ++i) {
    const std::string number = std::to_string(from + i);
    // An item can fill several variables: each="sword:3, bow:5" with as="name:price" gives "sword"
    // and "3" in the first pass. Split drops empty pieces, so "sword:" yields one value for two
    // names and is refused.
    const auto values = Split(listed ? items[i] : number, ":");
    if (values.size() != variables.size())
      throw LoadError(repeat.where, "an item does not fit \"" + names + "\"");
    // Each pass works on a fresh copy, because substitution overwrites the braces. It comes before
    // Expand so that nested repeats, prefabs and conditions see the finished text.
    for (Blueprint child : repeat.children) {
      for (size_t v = 0; v < values.size(); ++v) Substitute(child, variables[v], values[v]);
      if (listed) Substitute(child, "index", number);
      Expand(std::move(child), siblings);
    }
  }
}

void SceneReader::Expand(Blueprint element, std::vector<Blueprint>& siblings) {
  if (!PassesConditions(element)) return;
  // Ordinary nesting counts towards the depth as well, not just files and prefabs.
  if (++depth > kMaxDepth) throw LoadError(element.where, "a file or prefab contains itself");
  ApplyStyles(element);
  if (element.Find("prefab")) {
    ApplyPrefab(element);
    // The element goes through again from the top, because it may have inherited a condition, a
    // style or another prefab.
    Expand(std::move(element), siblings);
  } else if (element.tag == "Include") {
    const std::string& file = element.Required("file");
    if (!Files::Exists(folder + "/" + file)) throw LoadError(element.where, "unknown file \"" + file + "\"");
    Expand(ReadFile(file, false), siblings);
  } else if (element.tag == "Repeat") {
    ExpandRepeat(element, siblings);
  } else {
    for (Blueprint& child : std::exchange(element.children, {})) Expand(std::move(child), element.children);
    // The builder adds no component for a "Node", so the root of a scene or included file becomes
    // a plain node.
    if (element.tag == "Scene") element.tag = "Node";
    siblings.push_back(std::move(element));
  }
  --depth;
}

}  // namespace engine
