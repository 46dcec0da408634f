#pragma once

#include "server_support/child_process.h"

namespace server_support {

/// A real `plumvale-server` on a free loopback port.
class ServerProcess : public ChildProcess {
 public:
  /// Returns once the server is ready, or throws.
  explicit ServerProcess(const std::string& dataDir)
      : ChildProcess({"plumvale-server", "--listen", "127.0.0.1:0", "--data-dir", dataDir}),
        url(ReadUntil("http://")) {
    url.erase(0, url.find("http://"));
  }

  const std::string& Url() const { return url; }

 private:
  std::string url;
};

}  // namespace server_support
