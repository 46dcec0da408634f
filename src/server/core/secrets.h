#pragma once

#include <string>
#include <string_view>

namespace server {

/// Call before the others; throws when the system has no secure random source.
void InitializeSecrets();

/// An unguessable text for a ticket or a token.
std::string NewSecret();

/// What is stored in place of a ticket, token or device id, so that the database gives none away.
std::string DigestOf(std::string_view secret);

/// A salted hash that is slow to compute.
std::string HashPassword(std::string_view password);
bool PasswordMatches(const std::string& hash, std::string_view password);

/// Checks an Ed25519 signature over exactly `text`. The key and the signature are in hexadecimal.
bool SignatureMatches(std::string_view publicKey, std::string_view text, std::string_view signature);

}  // namespace server
