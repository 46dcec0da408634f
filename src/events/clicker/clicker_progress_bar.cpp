/*
 * Turns a finished round into bar fill and tools for the running clicker event, then plays that
 * gain on the round summary. CountRound comes first: it stores the new fill and owes the tools,
 * whether or not a summary opens. Enabling the bar then fetches the progress, and Count adds the
 * owed tools and sends the result before Fill starts to animate. What is saved therefore does not
 * depend on the animation, which ends by writing the counted results over whatever it has drawn.
 */
#include "events/clicker/clicker_progress_bar.h"

#include <algorithm>
#include <utility>

#include "bingo/round/bingo_manager.h"
#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/time.h"
#include "events/clicker/clicker_rules.h"
#include "events/clicker/clicker_tools.h"
#include "events/events_manager.h"
#include "events/progress/send_event_data.h"
#include "platform/backend/outbox.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "player/wallet/currency_manager.h"

namespace {
const engine::Registration<ClickerGameEventProgressBar> kRegistration("ClickerGameEventProgressBar");

// A bar counts as full from 0.97 on. FillBar in the rules uses the same two limits, so change them
// together, or the animation will jump when it ends.
constexpr float kFullBar = 0.97F;
constexpr float kBarsAtOnce = 3;
}  // namespace

void ClickerGameEventProgressBar::CountRound(int bingos) {
  const auto& events = *Quorin::Event::EventsManager::Instance;
  const std::string& eventID = events.ClickerGameEventID();
  const bool playing = std::ranges::any_of(events.ActiveEvents(), [&](const Quorin::Event::Events& event) {
    return event.name == events.clickerEventName &&
           event.eventState == Quorin::Event::Events::EventState::PLAYING;
  });
  // Cleared before the checks, so that a round outside the event cannot show an earlier round's
  // gain again.
  roundCounted = false;
  if (eventID.empty() || !playing) return;
  const int level = PlayerManager::Instance->Level();
  const int flowerCost = CurrencyManager::Instance->flowerCost;
  const int cards = BingoManager::Instance->GetPlayerCardsCount();
  // The stored fill belongs to one event. Another event's ID drops it, and the bar starts from 0.
  if (engine::Prefs::GetString(PlayerPrefsKeys::ClickerGameEventID) != eventID) {
    engine::Prefs::DeleteKey(PlayerPrefsKeys::ClickerGameProgressBar);
    engine::Prefs::SetString(PlayerPrefsKeys::ClickerGameEventID, eventID);
  }
  startFill = engine::Prefs::GetFloat(PlayerPrefsKeys::ClickerGameProgressBar, 0);
  roundExp = RoundExp(level, flowerCost, cards, bingos);
  const BarFill result = FillBar(startFill, roundExp);
  // The tools and the fill are kept in the frame of the round's end, so that a kill keeps both or neither.
  ClickerTools::Owe(result.tools, std::string(ClickerTools::kRoundOrderPrefix) + platform::NewCallId());
  engine::Prefs::SetFloat(PlayerPrefsKeys::ClickerGameProgressBar, result.fill);
  finalFill = result.fill;
  roundCounted = true;
}

void ClickerGameEventProgressBar::OnEnable() {
  counted = false;
  calculating = Run(CalculateExp());
}

void ClickerGameEventProgressBar::OnDisable() {
  // Left early: the count is already saved, so the bar only shows where it ends.
  if (!counted) return;
  progressBar->SetFillAmount(finalFill);
  toolCountText->SetNumber(finalTools);
}

engine::Sequence ClickerGameEventProgressBar::CalculateExp() {
  const std::string eventID = Quorin::Event::EventsManager::Instance->ClickerGameEventID();
  if (eventID.empty()) co_return;
  // A summary shows the round that ended last, once.
  const bool shown = std::exchange(roundCounted, false);
  // The stored fill already includes the round, so the animation has to start from the value kept
  // before it. With no round to show, exp is 0 and the bar stands still at the stored fill.
  const float fromFill =
      shown ? startFill : engine::Prefs::GetFloat(PlayerPrefsKeys::ClickerGameProgressBar, 0);
  const float exp = shown ? roundExp : 0;
  if (!shown) finalFill = fromFill;
  // Counted and saved in the fetch's answer, even when the summary has moved on by then.
  FetchEventProgress(eventID, this, [this, eventID](std::optional<Networking::NetworkData> answer) {
    const std::optional<ClickerUserData> fetched =
        answer ? ClickerUserData::FromDocument(*answer) : std::nullopt;
    // A failed fetch leaves the tools owed for a later save.
    if (!fetched) return;
    Count(*fetched, eventID);
  });
  while (!counted) co_await Wait(0);
  toolCountText->SetNumber(toolsBefore);
  progressBar->SetFillAmount(fromFill);
  co_await Fill(fromFill, exp, toolsBefore);
}

void ClickerGameEventProgressBar::Count(ClickerUserData fetched, const std::string& eventID) {
  userProgressData = std::move(fetched);
  // Read before ApplyOwed changes the progress: the animation starts from this number and ends at
  // finalTools.
  toolsBefore = userProgressData.tool;
  const std::vector<std::string> carried = ClickerTools::ApplyOwed(userProgressData);
  finalTools = userProgressData.tool;
  counted = true;
  SendEventData::Instance->SendDataToServer(
      userProgressData.ToDocument(), eventID,
      {Quorin::Event::EventsManager::Instance, [carried](const Networking::INetworkResponse& saved) {
         // Only a save without errors settles the owed tools, and only those this document
         // carried. After an error they stay owed.
         if (!saved.HasErrors) ClickerTools::Delivered(carried);
       }});
}

// Plays the gain at one bar per unit of Delta. An exp of 450 is 4.5 bars, more than three, so 3
// tools are added at once and a single bar is played.
engine::Sequence ClickerGameEventProgressBar::Fill(float startFill, float exp, int toolsBefore) {
  float left = exp / 100.0F, fill = startFill;
  toolCount = toolsBefore;
  if (left > kBarsAtOnce) {
    toolCount += static_cast<int>(left) - 1;
    toolCountText->SetNumber(toolCount);
    left = 1;
  }
  while (left > 0) {
    co_await Wait(0);
    const float step = std::min(left, engine::Time::Delta());
    fill += step;
    left -= step;
    // What goes beyond the full mark is dropped here, so the drawn fill can drift from the counted
    // one.
    if (fill >= kFullBar) {
      fill = 0;
      toolCount += 1;
      toolCountText->SetNumber(toolCount);
      if (toolImage) toolImage->Show();
    }
    progressBar->SetFillAmount(fill);
  }
  // Replaces the drawn values with the counted ones, which also brings in owed tools from earlier
  // rounds.
  progressBar->SetFillAmount(finalFill);
  toolCountText->SetNumber(finalTools);
}
