#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// Opcodes of the special room's match messages.
enum class MatchMessageType : std::int64_t { RoundDataInitialized = 0, RoundEnded = 1, BingoMade = 2 };

/// Sent by the game server once a match, after everybody has joined.
struct MatchMessageRoundDataInitialized {
  std::vector<int> calls;
  int neededBingos = 0;
};

struct MatchMessageBingoMade {
  std::string playerName;
  int avatarIndex = 0;
  std::optional<std::string> customAvatarURL;
};

/// The JSON form of the match messages: one key per field, named as the field, in order; a field that is
/// none is left out.
template <class T>
struct MatchMessage {
  static std::string ToJson(const T& message);
  /// None when the text is not UTF-8 JSON, not an object, or holds a key of the wrong type. Unknown keys are
  /// ignored and missing ones keep their defaults.
  static std::optional<T> Parse(const std::string& json);
};

template <>
std::string MatchMessage<MatchMessageRoundDataInitialized>::ToJson(const MatchMessageRoundDataInitialized&);
template <>
std::optional<MatchMessageRoundDataInitialized> MatchMessage<MatchMessageRoundDataInitialized>::Parse(
    const std::string&);
template <>
std::string MatchMessage<MatchMessageBingoMade>::ToJson(const MatchMessageBingoMade&);
template <>
std::optional<MatchMessageBingoMade> MatchMessage<MatchMessageBingoMade>::Parse(const std::string&);
