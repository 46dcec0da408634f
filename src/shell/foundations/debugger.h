#pragma once

#include <string_view>

namespace Quorin {

/// Coloured one-line messages, all at the log's information level.
class Debugger {
 public:
  static void Error(std::string_view text) { Log(text, "red"); }
  static void Warm(std::string_view text) { Log(text, "yellow"); }
  static void Success(std::string_view text) { Log(text, "green"); }
  /// Without a colour the text is written as it is, line breaks included.
  static void Log(std::string_view text, std::string_view color = {});
};

}  // namespace Quorin
