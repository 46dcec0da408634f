#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace server_support {

/// Another program, with its input and its output in pipes. Killed at the end of the scope, or when this
/// program dies.
class ChildProcess {
 public:
  /// The first word is a program beside this one, or else on the PATH. Settings are "NAME=value".
  explicit ChildProcess(std::vector<std::string> command, const std::vector<std::string>& environment = {});
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  void Write(const std::string& text) const;
  /// Reads what it prints, errors included, up to the first line that holds `text`, and returns that line.
  /// Throws, with everything printed, when the program ends first.
  std::string ReadUntil(const std::string& text);
  /// Closes its input, reads to the end of its output, and returns the exit code, or -1 when a signal killed
  /// it.
  int Finish();
  /// The same, after sending the signal.
  int End(int signal);
  pid_t Pid() const { return pid; }
  /// Sends the signal and goes on, as SIGSTOP and SIGCONT want.
  void Signal(int signal) const;
  /// Everything that has been read so far.
  const std::string& Output() const { return output; }

 private:
  pid_t pid = 0;
  int toChild = -1, fromChild = -1;
  std::string output;
};

}  // namespace server_support
