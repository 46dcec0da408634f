#pragma once

#include <string>
#include <string_view>

#include "engine/scene/event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
  LogLevel level;
  std::string text;
  /// For an exception, where it came from.
  std::string origin;
};

/// The log: a size-capped file in the data folder, and the terminal. Any thread may write.
class Log {
 public:
  static void Info(std::string_view text) { Write({LogLevel::Info, std::string(text)}); }
  static void Warning(std::string_view text) { Write({LogLevel::Warning, std::string(text)}); }
  static void Error(std::string_view text) { Write({LogLevel::Error, std::string(text)}); }
  /// Logs the exception being handled; call it inside a catch block.
  static void CurrentException(std::string_view origin);
  static void Write(const LogEntry& entry);

  /// Raised on the main thread for every line, but not for the lines that its own listeners write.
  static Event<const LogEntry&>& OnMessage();

  /// The text with its colour and bold tags turned into terminal colours, or dropped.
  static std::string ForTerminal(std::string_view text, bool colors);

 private:
  friend class Runtime;

  static void Open(const std::string& path, bool toTerminal);
  static void Close();
};

}  // namespace engine
