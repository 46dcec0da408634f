/*
 * Starts the server binary that lies beside the running test as a child process, learns its
 * address from the first line of its standard output, and kills and reaps it at the end. The
 * constructor forks, reads that line through a pipe and stores the URL. End and the destructor
 * share pid, where 0 means that there is no child to signal.
 */
#include "server_support/server_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <utility>

namespace server_support {
namespace {

std::string ReadLine(int file) {
  std::string line;
  for (char c = 0; read(file, &c, 1) == 1 && c != '\n';) line += c;
  return line;
}

}  // namespace

ServerProcess::ServerProcess(const std::string& dataDir) {
  const std::string program =
      std::filesystem::canonical("/proc/self/exe").replace_filename("plumvale-server");
  std::array<int, 2> output{};
  if (pipe2(output.data(), O_CLOEXEC) != 0 || (pid = fork()) < 0) throw std::runtime_error("Cannot fork.");
  if (pid == 0) {
    // A crashed test must leave no server behind.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // The copy made by dup2 does not inherit O_CLOEXEC, so standard output survives the exec while
    // both original pipe ends close.
    dup2(output[1], STDOUT_FILENO);
    execl(program.c_str(), program.c_str(), "--listen", "127.0.0.1:0", "--data-dir", dataDir.c_str(),
          nullptr);
    _exit(EXIT_FAILURE);
  }
  // While the parent held this write end, ReadLine would never see the end of the pipe if the
  // child died before printing.
  close(output[1]);
  const std::string line = ReadLine(output[0]);
  close(output[0]);
  const std::size_t start = line.find("http://");
  if (start == std::string::npos) {
    End(SIGKILL);
    throw std::runtime_error(program + " did not start.");
  }
  url = line.substr(start);
}

ServerProcess::~ServerProcess() { End(SIGKILL); }

int ServerProcess::End(int signal) {
  if (pid == 0) return -1;
  kill(pid, signal);
  int status = 0;
  // Setting pid to 0 makes a second End return -1 instead of signalling a process id that the
  // system may have reused.
  waitpid(std::exchange(pid, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace server_support
