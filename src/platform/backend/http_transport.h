#pragma once

#include "platform/backend/transport.h"
#include "platform/http/http_client.h"

namespace platform {

/// Reaches a plumvale-server at an http or https address.
class HttpTransport final : public Transport {
 public:
  static constexpr int kTimeoutSeconds = 20;

  /// Throws `std::invalid_argument` for any other kind of address.
  explicit HttpTransport(std::string serverUrl, int timeoutSeconds = kTimeoutSeconds);

  protocol::Answer Exchange(const protocol::Request& request) override;

 private:
  std::string serverUrl;
  int timeoutSeconds;
  HttpClient client;
};

}  // namespace platform
