/*
 * Plays the game through its visible controls, with every choice drawn from one seeded generator,
 * so an added or removed draw changes the rest of a seed's run. Act makes one move: it follows the
 * tutorial's hand, daubs in a round, runs an errand, signs in, makes a disturbance or taps a
 * button. Errands that start from the lobby get there through ReturnToLobby, which works through
 * known buttons and the back key until InClearLobby agrees. Tap counts are kept by node path, not
 * by node, and so carry over relaunches.
 */
#include "soak/random_player.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <ranges>

#include "app/play/card_player.h"
#include "app/play/screen_reader.h"
#include "engine/graphics/offscreen.h"
#include "engine/menus/menu_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"

namespace {

using app::CardPlayer;
using app::ScreenReader;
using engine::Vec2;

// With 0.6 seconds waited after each, 200 attempts take at least 120 seconds of game time.
constexpr int kAttemptsToReturn = 200;
constexpr int kLongestWarmUpSeconds = 60;

bool OnScreen(const char* target) { return !ScreenReader::Find(target).empty(); }

}  // namespace

// No menu manager counts as not clear. The header buttons must have a touch point, so a cover that
// is missing from the list of overlays can still be noticed.
bool RandomPlayer::InClearLobby() {
  const auto& menus = ui::MenuManager::Instance;
  if (!menus || !menus->IsOpen("Lobby_MENU") || menus->CurrentPopup() || !menus->BackEnabled()) return false;
  const std::array overlays = {"#loadingUI", "#AdsUIEG", "#highlighterBGUIE", "#handUIE", "#touchBlocker"};
  const std::array buttons = {"#settingsBTN", "#profileBTN", "#DailyBonusBTN"};
  return std::ranges::none_of(overlays, OnScreen) && std::ranges::all_of(buttons, [](const char* id) {
           return ScreenReader::TouchPoint(id).has_value();
         });
}

// Chance draws from random, so random must stay declared before thrifty: members are initialised
// in the order of their declaration.
RandomPlayer::RandomPlayer(app::Driver& driver, PlayRecord& record, std::uint64_t seed)
    : driver(driver), record(record), random(seed), thrifty(Chance(0.4F)) {}

Vec2 RandomPlayer::AnyPoint() {
  return Vec2{random.Value(), random.Value()} * engine::Application::CanvasSize();
}

void RandomPlayer::Act() {
  const bool inRound = CardPlayer::RoundIsRunning();
  // Drawn only outside a round, so the last draw before a round starts holds until it ends.
  if (!inRound) attentive = Chance(0.7F);
  if (OnScreen("#handUIE") && Chance(0.5F) && FollowTheHand()) {
    // The tutorial goes on.
  } else if (inRound && Chance(attentive ? 0.997F : 0.9F)) {
    if (attentive && ui::MenuManager::Instance->CurrentPopup() && !TapAnyClose()) TapAny({"#keepPlayingBTN"});
    // One move in twenty tries #nextPUBTN first, and if that is out of reach the daub is made
    // after all. The return then skips the pause at the end of Act.
    if (Chance(0.95F) || !TapAny({"#nextPUBTN"})) CardPlayer(driver).DaubNext();
    return;
  } else if (!inRound && Chance(0.04F)) {
    // Each branch takes its share of what the ones before it left. With no hand and no sign-in
    // field on screen, a move outside a round is an errand in 4% of cases, a disturbance in 0.96 ×
    // 0.25 = 24% and a tap in 72%.
    RunAnErrand();
  } else if (OnScreen("#signInName") && Chance(0.3F)) {
    SignIn();
  } else if (Chance(0.25F)) {
    Disturb();
  } else {
    TapSomething();
  }
  // Mostly a person's pace, and sometimes a second tap before the screen has answered the first.
  driver.Wait(Chance(0.25F) ? random.Range(0.0F, 0.15F) : random.Range(0.3F, Chance(0.1F) ? 8.0F : 1.2F));
}

bool RandomPlayer::IsAbsorbed() const { return attentive && CardPlayer::RoundIsRunning(); }

void RandomPlayer::Back() {
  record.Note("back");
  ui::Input::Press(ui::Key::Back);
}

