#include "soak/random_player.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "app/play/card_player.h"
#include "app/play/screen_reader.h"
#include "engine/loading/scenes.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace {

using app::CardPlayer;
using app::ScreenReader;
using engine::Vec2;

constexpr size_t kRememberedActions = 40;
constexpr int kAttemptsToReturn = 400;

bool OnScreen(const char* target) { return !ScreenReader::Find(target).empty(); }

bool InClearLobby() {
  return OnScreen("#Lobby_MENU") && !ui::MenuManager::Instance->CurrentPopup() &&
         ui::MenuManager::Instance->BackEnabled() && ScreenReader::TouchPoint("#settingsBTN") &&
         ScreenReader::TouchPoint("#DailyBonusBTN");
}

}  // namespace

RandomPlayer::RandomPlayer(app::Driver& driver, std::uint64_t seed) : driver(driver), random(seed) {
  driver.OnFrame.Subscribe(&driver, [this] { WatchScreens(); });
}

void RandomPlayer::WatchScreens() {
  if (watchedScene || !ui::MenuManager::Instance) return;
  watchedScene = ui::MenuManager::Instance;
  for (const auto& screen : engine::Scenes::FindAll<ui::Group>()) {
    int& count = screensSeen[screen->GetNode().Id()];
    count += screen->Visible() ? 1 : 0;
    screen->OnShow.Subscribe(watchedScene, [&count] { ++count; });
  }
}

void RandomPlayer::Note(std::string action) {
  if (actions.size() == kRememberedActions) actions.erase(actions.begin());
  actions.push_back(fmt::format("  {:.2f} {}\n", engine::Time::Now(), action));
}

std::string RandomPlayer::RecentActions() const {
  std::string lines;
  for (const std::string& action : actions) lines += action;
  return lines;
}

Vec2 RandomPlayer::AnyPoint() {
  return Vec2{random.Value(), random.Value()} * engine::Application::CanvasSize();
}

void RandomPlayer::Act() {
  if (CardPlayer::RoundIsRunning() && Chance(0.97F)) {
    CardPlayer(driver).DaubNext();
    return;
  }
  if (Chance(0.03F)) {
    HeadForARound();
  } else if (Chance(0.25F)) {
    Disturb();
  } else {
    TapSomething();
  }
  // Mostly a person's pace, and sometimes a second tap before the screen has answered the first.
  driver.Wait(Chance(0.25F) ? random.Range(0.0F, 0.15F) : random.Range(0.3F, Chance(0.1F) ? 8.0F : 1.2F));
}

void RandomPlayer::TapSomething() {
  std::vector<std::pair<float, const engine::Node*>> wishes;
  for (const ui::VisibleNode& item : ui::Canvas::Visible()) {
    const auto* handler = item.node->Get<ui::TouchHandler>();
    if (!handler || !handler->TakesTaps() || !item.touchable) continue;
    const std::string path = item.node->Path();
    const bool wipes = path.ends_with("resetGameBTN");  // Seldom, or no account would grow old.
    wishes.emplace_back(random.Value() * (wipes ? 0.1F : 1 + 2 / std::sqrt(1 + float(taps[path]))),
                        item.node);
  }
  std::ranges::stable_sort(wishes, std::greater(), &std::pair<float, const engine::Node*>::first);
  for (const auto& [wish, node] : wishes) {
    const Vec2 centre = node->WorldRect().Centre();
    const engine::Node* hit = ui::Canvas::HitTest(centre);
    if (!hit || !hit->IsInside(*node)) continue;
    ++taps[node->Path()];
    Note("tap " + node->Path());
    driver.TapAt(centre);
    return;
  }
}

bool RandomPlayer::TapAny(std::initializer_list<const char*> targets) {
  for (const char* target : targets) {
    if (const auto point = ScreenReader::TouchPoint(target)) {
      Note(std::string("tap ") + target);
      driver.TapAt(*point);
      return true;
    }
  }
  return false;
}

void RandomPlayer::HeadForARound() {
  if (!OnScreen("#CardSelection_MENU") && !ReturnToLobby()) return;
  for (int turns = random.Range(0, 3);
       turns > 0 && TapAny({Chance(0.5F) ? "#nextRoomBTN" : "#previousRoomBTN"}); --turns)
    driver.Wait(0.5);
  if (OnScreen("#Lobby_MENU")) driver.TapAt(engine::Application::CanvasSize() / 2.0F);
  for (int second = 0; second < 45 && !CardPlayer::RoundIsRunning(); ++second) {
    driver.Wait(1);
    if (second < 5) TapAny({"#roomInfoPlayButton", "#betUpgradeHintPUP/closeBTN", "#playBTN"});
  }
}

void RandomPlayer::Disturb() {
  const float draw = random.Value();
  if (draw < 0.35F) {
    Note("back");
    ui::Input::Press(ui::Key::Back);
  } else if (draw < 0.6F) {
    const Vec2 point = AnyPoint();
    Note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
    driver.TapAt(point);
  } else if (draw < 0.8F) {
    const Vec2 from = AnyPoint();
    Note("drag");
    driver.Drag(from, AnyPoint() - from);
  } else if (draw < 0.93F) {
    Note("type");
    ui::Input::Type(std::array{"Plum", "<b>ñ\"\\", "longer password", "DELETE"}.at(random.Range(0, 4)));
  } else if (draw < 0.985F) {
    Note("minimise");
    driver.Minimise(Chance(0.8F) ? random.Range(1.0F, 60.0F) : random.Range(60.0F, 100'000.0F));
  } else {
    Note("relaunch");
    ++relaunches;
    driver.Relaunch(Chance(0.5F) ? 0 : random.Range(0.0F, 40.0F));
  }
}

bool RandomPlayer::ReturnToLobby() {
  for (int attempt = 0; attempt < kAttemptsToReturn; ++attempt) {
    if (InClearLobby()) return true;
    if (attempt % 2 == 0) {
      Note("back");
      ui::Input::Press(ui::Key::Back);
      driver.Wait(0.4);
    }
    const bool plainWay = TapAny({"#leaveRoundBTN", "#agreeButton", "#guestBTN", "#okBTN", "#collectBTN"});
    if (!plainWay && attempt > 5 && !InClearLobby()) {
      if (CardPlayer::RoundIsRunning() && Chance(0.5F))
        CardPlayer(driver).DaubNext();
      else
        TapSomething();
    }
    driver.Wait(0.6);
  }
  return false;
}
