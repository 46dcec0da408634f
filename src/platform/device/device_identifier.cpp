/*
 * Draws 16 random bytes from libsodium and returns them as 32 lowercase hexadecimal digits.
 */
#include "platform/device/device_identifier.h"

#include <sodium.h>

namespace platform {

std::string NewDeviceIdentifier() {
  constexpr std::size_t kBytes = 16;
  unsigned char bytes[kBytes];
  randombytes_buf(bytes, kBytes);
  char hex[2 * kBytes + 1];
  return sodium_bin2hex(hex, sizeof hex, bytes, kBytes);
}

}  // namespace platform
