/*
 * Merges two JSON files into one document and serves typed lookups by JSON pointer. Load reads the
 * shipped file first and then the one in the data folder, and Override lets the second change only
 * keys the first has. The lookups need Load to have run.
 */
#include "engine/system/config.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/system/files.h"

namespace engine {
namespace {

using Json = nlohmann::json;

Json values;

void Override(Json& known, const Json& given, const std::string& key) {
  // Type names are compared, not exact number kinds: integers and fractions are both "number", so
  // 5 may replace 2.5.
  if (std::string_view(known.type_name()) != given.type_name()) {
    throw std::runtime_error(
        fmt::format("{} must be of type {}", key.empty() ? "the document" : key, known.type_name()));
  }
  // An empty object accepts any content, which is how the first file fills the empty document.
  // Arrays and plain values are replaced whole, not merged.
  if (!known.is_object() || known.empty()) {
    known = given;
    return;
  }
  for (const auto& [name, value] : given.items()) {
    if (!known.contains(name)) throw std::runtime_error(fmt::format("unknown key {}/{}", key, name));
    Override(known[name], value, key + "/" + name);
  }
}

/// How deep the settings may nest. Copying a value recurses, so a deeper file is refused while it is read.
constexpr int kMaxDepth = 32;

Json Parse(const std::string& text) {
  const auto held = [](int depth, Json::parse_event_t event, Json&) {
    if ((event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start) &&
        depth >= kMaxDepth) {
      throw std::runtime_error(fmt::format("it nests deeper than {} levels", kMaxDepth));
    }
    return true;
  };
  return Json::parse(text, held);
}

// Throws if the key is absent, so a misspelt key does not pass as an empty value.
const Json& At(const std::string& key) { return values.at(Json::json_pointer(key)); }

}  // namespace

std::string Config::Text(const std::string& key) { return At(key).get<std::string>(); }
bool Config::Flag(const std::string& key) { return At(key).get<bool>(); }
double Config::Number(const std::string& key) { return At(key).get<double>(); }

void Config::Load() {
  values = Json::object();
  for (const std::string& path : {Files::Asset("data/config.json"), Files::Data("config.json")}) {
    try {
      if (const auto text = Files::Read(path)) {
        Override(values, Parse(*text), "");
      } else if (Files::Exists(path)) {
        throw std::runtime_error("the file cannot be read");
      }
    } catch (const Json::parse_error& mistake) {
      const std::string_view text = mistake.what();  // It begins with the library's own code in brackets.
      throw std::runtime_error(fmt::format("{}: {}", path, text.substr(text.find(' ') + 1)));
    } catch (const std::exception& mistake) {
      throw std::runtime_error(fmt::format("{}: {}", path, mistake.what()));
    }
  }
}

}  // namespace engine
