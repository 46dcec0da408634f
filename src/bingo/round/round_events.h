#pragma once

#include "bingo/round/bingo_data.h"
#include "bingo/round/session_properties.h"
#include "bingo/round/session_rewards.h"
#include "engine/scene/event.h"

class BingoCard;
struct LootItemData;

/// What a round announces. Every round has its own set, and Round::Any() repeats those of all rounds.
struct RoundEvents {
  /// The cards are dealt, and the first call is still to come.
  engine::Event<const SessionProperties&> SessionInitialized;
  /// The number, its place in the call list, and its letter from 0 (B) to 4 (O).
  engine::Event<int, int, int> CallMade;
  /// The card, the slot, and whether the daub earns experience. It comes before the bingo that it completes.
  engine::Event<BingoCard&, int, bool> DaubMade;
  /// The card and the slot of a tap on an uncalled number; the flag is always false.
  engine::Event<BingoCard&, int, bool> WrongDaubMade;
  /// Every bingo of the room, whoever made it.
  engine::Event<const BingoData&> BingoMade;
  /// In an online room: how many bingos one of the player's cards has made so far.
  engine::Event<int> MultiBingoMade;
  engine::Event<SessionRewardTypes> RewardRecorded;
  /// The item, the card and slot where it lay, and the count to show.
  engine::Event<const LootItemData&, BingoCard&, int, int> ItemCollected;
  /// The weighted daubs, the player's bingos and the player's cards; once for each finished round.
  engine::Event<int, int, int> SessionCompleted;
  /// The cards and calls are gone, after a finish or a quit.
  engine::Event<> SessionCleared;
};
