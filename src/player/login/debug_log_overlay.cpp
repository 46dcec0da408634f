#include <deque>

#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "engine/ui/text.h"

/// Shows an admin the newest lines of the log, one to a row.
class DebugLogOverlay final : public engine::Component {
 private:
  void Awake() override { engine::Log::OnMessage().Subscribe(this, &DebugLogOverlay::Append); }

  void Append(const engine::LogEntry& entry) {
    const std::string text = engine::Log::ForTerminal(entry.text, false);
    lines.push_back(text.substr(0, text.find('\n')));
    if (lines.size() > rows.size()) lines.pop_front();
    for (size_t i = 0; i < lines.size(); ++i) rows[i]->SetText(lines[i]);
  }

  Fields<ui::Text> rows{this, "row"};
  std::deque<std::string> lines;
};

namespace {
const engine::Registration<DebugLogOverlay> kRegistration("DebugLogOverlay");
}
