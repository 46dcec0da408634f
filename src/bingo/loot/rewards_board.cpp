/*
 * Turns the round's events into counter updates. A recorded reward only says which counter to
 * refresh; the value comes from the round's running totals, so no sums are kept here. Executed
 * power-ups turn on the multiplier icons, and clearing the session resets counters and icons
 * together.
 */
#include "bingo/loot/rewards_board.h"

#include "bingo/loot/reward_slot.h"
#include "bingo/powerups/powerups_manager.h"
#include "bingo/round/round.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/system/enum_name.h"
#include "engine/system/log.h"

namespace {

const engine::Registration<RewardsBoard> kRegistration("RewardsBoard");

/// Loot is counted once it has flown to its counter.
constexpr float kFlightSeconds = 2;

}  // namespace

RewardsBoard::RewardsBoard() = default;

void RewardsBoard::Start() {
  Round::Any().RewardRecorded.Subscribe(this, &RewardsBoard::OnRewardRecorded);
  Round::Any().SessionCleared.Subscribe(this, &RewardsBoard::ClearData);
  PowerUpsManager::Instance->PowerupExecuted.Subscribe(
      this, [this](PowerUpTypes kind, const auto& /*affectedSlots*/) { OnPowerupExecuted(kind); });
}

void RewardsBoard::OnRewardRecorded(SessionRewardTypes reward) {
  using enum SessionRewardTypes;
  engine::Log::Info("Reward.. : " + EnumName<EventItems>(reward));
  const Round& round = Round::Current();
  // These are totals, not increments, so a newer update can replace one that still waits without
  // losing anything.
  const SessionRewards tally = round.GetSessionRewards();
  const auto count = [](const Ref<RewardSlot>& slot, int value, float delay) {
    slot->SetNumber(value, /*immediate=*/false, delay);
  };
  switch (reward) {
    case DaubXP:
      count(daubCountSlot, round.GetPlayerDaubsCount(), 0);
      // A daub changes the XP as well, so two counters move: with 30 XP from daubs and 50 from
      // bingos, the second shows 80.
      [[fallthrough]];
    case BingoXP:
      return count(totalXPSlot, tally.DaubXP + tally.BingoXP, 0);
    case Coins:
      // Coins from loot and from bingos share one counter, refreshed when a Coins reward is
      // recorded.
      return count(coinsSlot, tally.Coins + tally.BingoCoins, kFlightSeconds);
    case Flowers:
      return count(flowersSlot, tally.Flowers, kFlightSeconds);
    case GiftBox:
      return count(chestsSlot, tally.Giftboxes, kFlightSeconds);
    case HOGObject:
      return count(hogObjectsSlot, tally.HOGObjectsCount, kFlightSeconds);
    case Missions:
      return count(missionsSlot, tally.MissionItems, kFlightSeconds);
    case EventItems:
      return count(eventsSlot, tally.EventItems, kFlightSeconds);
    case Powerups:
      // Power-ups have no counter on the board.
      return;
  }
}

void RewardsBoard::OnPowerupExecuted(PowerUpTypes powerupType) {
  if (powerupType == PowerUpTypes::DoublePayout) DoublePayoutIconUIE->Show();
  if (powerupType == PowerUpTypes::DoubleXP) DoubleXPIconUIE->Show();
}

void RewardsBoard::ClearData() {
  for (const auto* slot : {&daubCountSlot, &totalXPSlot, &coinsSlot, &flowersSlot, &chestsSlot,
                           &hogObjectsSlot, &missionsSlot, &eventsSlot}) {
    (*slot)->Clear();
  }
  // Hidden without a transition, so that no multiplier icon lingers into the next round.
  DoubleXPIconUIE->HideImmediate();
  DoublePayoutIconUIE->HideImmediate();
}
