#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What client and server both need to hand over a content file inside a JSON answer.
namespace protocol {

/// SHA-256 of `bytes`, as 64 lower-case hex digits.
std::string Sha256Hex(std::string_view bytes);

std::string Base64Encode(std::string_view bytes);
/// Nothing when `text` is not plain padded base64.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace protocol
