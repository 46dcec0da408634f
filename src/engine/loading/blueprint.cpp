/*
 * Reads an XML file into a tree of Blueprint elements that remember their lines, so that a
 * LoadError can name the place. ReadBlueprint notes the line breaks, lets pugixml parse the text
 * in place, and has Convert copy the result recursively into strings of its own, so nothing in the
 * tree refers to the buffer. The Blueprint methods then look up attributes by name.
 */
#include "engine/loading/blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/system/files.h"

namespace engine {
namespace {

/// Turns offsets in a file into lines.
class LineTable {
 public:
  LineTable(const std::string& name, std::string_view text) : file(std::make_shared<std::string>(name)) {
    for (size_t at = 0; (at = text.find('\n', at)) != std::string_view::npos; ++at)
      breaks.push_back(ptrdiff_t(at));
  }
  SourceLine At(ptrdiff_t offset) const {
    return {file, 1 + static_cast<int>(std::ranges::lower_bound(breaks, offset) - breaks.begin())};
  }

 private:
  std::shared_ptr<const std::string> file;
  std::vector<ptrdiff_t> breaks;
};

Blueprint Convert(const pugi::xml_node& element, const LineTable& lines, const char* buffer) {
  Blueprint result{element.name(), lines.At(element.offset_debug())};
  for (const pugi::xml_attribute& attribute : element.attributes()) {
    // Parsing in place leaves the names where they stood, so the distance from the buffer's start
    // is the offset in the file.
    const SourceLine where = lines.At(attribute.name() - buffer);
    if (result.Find(attribute.name()))
      throw LoadError(where, fmt::format("\"{}\" is given twice", attribute.name()));
    result.values.push_back({attribute.name(), attribute.value(), where});
  }
  for (const pugi::xml_node& child : element.children()) {
    // With parse_default, comments and blank text never reach the tree, so they do not end up
    // here.
    if (child.type() != pugi::node_element) throw LoadError(lines.At(child.offset_debug()), "stray text");
    result.children.push_back(Convert(child, lines, buffer));
  }
  return result;
}

}  // namespace

LoadError::LoadError(const SourceLine& where, const std::string& message)
    : std::runtime_error(fmt::format("{}:{}: {}", where.file ? *where.file : "?", where.line, message)) {}

const Blueprint::Value* Blueprint::Find(std::string_view name) const {
  const auto found = std::ranges::find(values, name, &Value::name);
  return found == values.end() ? nullptr : &*found;
}

std::string Blueprint::TextOf(std::string_view name, std::string_view fallback) const {
  const Value* value = Find(name);
  return value ? value->text : std::string(fallback);
}

// The reference points into `values`, so it must not outlast a change to them, such as Take.
const std::string& Blueprint::Required(std::string_view name) const {
  if (const Value* value = Find(name)) return value->text;
  throw LoadError(where, fmt::format("<{}> needs the attribute \"{}\"", tag, name));
}

std::string Blueprint::Take(std::string_view name) {
  std::string text = TextOf(name);
  std::erase_if(values, [name](const Value& value) { return value.name == name; });
  return text;
}

Blueprint ReadBlueprint(const std::string& path, const std::string& name) {
  std::optional<std::string> text = Files::Read(path);
  // This must come before parsing, which rewrites the text in place and may alter its line breaks.
  const LineTable lines(name, text.value_or(""));
  if (!text) throw LoadError(lines.At(0), "the file cannot be read");
  pugi::xml_document document;
  const auto parsed =
      document.load_buffer_inplace(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) throw LoadError(lines.At(parsed.offset), parsed.description());
  return Convert(document.document_element(), lines, text->data());
}

}  // namespace engine
