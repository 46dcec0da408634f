#pragma once

#include <algorithm>

#include <string>
#include <vector>

#include "server_support/child_process.h"

namespace server_support {

/// A real `plumvale-server` on a free loopback port.
class ServerProcess : public ChildProcess {
 public:
  /// Returns once the server is ready, or throws.
  explicit ServerProcess(const std::string& dataDir, const std::vector<std::string>& options = {})
      : ChildProcess(Command(dataDir, options)), url(ReadUntil("http://")) {
    url.erase(0, url.find("http://"));
  }

  const std::string& Url() const { return url; }

 private:
  static std::vector<std::string> Command(const std::string& dataDir,
                                          const std::vector<std::string>& options) {
    std::vector<std::string> command = {"plumvale-server", "--data-dir", dataDir};
    // A server started again on the same address keeps its games' --server right.
    if (std::ranges::find(options, "--listen") == options.end())
      command.insert(command.end(), {"--listen", "127.0.0.1:0"});
    command.insert(command.end(), options.begin(), options.end());
    return command;
  }

  std::string url;
};

}  // namespace server_support