void RandomPlayer::TapSomething(std::string_view within) {
  std::vector<std::pair<float, const engine::Node*>> wishes;
  for (const ui::VisibleNode& item : ui::Canvas::Visible()) {
    const auto* handler = item.node->Get<ui::TouchHandler>();
    if (!handler || !handler->TakesTaps() || !item.touchable) continue;
    const std::string path = item.node->Path();
    // An empty `within` is found in every path and so filters nothing.
    if (path.find(within) == std::string::npos || (thrifty && path.ends_with("storeBuy"))) continue;
    const bool wipes = path.ends_with("resetGameBTN");  // Seldom, or no account would grow old.
    // A button never tapped draws between 0 and 3, one tapped three times between 0 and 1 + 2 / 2
    // = 2, and a much-tapped one between 0 and little more than 1. The largest draw goes first, so
    // old buttons still get a turn.
    wishes.emplace_back(random.Value() * (wipes ? 0.7F : 1 + 2 / std::sqrt(1 + float(taps[path]))),
                        item.node);
  }
  std::ranges::stable_sort(wishes, std::greater(), &std::pair<float, const engine::Node*>::first);
  for (const auto& [wish, node] : wishes) {
    const Vec2 centre = node->WorldRect().Centre();
    const engine::Node* hit = ui::Canvas::HitTest(centre);
    // Something else lies over the centre, so the next wish is tried.
    if (!hit || !hit->IsInside(*node)) continue;
    ++taps[node->Path()];
    record.Note("tap " + node->Path());
    driver.TapAt(centre);
    if (Chance(0.05F)) {
      record.Note("tap it again");
      // The point is not tested again, so this tap may land on whatever the first one brought up.
      driver.TapAt(centre);
    }
    return;
  }
}

bool RandomPlayer::TapAny(std::initializer_list<const char*> targets) {
  for (const char* target : targets) {
    if (const auto point = ScreenReader::TouchPoint(target)) {
      record.Note(std::string("tap ") + target);
      driver.TapAt(*point);
      return true;
    }
  }
  return false;
}

bool RandomPlayer::TapAnyClose() {
  const auto isClose = [](std::string id) {
    // The id is a copy and can be changed in place. Taking unsigned char matters because tolower
    // is undefined for negative values.
    std::ranges::transform(id, id.begin(), [](unsigned char c) { return std::tolower(c); });
    return id == "closebtn" || id == "closebutton";
  };
  const std::vector<ui::VisibleNode> visible = ui::Canvas::Visible();
  // Walks the list from its end, so that of several close buttons the last one listed is tried
  // first.
  for (const ui::VisibleNode& item : std::ranges::reverse_view(visible)) {
    const auto* handler = item.node->Get<ui::TouchHandler>();
    if (!handler || !handler->TakesTaps() || !item.touchable || !isClose(item.node->Id())) continue;
    const Vec2 centre = item.node->WorldRect().Centre();
    const engine::Node* hit = ui::Canvas::HitTest(centre);
    if (!hit || !hit->IsInside(*item.node)) continue;
    record.Note("tap " + item.node->Path());
    driver.TapAt(centre);
    return true;
  }
  return false;
}

