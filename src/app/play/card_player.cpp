/*
 * Plays a bingo round by tapping called numbers one at a time through the Driver, for the `daub`
 * script line and for callers in code. DaubRound waits for a round, then repeats DaubNext until
 * the round ends, the stop test is met or the time limit passes. The called slots are read afresh
 * before each tap, because every tap or wait steps the game and can change the round.
 */
#include "app/play/card_player.h"

#include <limits>

#include "app/play/driver.h"
#include "app/play/screen_reader.h"
#include "bingo/cards/bingo_card.h"
#include "bingo/cards/card_slot.h"
#include "bingo/round/bingo_manager.h"
#include "engine/system/time.h"

namespace app {
namespace {

constexpr double kGlanceSeconds = 0.1;
constexpr double kPageTurnSeconds = 0.4;
constexpr double kLongestRoundSeconds = 900;

// `daub` plays to the end of the round, and `daub COUNT` stops after that many daubs.
const PlayCommand kDaub("daub", [](Driver& driver, const PlayCommand::Words& words) {
  const double wanted = words.Number(0, std::numeric_limits<double>::infinity());
  CardPlayer(driver).DaubRound([wanted](int daubs) { return daubs >= wanted; });
});

}  // namespace

bool CardPlayer::RoundIsRunning() {
  if (!BingoManager::Instance) return false;
  const Round& round = Round::Current();
  return !round.GetActiveCards().empty() && !round.IsFinished();
}

std::vector<engine::Ref<CardSlot>> CardPlayer::CalledSlots() {
  const Round& round = Round::Current();
  std::vector<engine::Ref<CardSlot>> slots;
  for (const auto& card : round.GetActiveCards()) {
    for (const int number : round.GetNumbersCalled()) {
      const int index = card->IsNumberFound(number);
      // A negative index means that the card does not have the number.
      if (index >= 0 && !card->GetSlot(index).IsDaubed()) slots.emplace_back(card->GetSlot(index));
    }
  }
  return slots;
}

bool CardPlayer::DaubNext() {
  const auto slots = CalledSlots();
  for (const auto& slot : slots) {
    if (const auto point = ScreenReader::TouchPoint(slot->GetNode())) {
      driver.TapAt(*point);
      return true;
    }
  }
  // Called slots with no touch point are taken to be on another page. Both waits let game time
  // pass, so the deadline in DaubRound can be reached.
  const auto arrow = slots.empty() ? std::nullopt : ScreenReader::TouchPoint("#cardArea/arrow");
  if (arrow) driver.TapAt(*arrow);
  driver.Wait(arrow ? kPageTurnSeconds : kGlanceSeconds);
  return false;
}

void CardPlayer::DaubRound(const std::function<bool(int)>& stop) {
  if (!driver.WaitFor(RoundIsRunning)) throw PlayFailure("no round is running");
  const double deadline = engine::Time::Now() + kLongestRoundSeconds;
  // `stop` is asked before each tap, so `daub 0` taps nothing.
  for (int daubs = 0; RoundIsRunning() && !(stop && stop(daubs));) {
    if (engine::Time::Now() > deadline) throw PlayFailure("the round did not end");
    if (DaubNext()) ++daubs;
  }
}

}  // namespace app
