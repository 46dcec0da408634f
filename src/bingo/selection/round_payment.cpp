/*
 * Settles a round in flowers and reports it. PayForRound prices the choice and takes the flowers,
 * and perhaps a free auto-daub round, only if the wallet can pay. RecordRoundStart belongs after a
 * true result, since it counts the round as played without checking for payment.
 */
#include "bingo/selection/round_payment.h"

#include "bingo/rooms/room_properties.h"
#include "bingo/selection/round_price.h"
#include "engine/system/prefs.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "player/wallet/currency_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "store/shop/shop.h"

namespace {

/// What the analytics count for a bet level, whatever it costs.
constexpr int kSinkPerBetLevel = 2;

void RecordSink(int amount, Item item) {
  AnalyticsTracker::Instance->RecordResourceEventSink("flowers", amount,
                                                      {.place = Place::gameLobby, .item = item});
}

}  // namespace

int FreeAutoDaubs() { return engine::Prefs::GetInt(PlayerPrefsKeys::FreeAutoDaubs); }

bool PayForRound(const RoundChoice& choice, const RoomProperties& room) {
  CurrencyManager& wallet = *CurrencyManager::Instance;
  const int price = RoundPrice(choice, room.cardCost);
  // Checked before anything changes, so a refused round costs neither flowers nor a free
  // auto-daub.
  if (!wallet.CanPayFlowers(price, true)) {
    Shop::Instance->Open(Shop::kFlowers);
    return false;
  }
  wallet.ConsumeFlowers(price, "round_start",
                        {.reason = Reason::StartRound,
                         .place = Place::gameLobby,
                         .room = room.RoomIndex + 1,
                         .item = Item::StartRound});
  // Uses the same count that RoundPrice saw, so a free round is spent when it kept auto-daub out
  // of the price. A count of 3 is saved as 2.
  if (choice.autoDaub && choice.freeAutoDaubs > 0) {
    engine::Prefs::SetInt(PlayerPrefsKeys::FreeAutoDaubs, choice.freeAutoDaubs - 1);
  }
  return true;
}

void RecordRoundStart(const RoundChoice& choice, const RoomProperties& room) {
  AnalyticsTracker::Instance->RoundStart(room.RoomIndex + 1, choice.cardsCount, choice.betLevel);
  PlayerManager::Instance->RecordRoundPlayed();
  if (choice.autoDaub && FreeAutoDaubs() <= 0) RecordSink(room.cardCost, Item::AutoDaub);
  // Bet 4 records 2 * 3 = 6 flowers, independent of the card cost.
  if (choice.betLevel > 1) RecordSink(kSinkPerBetLevel * (choice.betLevel - 1), Item::BetLevelUpgrade);
  if (choice.cardsCount > 1) RecordSink(choice.cardsCount * room.cardCost, Item::IncreaseNumberOfCards);
}
