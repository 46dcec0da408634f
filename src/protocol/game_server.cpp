/*
 * Builds and reads session tokens: the claims as JSON in unpadded URL-style base64, a dot, then
 * the secret as given. `ReadToken` undoes only the first half and compares neither the secret nor
 * the expiry, which remain the caller's to check.
 */
#include "protocol/game_server.h"

#include <nlohmann/json.hpp>

#include "protocol/json.h"

namespace protocol::gameserver {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr std::size_t kMaxTokenBytes = 1024;

// Bits gather in `bits` and leave six at a time, the last group filled with zeros. The single byte
// "M" (77) gives 19 and then 16, so "TQ".
std::string Encode(std::string_view bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int held = 0;
  for (const unsigned char byte : bytes) {
    bits = (bits << 8U) | byte;
    held += 8;
    while (held >= 6) {
      held -= 6;
      text += kAlphabet[(bits >> static_cast<unsigned>(held)) & 0x3FU];
    }
  }
  if (held > 0) text += kAlphabet[(bits << static_cast<unsigned>(6 - held)) & 0x3FU];
  return text;
}

// For "TQ", 12 bits arrive, the upper 8 give 77 again and the 4 left over are dropped.
std::optional<std::string> Decode(std::string_view text) {
  std::string bytes;
  std::uint32_t bits = 0;
  int held = 0;
  for (const char letter : text) {
    const std::size_t value = kAlphabet.find(letter);
    if (value == std::string_view::npos) return std::nullopt;
    bits = (bits << 6U) | static_cast<std::uint32_t>(value);
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes += static_cast<char>((bits >> static_cast<unsigned>(held)) & 0xFFU);
    }
  }
  return bytes;
}

}  // namespace

std::string MakeToken(const TokenClaims& claims, std::string_view secret) {
  const Json payload = {{"uid", claims.userId}, {"usn", claims.username}, {"exp", claims.expiresAt}};
  return Encode(WriteJson(payload)) + "." + std::string(secret);
}

std::optional<TokenClaims> ReadToken(std::string_view token) {
  // The alphabet has no dot, so the first one ends the claims even when the secret contains dots
  // itself.
  const std::size_t dot = token.find('.');
  if (token.size() > kMaxTokenBytes || dot == std::string_view::npos || dot + 1 == token.size()) {
    return std::nullopt;
  }
  const std::optional<std::string> text = Decode(token.substr(0, dot));
  if (!text) return std::nullopt;
  const Json payload = ParseJson(*text);
  if (!payload.is_object()) return std::nullopt;
  const auto uid = payload.find("uid");
  const auto usn = payload.find("usn");
  const auto exp = payload.find("exp");
  // `exp` must be written as an integer; a number with a fraction or exponent is refused.
  if (uid == payload.end() || !uid->is_string() || usn == payload.end() || !usn->is_string() ||
      exp == payload.end() || !exp->is_number_integer()) {
    return std::nullopt;
  }
  return TokenClaims{uid->get<std::string>(), usn->get<std::string>(), exp->get<std::int64_t>()};
}

}  // namespace protocol::gameserver
