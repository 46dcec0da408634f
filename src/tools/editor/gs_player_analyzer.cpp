/*
 * Reads a pasted player record into a plain struct and prints it. Start parses the text and picks
 * out the known keys through three helpers that replace a missing or mistyped value with an empty
 * one, so a partial record still loads. Describe formats whatever Start last stored.
 */
#include "tools/editor/gs_player_analyzer.h"

#include <fmt/core.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "protocol/json.h"

namespace {

// Fractions and quoted numbers count as 0, as does an integer that T cannot hold: a level of
// 3000000000 exceeds 32 bits and gives 0 instead of a wrapped value.
template <class T>
T Number(const nlohmann::json& record, const char* key) {
  const auto found = record.find(key);
  if (found == record.end() || !found->is_number_integer()) return 0;
  const auto value = found->get<std::int64_t>();
  if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return 0;
  return static_cast<T>(value);
}

std::string Text(const nlohmann::json& record, const char* key) {
  const auto found = record.find(key);
  return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

const nlohmann::json& Object(const nlohmann::json& record, const char* key) {
  // Static because the function returns a reference, which must outlive the call.
  static const nlohmann::json kEmpty = nlohmann::json::object();
  const auto found = record.find(key);
  return found != record.end() && found->is_object() ? *found : kEmpty;
}

}  // namespace

bool GSPlayerAnalyzer::Start() {
  player = {};
  failure.clear();
  const nlohmann::json record = protocol::ParsePlainJson(JsonString);
  if (!record.is_object()) {
    // A discarded value means that parsing failed; an array, for one, parses but is still refused.
    failure = record.is_discarded() ? "the text is not JSON" : "the text is not a JSON object";
    return false;
  }
  player.id = Text(record, "id");
  player.displayName = Text(record, "displayName");
  const nlohmann::json& currencies = Object(record, "currencies");
  player.currencies = {Number<std::int64_t>(currencies, "COINS"),
                       Number<std::int64_t>(currencies, "FLOWERS")};
  const nlohmann::json& scriptData = Object(record, "scriptData");
  player.scriptData = {Number<std::int32_t>(scriptData, "level"), Number<std::int32_t>(scriptData, "xp")};
  return true;
}

std::string GSPlayerAnalyzer::Describe() const {
  return fmt::format("id: {}\ndisplayName: {}\ncoins: {}\nflowers: {}\nlevel: {}\nxp: {}\n", player.id,
                     player.displayName, player.currencies.COINS, player.currencies.FLOWERS,
                     player.scriptData.level, player.scriptData.xp);
}
