/*
 * Writes messages to the log, wrapping coloured ones in rich-text tags on a single line.
 */
#include "shell/foundations/debugger.h"

#include <fmt/core.h>

#include "engine/system/log.h"

namespace Quorin {

void Debugger::Log(std::string_view text, std::string_view color) {
  if (color.empty()) return engine::Log::Info(text);
  std::string line(text);
  // Line breaks are dropped, not replaced, so two lines are joined without a space.
  std::erase_if(line, [](char c) { return c == '\n' || c == '\r'; });
  engine::Log::Info(fmt::format("<color={}><b>{}</b></color>", color, line));
}

}  // namespace Quorin
