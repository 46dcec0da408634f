/*
 * Runs another program with its input and output in pipes, using Linux calls. The constructor
 * starts it, Write and ReadUntil hold the conversation, and Finish collects the exit code. A `pid`
 * of 0 means that the program has been waited for, which makes later calls to Finish, End and
 * Signal harmless.
 */
#include "server_support/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <utility>

namespace server_support {

ChildProcess::ChildProcess(std::vector<std::string> command, const std::vector<std::string>& environment) {
  const auto beside = std::filesystem::canonical("/proc/self/exe").replace_filename(command.front());
  if (std::filesystem::exists(beside)) command.front() = beside;
  std::vector<std::string> settings = environment;
  std::vector<char*> arguments, variables;
  for (std::string& word : command) arguments.push_back(word.data());
  for (std::string& setting : settings) variables.push_back(setting.data());
  // Inherited variables come last, as glibc's getenv takes the first match and so prefers the
  // given settings.
  for (char** inherited = environ; *inherited; ++inherited) variables.push_back(*inherited);
  arguments.push_back(nullptr);
  variables.push_back(nullptr);

  std::array<int, 2> in{}, out{};
  // Without O_CLOEXEC the program would inherit the writing end of its own input and never see it
  // close. The copies made by dup2 stay open.
  const bool piped = pipe2(in.data(), O_CLOEXEC) == 0 && pipe2(out.data(), O_CLOEXEC) == 0;
  pid = piped ? fork() : -1;
  if (pid < 0) throw std::runtime_error("Cannot fork.");
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    dup2(out[1], STDERR_FILENO);
    execvpe(arguments.front(), arguments.data(), variables.data());
    // Reached only when the program cannot be started; _exit skips the exit handlers and buffers
    // copied from the parent.
    _exit(EXIT_FAILURE);
  }
  close(in[0]);
  // While this process held a writing end, reading would never come to an end.
  close(out[1]);
  toChild = in[1];
  fromChild = out[0];
}

ChildProcess::~ChildProcess() { End(SIGKILL); }

void ChildProcess::Write(const std::string& text) const {
  // Writing to an ended program then fails with an error and does not kill this process. This
  // holds for the whole process.
  std::signal(SIGPIPE, SIG_IGN);
  if (write(toChild, text.data(), text.size()) != std::ssize(text))
    throw std::runtime_error("The program has ended.");
}

std::string ChildProcess::ReadUntil(const std::string& text) {
  std::string line;
  // Reads single bytes so that whatever follows the line stays in the pipe for the next call.
  for (char character = 0; read(fromChild, &character, 1) == 1;) {
    output += character;
    if (character != '\n')
      line += character;
    else if (line.find(text) != std::string::npos)
      return line;
    else
      line.clear();
  }
  throw std::runtime_error("The program ended without printing \"" + text + "\":\n" + output);
}

int ChildProcess::Finish() {
  if (pid == 0) return -1;
  close(toChild);
  std::array<char, 4096> block{};
  // Empties the pipe before waiting, since a program blocked on a full pipe would never exit.
  for (ssize_t count = 0; (count = read(fromChild, block.data(), block.size())) > 0;)
    output.append(block.data(), count);
  close(fromChild);
  int status = 0;
  waitpid(std::exchange(pid, 0), &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ChildProcess::End(int signal) {
  Signal(signal);
  return Finish();
}

void ChildProcess::Signal(int signal) const {
  // kill with 0 would signal this process's whole group.
  if (pid != 0) kill(pid, signal);
}

}  // namespace server_support
