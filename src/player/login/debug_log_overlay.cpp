#include <algorithm>
#include <deque>

#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"

/// Shows an admin the newest lines of the log, one to a row.
class DebugLogOverlay final : public engine::Component {
 private:
  static constexpr size_t kLongestLine = 150;

  /// The first line, cut at a whole character.
  static std::string Beginning(const std::string& text) {
    size_t end = std::min({text.find('\n'), text.size(), kLongestLine});
    while (end > 0 && (text[end] & 0xC0) == 0x80) --end;
    return text.substr(0, end);
  }

  void Awake() override { engine::Log::OnMessage().Subscribe(this, &DebugLogOverlay::Append); }

  void Append(const engine::LogEntry& entry) {
    const std::string text = engine::Log::ForTerminal(entry.text, false);
    lines.push_back(Beginning(text));
    if (lines.size() > rows.size()) lines.pop_front();
    for (size_t i = 0; i < lines.size(); ++i) rows[i]->SetText(lines[i]);
  }

  Fields<ui::Text> rows{this, "row"};
  std::deque<std::string> lines;
};

namespace {
const engine::Registration<DebugLogOverlay> kRegistration("DebugLogOverlay");
}
