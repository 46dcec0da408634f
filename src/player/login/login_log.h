#pragma once

#include <string>
#include <string_view>

#include "engine/system/log.h"
#include "shell/foundations/debugger.h"

/// A cyan line that marks how far a login has come; `detail` follows it in plain.
inline void LogLoginProgress(std::string_view text, const std::string& detail = {}) {
  engine::Log::Info("<color=cyan><b>" + std::string(text) + "</b></color>" + detail);
}

/// A red line at the log's error level; `detail` follows it in plain.
inline void LogLoginError(std::string_view text, const std::string& detail = {}) {
  engine::Log::Error("<color=red><b>" + std::string(text) + "</b></color>" + detail);
}
