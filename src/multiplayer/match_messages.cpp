/*
 * Writes match messages as JSON by hand and reads them back with the JSON library. Writing appends
 * keys and values to one string in a fixed order. Parsing starts from a default message and fills
 * in the keys it finds, and the first value of a wrong type discards the whole message, so callers
 * never see a half-read one.
 */
#include "multiplayer/match_messages.h"

#include <fmt/core.h>
#include <limits>
#include <nlohmann/json.hpp>

#include "protocol/json.h"

namespace {

using Json = nlohmann::json;

void WriteString(std::string& out, const std::string& text) {
  out += '"';
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          out += fmt::format("\\u{:04X}", static_cast<unsigned char>(c));
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// Expects out to start with the opening brace. A size of 1 means that no key has been written yet,
// so the first key gets no comma and later ones do.
void WriteKey(std::string& out, const char* key) {
  if (out.size() > 1) out += ',';
  WriteString(out, key);
  out += ':';
}

std::optional<Json> ParseObject(const std::string& text) {
  Json json = protocol::ParsePlainJson(text);
  if (!json.is_object()) return std::nullopt;
  return json;
}

// Checks the range before get<int>, which would otherwise narrow silently: 3000000000 is refused.
// Unsigned values are compared as unsigned, because 18446744073709551615 read as a signed 64-bit
// number would be -1 and pass.
bool IsInt(const Json& value) {
  if (!value.is_number_integer()) return false;
  const auto number = value.get<std::int64_t>();
  return value.is_number_unsigned()
             ? value.get<std::uint64_t>() <= std::numeric_limits<int>::max()
             : number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

}  // namespace

template <>
std::string MatchMessage<MatchMessageRoundDataInitialized>::ToJson(
    const MatchMessageRoundDataInitialized& message) {
  std::string out = "{";
  WriteKey(out, "calls");
  out += '[';
  for (std::size_t i = 0; i < message.calls.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(message.calls[i]);
  }
  out += ']';
  WriteKey(out, "neededBingos");
  out += std::to_string(message.neededBingos);
  return out + '}';
}

template <>
std::optional<MatchMessageRoundDataInitialized> MatchMessage<MatchMessageRoundDataInitialized>::Parse(
    const std::string& json) {
  const auto object = ParseObject(json);
  if (!object) return std::nullopt;
  MatchMessageRoundDataInitialized message;
  if (const auto calls = object->find("calls"); calls != object->end()) {
    if (!calls->is_array()) return std::nullopt;
    for (const Json& call : *calls) {
      // One bad call rejects the message, since skipping it would shift the calls after it.
      if (!IsInt(call)) return std::nullopt;
      message.calls.push_back(call.get<int>());
    }
  }
  if (const auto needed = object->find("neededBingos"); needed != object->end()) {
    if (!IsInt(*needed)) return std::nullopt;
    message.neededBingos = needed->get<int>();
  }
  return message;
}

template <>
std::string MatchMessage<MatchMessageBingoMade>::ToJson(const MatchMessageBingoMade& message) {
  std::string out = "{";
  WriteKey(out, "playerName");
  WriteString(out, message.playerName);
  WriteKey(out, "avatarIndex");
  out += std::to_string(message.avatarIndex);
  if (message.customAvatarURL) {
    WriteKey(out, "customAvatarURL");
    WriteString(out, *message.customAvatarURL);
  }
  return out + '}';
}

template <>
std::optional<MatchMessageBingoMade> MatchMessage<MatchMessageBingoMade>::Parse(const std::string& json) {
  const auto object = ParseObject(json);
  if (!object) return std::nullopt;
  MatchMessageBingoMade message;
  if (const auto name = object->find("playerName"); name != object->end()) {
    if (!name->is_string()) return std::nullopt;
    message.playerName = name->get<std::string>();
  }
  if (const auto avatar = object->find("avatarIndex"); avatar != object->end()) {
    if (!IsInt(*avatar)) return std::nullopt;
    message.avatarIndex = avatar->get<int>();
  }
  // A null URL counts as absent, unlike a null in the other fields, which fails their type check.
  if (const auto url = object->find("customAvatarURL"); url != object->end() && !url->is_null()) {
    if (!url->is_string()) return std::nullopt;
    message.customAvatarURL = url->get<std::string>();
  }
  return message;
}
