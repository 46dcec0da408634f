/*
 * Wraps libsodium to make random secrets, digest them, hash passwords and check signatures. Keys,
 * digests and signatures cross the interface as hexadecimal text, while the work inside is on
 * fixed-size byte arrays. Nothing here keeps state of its own.
 */
#include "server/core/secrets.h"

#include <sodium.h>

#include <array>
#include <span>
#include <stdexcept>

namespace server {
namespace {

using Bytes = std::array<unsigned char, 32>;

// Argon2id runs inside the game too, so it trades memory for passes.
constexpr std::size_t kPasswordMemoryBytes = std::size_t{9} * 1024 * 1024;
// Changing either cost affects new hashes alone, since each stored hash carries the costs and the
// salt it was made with.
constexpr unsigned kPasswordPasses = 4;

std::string Hex(const Bytes& bytes) {
  // The extra char holds the terminating zero: 32 bytes become 64 digits in 65 chars.
  std::array<char, 2 * sizeof(Bytes) + 1> text{};
  return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

/// False unless the text spells exactly that many bytes.
bool ReadHex(std::string_view hex, std::span<unsigned char> bytes) {
  std::size_t length = 0;
  // Decoding fails on a stray character or on too many bytes, but succeeds on a shorter text,
  // hence the comparison of lengths.
  return sodium_hex2bin(bytes.data(), bytes.size(), hex.data(), hex.size(), nullptr, &length, nullptr) == 0 &&
         length == bytes.size();
}

}  // namespace

void InitializeSecrets() {
  // A repeated call returns 1, which is no failure.
  if (sodium_init() < 0) throw std::runtime_error("Cannot start the secure random source.");
}

std::string NewSecret() {
  Bytes bytes;
  randombytes_buf(bytes.data(), bytes.size());
  return Hex(bytes);
}

// Without a key or salt, equal secrets give equal digests, so a row can be found by digest.
std::string DigestOf(std::string_view secret) {
  Bytes digest;
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(secret.data()),
                     secret.size(), nullptr, 0);
  return Hex(digest);
}

std::string HashPassword(std::string_view password) {
  std::array<char, crypto_pwhash_STRBYTES> hash{};
  if (crypto_pwhash_str(hash.data(), password.data(), password.size(), kPasswordPasses,
                        kPasswordMemoryBytes) != 0) {
    throw std::runtime_error("Out of memory while hashing a password.");
  }
  return hash.data();
}

bool PasswordMatches(const std::string& hash, std::string_view password) {
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

bool SignatureMatches(std::string_view publicKey, std::string_view text, std::string_view signature) {
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> keyBytes{};
  std::array<unsigned char, crypto_sign_BYTES> signatureBytes{};
  return ReadHex(publicKey, keyBytes) && ReadHex(signature, signatureBytes) &&
         crypto_sign_verify_detached(signatureBytes.data(),
                                     reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                                     keyBytes.data()) == 0;
}

}  // namespace server
