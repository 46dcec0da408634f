#include "platform/store/sandbox_receipt.h"

#include <sodium.h>

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>

#include "engine/system/time.h"

namespace platform {
namespace {

using Seed = std::array<unsigned char, crypto_sign_SEEDBYTES>;

constexpr std::size_t kOrderIdBytes = 12;
constexpr double kMillisecondsPerSecond = 1000;

std::string Hex(std::span<const unsigned char> bytes) {
  std::string text(2 * bytes.size() + 1, '\0');
  return sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
}

std::optional<Seed> ReadSeed(const std::string& hex) {
  Seed seed{};
  std::size_t length = 0;
  const bool read =
      sodium_hex2bin(seed.data(), seed.size(), hex.data(), hex.size(), nullptr, &length, nullptr) == 0;
  return read && length == seed.size() ? std::optional(seed) : std::nullopt;
}

std::string Sign(const Seed& seed, const std::string& text) {
  std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> publicKey{};
  std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secretKey{};
  std::array<unsigned char, crypto_sign_BYTES> signature{};
  crypto_sign_seed_keypair(publicKey.data(), secretKey.data(), seed.data());
  crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), secretKey.data());
  return Hex(signature);
}

}  // namespace

bool ReceiptSigner::HasUsableKey() const { return sodium_init() >= 0 && ReadSeed(signingKey); }

std::string ReceiptSigner::WriteReceipt(const std::string& orderId, const std::string& productId) const {
  using Json = nlohmann::json;
  const std::string data = Json{
      {"orderId", orderId},
      {"packageName", packageName},
      {"productId", productId},
      {"purchaseTime", std::llround(engine::Time::UnixSeconds() * kMillisecondsPerSecond)},
      {"purchaseState", 0},
      {"purchaseToken",
       NewOrderId()}}.dump();
  const Json payload = {{"json", data}, {"signature", Sign(ReadSeed(signingKey).value(), data)}};
  return Json{{"Store", "Sandbox"}, {"TransactionID", orderId}, {"Payload", payload.dump()}}.dump();
}

std::string NewOrderId() {
  std::array<unsigned char, kOrderIdBytes> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  return Hex(bytes);
}

}  // namespace platform