void RandomPlayer::Disturb() {
  // One draw is cut into shares: back 35%, tap 25%, drag 20%, typing 11%, a drawn frame 2%,
  // minimising 5.5% and a relaunch 1.5%.
  const float draw = random.Value();
  if (draw < 0.35F) {
    Back();
  } else if (draw < 0.6F) {
    const Vec2 point = AnyPoint();
    record.Note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
    driver.TapAt(point);
  } else if (draw < 0.8F) {
    const Vec2 from = AnyPoint(), to = AnyPoint();
    record.Note(fmt::format("drag from {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    driver.Drag(from, to - from);
  } else if (draw < 0.91F) {
    record.Note("type");
    // The integer range has to leave out its upper bound: at(4) on these four texts would throw.
    ui::Input::Type(std::array{"Plum", "<b>ñ\"\\", "{0} %s 🎁", "DELETE"}.at(random.Range(0, 4)));
    ui::Input::Press(std::array{ui::Key::Backspace, ui::Key::Enter, ui::Key::Tab}.at(random.Range(0, 3)));
  } else if (draw < 0.93F) {
    engine::Offscreen().DrawFrame();  // Nothing else here draws.
  } else if (draw < 0.985F) {
    // One absence in five is long, up to 100,000 seconds or nearly 28 hours.
    const float seconds = Chance(0.8F) ? random.Range(1.0F, 60.0F) : random.Range(60.0F, 100'000.0F);
    record.Note(fmt::format("minimise {:.0f}", seconds));
    driver.Minimise(seconds);
  } else {
    const float hours = Chance(0.5F) ? 0 : random.Range(0.0F, 40.0F);
    record.Note(fmt::format("relaunch {:.1f}", hours));
    driver.Relaunch(hours);
  }
}

void RandomPlayer::RunAnErrand() {
  enum Errand { Round, HiddenObjects, Shop };
  constexpr std::array kErrands = {Round, HiddenObjects, Shop, Round, Round};
  // The count moves on only when an errand gets under way, so one that failed is tried again next
  // time. After 7 errands, 7 % 5 = 2 picks the shop.
  const Errand errand = kErrands.at(errands % kErrands.size());
  if (errand == Shop) {
    if (ReturnToLobby() && TapAny({Chance(0.5F) ? "#addFlowersBTN" : "#addCoinsBTN"})) ++errands;
  } else if (OpenARoom()) {
    ++errands;
    if (errand == Round && Chance(0.5F)) TapAny({Chance(0.7F) ? "#moreCardsBTN" : "#fewerCardsBTN"});
    TapAny({errand == Round ? "#playBTN" : "#hogPlayButton"});
    if (errand == HiddenObjects) SearchThePicture();
    for (int second = 0; errand == Round && second < kLongestWarmUpSeconds; ++second) {
      // A popup also ends the wait, and is left for a later move to deal with.
      if (CardPlayer::RoundIsRunning() || ui::MenuManager::Instance->CurrentPopup()) break;
      driver.Wait(1);
    }
  }
}

bool RandomPlayer::OpenARoom() {
  if (ScreenReader::TouchPoint("#playBTN")) return true;
  if (!ReturnToLobby()) return false;
  for (int turns = random.Range(0, 4); turns > 0; --turns) {
    TapAny({Chance(0.5F) ? "#nextRoomBTN" : "#previousRoomBTN"});
    driver.Wait(0.5);
  }
  record.Note("tap the room in the middle");
  driver.TapAt(engine::Application::CanvasSize() / 2.0F);
  // Gives the room up to five seconds to open, and taps through the info or the hint that may
  // stand before the play button.
  for (int second = 0; second < 5 && !ScreenReader::TouchPoint("#playBTN"); ++second) {
    driver.Wait(1);
    TapAny({"#roomInfoPlayButton", "#betUpgradeHintPUP/closeBTN"});
  }
  return ScreenReader::TouchPoint("#playBTN").has_value();
}

void RandomPlayer::SearchThePicture() {
  driver.Wait(1);
  // The search also ends as soon as #zoomBTN is out of reach, so no taps are spent once the
  // picture is gone or covered.
  for (int tries = random.Range(0, 40); tries > 0 && ScreenReader::TouchPoint("#zoomBTN"); --tries) {
    TapSomething("zoomObject");
    driver.Wait(0.3);
  }
}

/// Two people take turns, so that links meet accounts that are taken.
void RandomPlayer::SignIn() {
  if (!TapAny({"#signInName"})) return;
  // The text carries no target of its own, so the field has to be tapped before it is typed.
  ui::Input::Type(Chance(0.5F) ? "Ann" : "Bob");
  driver.Step();
  TapAny({"#signInPassword"});
  ui::Input::Type("garden gate");
  driver.Step();
  TapAny({"#signInSubmit"});
}

bool RandomPlayer::FollowTheHand() {
  const auto fingertips = ScreenReader::Find("#tutorialHand/fingertip");
  // With no fingertip to aim at nothing is tapped, and the callers go on to their next choice.
  if (fingertips.empty()) return false;
  record.Note("follow the hand");
  driver.TapAt(fingertips.front()->Position());
  return true;
}

bool RandomPlayer::ReturnToLobby() {
  for (int attempt = 0; attempt < kAttemptsToReturn; ++attempt) {
    // Tested before anything is tapped, so a call made in a clear lobby changes nothing and takes
    // no time.
    if (InClearLobby()) return true;
    // The album's hint holds the lobby until the album opens, and its first walkthrough until it is read.
    const bool album =
        (OnScreen("#CollectiblesHintUIEG") && TapAny({"#CollectiblesBTN"})) ||
        (OnScreen("#CardCarnivalInfo_PUP") && !ScreenReader::TouchPoint("#CardCarnivalInfo_PUP/closeBTN") &&
         TapAny({"#walkthroughNextBTN"}));
    // The first target within reach wins. If there is none, even attempts press back, while odd
    // ones try a close button, the hand and #quitBTN, and press back only when all three fail. The
    // alternation gets past a popup that ignores one of the two ways.
    const bool answered =
        album || TapAny({"#leaveRoundBTN", "#skipTutorialBTN", "#agreeButton", "#analyticsToggle",
                         "#guestBTN", "#agreeOnPrivacyBTN", "#okBTN", "#collectBTN", "#claimRoomBTN",
                         "#claimAlbumBTN", "#boosterRewardOK", "#keepCurrentBTN",
                         // An event's round-complete, time-is-up and finish popups take no back key.
                         "#collectRoundRewardsButton", "#timeIsUpButton", "#completeEventButton"});
    // The tutorial switches the back key off.
    if (!answered && (attempt % 2 == 0 || !(TapAnyClose() || FollowTheHand() || TapAny({"#quitBTN"}))))
      Back();
    driver.Wait(0.6);
  }
  return false;
}
