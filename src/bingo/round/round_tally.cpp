// The operations of Round that add to its reward tally.

#include <fmt/core.h>

#include "bingo/rooms/game_manager.h"
#include "bingo/round/bingo_reward.h"
#include "bingo/round/round.h"
#include "engine/system/log.h"

// The field grows before the announcement goes out, so a listener that reads the tally finds the
// new amount in it. Nothing ties `field` to `type`, so each caller has to pass a pair that belongs
// together.
void Round::AddToTally(int SessionRewards::* field, int amount, SessionRewardTypes type) {
  curSessionRewards.*field += amount;
  Announce(&RoundEvents::RewardRecorded, type);
}

void Round::RecordDaubReward() {
  AddToTally(&SessionRewards::DaubXP, curRoomProperties.daubXP, SessionRewardTypes::DaubXP);
}

// The place of the bingo and the number of cards count only in an ordinary room; a special room
// pays by card cost and bet alone.
void Round::RecordBingoReward(int bingoPlace) {
  const int cardCost = curRoomProperties.cardCost;
  const int bet = CurSessionProperties.BetLevel;
  const BingoReward reward = GameManager::Instance->IsCurrRoomSpecial()
                                 ? SpecialBingoReward(cardCost, bet)
                                 : OrdinaryBingoReward(bingoPlace, cardCost, bet, playerCardsCount);
  AddToTally(&SessionRewards::BingoXP, reward.xp, SessionRewardTypes::BingoXP);
  AddToTally(&SessionRewards::Flowers, reward.flowers, SessionRewardTypes::Flowers);
  // These coins go to a field of their own but are announced as Coins, just like those of
  // RecordCoinsReward. A listener that wants the total has to add BingoCoins and Coins.
  AddToTally(&SessionRewards::BingoCoins, reward.coins, SessionRewardTypes::Coins);
}

void Round::RecordCoinsReward(int coins) {
  AddToTally(&SessionRewards::Coins, coins, SessionRewardTypes::Coins);
}

void Round::RecordFlowersReward(int flowers) {
  AddToTally(&SessionRewards::Flowers, flowers, SessionRewardTypes::Flowers);
}

void Round::RecordGiftboxReward() {
  engine::Log::Info("GiftBoxRecorded");
  AddToTally(&SessionRewards::Giftboxes, 1, SessionRewardTypes::GiftBox);
}

void Round::RecordHOGObjectReward() {
  AddToTally(&SessionRewards::HOGObjectsCount, 1, SessionRewardTypes::HOGObject);
}

// The list keeps which items were found and the tally keeps how many, so both grow by one in the
// same call.
void Round::RecordMissionItem(int missionItemIndex) {
  curSessionCollectedMissionItems.push_back(missionItemIndex);
  AddToTally(&SessionRewards::MissionItems, 1, SessionRewardTypes::Missions);
}

// Only the count is kept, so the items cannot be told apart later.
void Round::RecordEventItem(int /*eventItemIndex*/) {
  AddToTally(&SessionRewards::EventItems, 1, SessionRewardTypes::EventItems);
  engine::Log::Info(fmt::format("RecordEvent itme : {}", curSessionRewards.EventItems));
}
