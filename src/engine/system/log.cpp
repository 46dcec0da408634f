/*
 * Formats each entry as one line, writes it to the capped file and the terminal under a mutex, and
 * then tells the listeners. Listeners are called on the main thread: entries from other threads
 * reach them through MainQueue. Open and Close switch the file, and between them and the terminal
 * flag an entry may be written to either, both or neither.
 */
#include "engine/system/log.h"

#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/system/files.h"
#include "engine/system/main_queue.h"

namespace engine {
namespace {

constexpr long kFileLimitBytes = 1 << 20;
constexpr std::array<std::string_view, 4> kLevelPrefixes = {"", "Warning: ", "Error: ", "Exception: "};
// Order matters: the bare "<color=" must follow the named colours, or it would remove their tags
// before they were translated.
constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kTerminalCodes = {
    {{"<color=red>", "\033[31m"},
     {"<color=green>", "\033[32m"},
     {"<color=yellow>", "\033[33m"},
     {"<color=blue>", "\033[34m"},
     {"<color=magenta>", "\033[35m"},
     {"<color=cyan>", "\033[36m"},
     {"<color=", ""},
     {"</color>", "\033[39m"},
     {"<b>", "\033[1m"},
     {"</b>", "\033[22m"}}};

std::mutex mutex;
std::optional<CappedFile> file;
bool terminal = true;
// Set during static initialisation, which runs on the main thread.
const std::thread::id kMainThread = std::this_thread::get_id();

void Announce(const LogEntry& entry) {
  static bool announcing = false;
  // A message logged by a listener is written but not announced, which would otherwise recurse
  // without end.
  if (std::exchange(announcing, true)) return;
  Log::OnMessage().Raise(entry);
  announcing = false;
}

}  // namespace

void LogCurrentException(const std::source_location& where) {
  Log::CurrentException(fmt::format("{} ({}:{})", where.function_name(), where.file_name(), where.line()));
}

void Log::CurrentException(std::string_view origin) {
  LogEntry entry{LogLevel::Exception, "", std::string(origin)};
  try {
    // Rethrows the exception being handled to learn its type, so this must be called from within a
    // catch block; elsewhere a bare throw ends the program.
    throw;
  } catch (const std::exception& failure) {
    entry.text = failure.what();
  } catch (...) {
    entry.text = "unknown exception";
  }
  Write(entry);
}

void Log::Write(const LogEntry& entry) {
  const std::string line = fmt::format("{}{}{}{}", kLevelPrefixes.at(static_cast<size_t>(entry.level)),
                                       entry.text, entry.origin.empty() ? "" : ", in ", entry.origin);
  {
    // Released before Announce, because a listener that logs would lock the same mutex again.
    const std::scoped_lock lock(mutex);
    if (file) file->AppendLine(line);
    if (terminal) std::fputs((ForTerminal(line, isatty(STDERR_FILENO) != 0) + "\n").c_str(), stderr);
  }
  if (std::this_thread::get_id() == kMainThread) {
    Announce(entry);
  } else {
    MainQueue::Post([entry] { Announce(entry); });
  }
}

Event<const LogEntry&>& Log::OnMessage() {
  static Event<const LogEntry&> event;
  return event;
}

std::string Log::ForTerminal(std::string_view text, bool colors) {
  std::string result(text);
  for (const auto& [tag, code] : kTerminalCodes) {
    for (size_t at = 0; (at = result.find(tag, at)) != std::string::npos;) {
      const size_t end = result.find('>', at);
      if (end == std::string::npos) break;
      // Replaces through the closing bracket, so "<color=orange>" vanishes whole.
      result.replace(at, end - at + 1, colors ? code : "");
    }
  }
  return result;
}

void Log::Open(const std::string& path, bool toTerminal) {
  const std::scoped_lock lock(mutex);
  file.emplace(path, kFileLimitBytes);
  terminal = toTerminal;
}

void Log::Close() {
  const std::scoped_lock lock(mutex);
  file.reset();
}

}  // namespace engine
