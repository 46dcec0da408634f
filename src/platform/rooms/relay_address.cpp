#include "platform/rooms/relay_address.h"

#include <curl/curl.h>

#include <memory>

#include "protocol/rooms.h"

namespace platform {
namespace {

std::string Part(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
  return text;
}

}  // namespace

std::optional<RelayAddress> RelayAddress::Of(const std::string& serverUrl) {
  return Of(serverUrl, protocol::rooms::kPath);
}

std::optional<RelayAddress> RelayAddress::Of(const std::string& serverUrl, std::string_view path) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  if (curl_url_set(url.get(), CURLUPART_URL, serverUrl.c_str(), 0) != CURLUE_OK) return std::nullopt;
  const std::string scheme = Part(url.get(), CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") return std::nullopt;

  RelayAddress address = {.secure = scheme == "https",
                          .host = Part(url.get(), CURLUPART_HOST),
                          .port = Part(url.get(), CURLUPART_PORT),
                          .path = Part(url.get(), CURLUPART_PATH)};
  std::erase_if(address.host, [](char letter) { return letter == '[' || letter == ']'; });
  while (address.path.ends_with('/')) address.path.pop_back();
  address.path += path;
  return address;
}

std::string RelayAddress::Authority() const {
  const bool isIpv6 = host.find(':') != std::string::npos;
  return (isIpv6 ? "[" + host + "]" : host) + ":" + port;
}

}  // namespace platform
