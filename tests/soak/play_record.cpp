/*
 * Counts what a run brings up and keeps a short tail of what was done, for the summary and for the
 * report of a failure. The constructor listens to launches, frames and the game's log, while
 * WatchScene hooks the screens and rounds of one scene and is called from the frame listener when
 * there is a menu manager to watch. Times are in game seconds, added up frame by frame.
 */
#include "soak/play_record.h"

#include <fmt/core.h>

#include "bingo/round/round.h"
#include "engine/loading/scenes.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/log.h"

namespace {

constexpr size_t kRememberedActions = 60;

}  // namespace

PlayRecord::PlayRecord(app::Driver& driver) {
  driver.OnLaunch.Subscribe(this, [this] { ++relaunches; });
  driver.OnFrame.Subscribe(this, [this] {
    secondsPlayed += app::Driver::kFrameSeconds;
    // An empty reference means that no scene is being watched. The test keeps one scene from being
    // hooked on each frame, which would multiply its counts.
    if (!watchedScene && ui::MenuManager::Instance) WatchScene();
  });
  engine::Log::OnMessage().Subscribe(this, [this](const engine::LogEntry& entry) {
    if (entry.text.ends_with("translation dictionary.")) untranslated.insert(entry.text);
  });
}

void PlayRecord::WatchScene() {
  watchedScene = ui::MenuManager::Instance;
  for (const auto& screen : engine::Scenes::FindAll<ui::Group>()) {
    const engine::Node& node = screen->GetNode();
    const std::string id = node.Id().empty() ? node.Path() : node.Id();
    // Adding zero still makes an entry, which is how Summary knows the screens that never came up.
    // A screen already visible counts once here, as the listener below comes too late for it.
    screens[id] += screen->Visible() ? 1 : 0;
    screen->OnShow.Subscribe(watchedScene, [this, id] {
      ++screens[id];
      Note("  shows " + id);
    });
  }
  Round::Any().SessionInitialized.Subscribe(watchedScene, [this](const auto&) { ++roundsStarted; });
  Round::Any().SessionCompleted.Subscribe(watchedScene, [this](int, int, int) { ++roundsFinished; });
}

void PlayRecord::Note(const std::string& action) {
  if (actions.size() == kRememberedActions) actions.pop_front();
  actions.push_back(fmt::format("  {:.2f} {}\n", secondsPlayed, action));
  engine::Log::Info(fmt::format("Player at {:.2f}: {}", secondsPlayed, action));
}

std::string PlayRecord::RecentActions() const {
  std::string lines;
  for (const std::string& action : actions) lines += action;
  return lines;
}

std::string PlayRecord::Summary() const {
  std::string seen, unseen, complaints;
  for (const std::string& line : untranslated) complaints += line + "\n";
  for (const auto& [id, count] : screens) {
    if (count > 0)
      seen += fmt::format(" {}={}", id, count);
    else
      unseen += " " + id;
  }
  return fmt::format(
      "{:.2f} hours, {} rounds started, {} finished, {} relaunches\nSeen:{}\nNever seen:{}\n{}",
      secondsPlayed / 3600, roundsStarted, roundsFinished, relaunches, seen, unseen, complaints);
}
