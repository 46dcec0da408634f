/*
 * Turns a server's URL into the parts needed to open a WebSocket there, leaving the parsing to
 * libcurl. `Of` turns down other schemes and appends the socket's path; `Authority` joins host and
 * port again for the header.
 */
#include "platform/rooms/relay_address.h"

#include <memory>

#include "platform/http/curl_library.h"
#include "protocol/rooms.h"

namespace platform {
namespace {

std::string Part(const CurlLibrary& library, CURLU* url, CURLUPart part) {
  char* text = nullptr;
  // With CURLU_DEFAULT_PORT a URL that names no port yields its scheme's own, 443 for https, so
  // the resolver has one to work with.
  if (library.urlGet(url, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, library.free);
  return text;
}

}  // namespace

std::optional<RelayAddress> RelayAddress::Of(const std::string& serverUrl) {
  return Of(serverUrl, protocol::rooms::kPath);
}

std::optional<RelayAddress> RelayAddress::Of(const std::string& serverUrl, std::string_view path) {
  const CurlLibrary& library = CurlLibrary::Get();
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(library.url(), library.urlCleanup);
  if (library.urlSet(url.get(), CURLUPART_URL, serverUrl.c_str(), 0) != CURLUE_OK) return std::nullopt;
  const std::string scheme = Part(library, url.get(), CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") return std::nullopt;

  RelayAddress address = {.secure = scheme == "https",
                          .host = Part(library, url.get(), CURLUPART_HOST),
                          .port = Part(library, url.get(), CURLUPART_PORT),
                          .path = Part(library, url.get(), CURLUPART_PATH)};
  // libcurl keeps the brackets of an IPv6 host, but name lookup and the certificate check want it
  // bare.
  std::erase_if(address.host, [](char letter) { return letter == '[' || letter == ']'; });
  while (address.path.ends_with('/')) address.path.pop_back();
  // A server path of "/game/" is "/game" by now, so a path that starts with a slash doubles none.
  address.path += path;
  return address;
}

std::string RelayAddress::Authority() const {
  const bool isIpv6 = host.find(':') != std::string::npos;
  return (isIpv6 ? "[" + host + "]" : host) + ":" + port;
}

}  // namespace platform
