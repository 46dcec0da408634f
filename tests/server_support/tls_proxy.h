#pragma once

#include <optional>

#include "server_support/child_process.h"
#include "server_support/temp_folder.h"

namespace server_support {

/// A TLS terminator on loopback in front of a server, with a throw-away certificate for "localhost".
class TlsProxy {
 public:
  /// Returns once the proxy is ready, or throws.
  explicit TlsProxy(const std::string& serverUrl);
  ~TlsProxy();

  std::string Url(const std::string& host = "localhost") const { return "https://" + host + ":" + port; }
  /// Makes this process trust the certificate, for as long as the proxy lives.
  void Trust() const;

 private:
  TempFolder folder;
  std::string certificate = folder.Path() + "/certificate.pem";
  std::optional<ChildProcess> process;
  std::string port;
};

}  // namespace server_support
