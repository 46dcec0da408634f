/*
 * Opens an address only after checking its scheme and its bytes, and logs a refused or failed one
 * without its query. The store page takes the same path: its address is built from the
 * configuration, with the id escaped, and then goes through the same check as any other.
 */
#include "platform/url/url_opener.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/system/config.h"
#include "engine/system/log.h"

namespace platform {
namespace {

bool IsOpenable(std::string_view url) {
  const bool known = url.starts_with("http://") || url.starts_with("https://") || url.starts_with("mailto:");
  // The byte is taken as unsigned because a signed char would make the bytes of non-ASCII letters
  // negative, and they would then count as control characters.
  return known && std::ranges::none_of(url, [](unsigned char byte) { return byte <= ' '; });
}

bool IsUnreserved(char byte) {
  return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
         std::string_view("-._~").find(byte) != std::string_view::npos;
}

}  // namespace

void UrlOpener::Open(const std::string& url) const {
  // The query can hold the player's message and id, which do not belong in the log.
  const std::string address = url.substr(0, url.find('?'));
  if (!IsOpenable(url)) {
    engine::Log::Warning("Refused to open " + address);
  } else if (!launch(url)) {
    engine::Log::Warning("Could not open " + address);
  }
}

void UrlOpener::OpenStorePage() const { Open(StorePageUrl()); }

std::string StorePageUrl() {
  return engine::Config::Text("/links/store") +
         "/store/apps/details?id=" + EscapeUrl(engine::Config::Text("/links/storeId"));
}

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const char byte : text) {
    // The escape works byte by byte: "a b" becomes "a%20b", and a two-byte UTF-8 letter becomes
    // two escapes, such as "%C3%A9". The cast keeps bytes from 0x80 up from being formatted as
    // negative numbers.
    escaped +=
        IsUnreserved(byte) ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
  }
  return escaped;
}

}  // namespace platform
