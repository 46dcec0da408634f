/*
 * Pays a round to the player and returns a receipt of what was paid. PayRound sums the opened
 * boxes, works out the payout and then credits wallet, power-ups, card packs, experience and
 * hidden objects through their managers. Some of its helpers read the current room from
 * GameManager, so the round's own room must be current during the call. PayRoundAgain works from
 * the receipt and touches only the wallet. Neither call remembers that it was made, so the caller
 * must make each one once per round.
 */
#include "bingo/summary/round_receipt.h"

#include <fmt/core.h>
#include "bingo/loot/loot_manager.h"
#include "bingo/powerups/powerup_storage.h"
#include "bingo/rooms/game_manager.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "meta/collectibles/collectibles_manager.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "player/wallet/currency_manager.h"
#include "shell/analytics/analytics_tracker.h"

namespace {

constexpr int kCommonCardPack = 0;

// Amounts of 0 or less are skipped, so the wallet gets no empty credits.
void CreditWallet(const Payout& payout, const Source& source) {
  CurrencyManager& wallet = *CurrencyManager::Instance;
  if (payout.coins > 0) wallet.AddCoins(payout.coins, source);
  if (payout.flowers > 0) wallet.AddFlowers(payout.flowers, source);
}

/// The inventory's list may already hold the round's pack, so only what this grant appends is given back.
std::vector<PowerUpTypes> GrantPowerups(int count) {
  if (count < 1) return {};
  PowerupStorage& storage = *PowerupStorage::Instance;
  const GameManager& game = *GameManager::Instance;
  // The length is kept rather than an iterator, because appending may move the list's storage.
  // With 2 power-ups in the list and 3 granted, the entries from index 2 on are returned.
  const auto earlier = std::ssize(storage.giftPowerupList);
  storage.AddRandomPowerups({.common = count},
                            {.reason = game.IsCurrRoomSpecial() ? Reason::RoundSummaryGiftbox_SpecialRoom
                                                                : Reason::RoundSummaryGiftbox,
                             .place = Place::reward,
                             .room = game.GetCurrentRoom().RoomIndex + 1,
                             .item = Item::RoundSummaryGiftbox});
  return {storage.giftPowerupList.begin() + earlier, storage.giftPowerupList.end()};
}

// The amounts are those before the payout multiplier, split by where they came from: 20 bingo
// coins are recorded as 20 even when the wallet was credited with 40.
void RecordSources(const SessionRewards& tally, const GiftboxContent& giftboxes) {
  const auto record = [](const char* currency, int amount, Item item) {
    if (amount > 0)
      AnalyticsTracker::Instance->RecordResourceEventSource(currency, amount,
                                                            {.place = Place::reward, .item = item});
  };
  record("flowers", tally.Flowers, Item::MakeBingo);
  record("flowers", giftboxes.flowers, Item::RoundSummaryGiftbox);
  record("coins", tally.BingoCoins, Item::MakeBingo);
  record("coins", giftboxes.coins, Item::RoundSummaryGiftbox);
  record("coins", tally.Coins, Item::CoinSquare);
}

ExperienceGrant GrantExperience(int amount) {
  PlayerManager& player = *PlayerManager::Instance;
  // The standing is read before AddXP changes it, so that the summary's bar can start from where
  // the player was. With 90 of 100 and an amount of 30, the grant's surplus is 20.
  ExperienceGrant grant{player.Level(), player.XP(), player.LevelMaxXP(), amount};
  grant.leveledUp = player.AddXP(amount, false);
  return grant;
}

// Only what the room has space for is kept, and the rest is dropped: with 8 of 10 stored and 5
// won, 2 are recorded and the stored count becomes 10. In a full room the stored count stays as it
// is.
void StoreHiddenObjects(int won) {
  if (won < 1) return;
  const RoomProperties& room = GameManager::Instance->GetCurrentRoom();
  const std::string key = PlayerPrefsKeys::GetHOGCollectedObjectsInRoom(room.RoomIndex);
  const int stored = engine::Prefs::GetInt(key);
  const int kept = HiddenObjectsToStore(won, stored, room.HOGObjectsCount());
  PlayerManager::Instance->RecordHOGObjectCollection(kept);
  engine::Prefs::SetInt(key, stored + kept);
  PlayerManager::Instance->SaveHOGProgressToGameSparks(room.RoomIndex);
}

void LogTally(const SessionRewards& tally) {
  constexpr const char* kRule = "================";
  engine::Log::Info(kRule);
  // The doubled braces are fmt's escape for a literal one, and the two raw strings join into a
  // single format. The arguments are matched by position, so they must keep the order of the
  // names.
  engine::Log::Info(fmt::format(
      R"({{"DaubXP":{},"BingoXP":{},"BingoCoins":{},"Coins":{},"Flowers":{},"Giftboxes":{},"MissionItems":{},)"
      R"("HOGObjectsCount":{},"EventItems":{},"DaubXPMultiplier":{},"PayoutMultiplier":{},"SuperCharger":{}}})",
      tally.DaubXP, tally.BingoXP, tally.BingoCoins, tally.Coins, tally.Flowers, tally.Giftboxes,
      tally.MissionItems, tally.HOGObjectsCount, tally.EventItems, tally.DaubXPMultiplier,
      tally.PayoutMultiplier, tally.SuperCharger));
  engine::Log::Info(kRule);
}

}  // namespace

// Boxes that arrive later in the same round must be opened with `firstOfRound` false, since the
// reset would make room for another card pack. A count of 0 opens nothing but still resets when
// the flag is set.
std::vector<GiftboxContent> OpenGiftboxes(int count, bool firstOfRound) {
  if (firstOfRound) LootManager::Instance->ResetCardPackReward();
  std::vector<GiftboxContent> boxes;
  for (int box = 0; box < count; ++box) boxes.push_back(LootManager::Instance->OpenChest());
  return boxes;
}

RoundReceipt PayRound(const SessionRewards& tally, int bingos, std::vector<GiftboxContent> giftboxes) {
  RoundReceipt receipt;
  receipt.tally = tally;
  receipt.bingos = bingos;
  receipt.curGiftboxContent = std::move(giftboxes);
  // The sum is taken from the receipt because the parameter has just been moved from.
  receipt.totalGiftboxReward = SumOf(receipt.curGiftboxContent);
  receipt.paid = RoundPayout(tally, receipt.totalGiftboxReward);

  // The wallet records nothing without a reason; the sources are recorded one by one instead.
  CreditWallet(receipt.paid, {});
  receipt.giftPowerups = GrantPowerups(receipt.paid.powerups);
  for (int pack = 0; pack < receipt.paid.cardPacks; ++pack)
    CollectiblesManager::Instance->AddCardPack(kCommonCardPack);
  RecordSources(tally, receipt.totalGiftboxReward);
  // The bingo grant must come first: the daub grant then records the standing that the bingos left
  // behind, and the summary retells the two in this order.
  receipt.bingoGrant = GrantExperience(receipt.paid.bingoXP);
  receipt.daubGrant = GrantExperience(receipt.paid.daubXP);
  StoreHiddenObjects(receipt.paid.hiddenObjects);
  LogTally(tally);
  return receipt;
}

// The receipt supplies the same tally and box sum as the first payment, so no box is opened again.
// The receipt itself is not changed; the caller gets the added amounts to show.
Payout PayRoundAgain(const RoundReceipt& receipt) {
  const Payout again = VideoPayout(receipt.tally, receipt.totalGiftboxReward);
  CreditWallet(again,
               {.reason = Reason::DoublePaymentVideoReward, .place = Place::reward, .item = Item::videoAd});
  return again;
}
