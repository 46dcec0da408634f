#pragma once

#include <sys/types.h>

#include <string>

namespace server_support {

/// A real `plumvale-server`, from beside this program, on a free loopback port. Killed at the end of the
/// scope.
class ServerProcess {
 public:
  /// Returns once the server is ready, or throws.
  explicit ServerProcess(const std::string& dataDir);
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess();

  const std::string& Url() const { return url; }

  /// Sends the signal and waits for the end. Returns the exit code, or -1 when the signal killed it.
  int End(int signal);

 private:
  pid_t pid = 0;
  std::string url;
};

}  // namespace server_support
