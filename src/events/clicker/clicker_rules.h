#pragma once

#include <string>
#include <vector>

#include "engine/graphics/geometry.h"
#include "events/progress/event_progress.h"
#include "events/round_tables.h"

/// The reward kinds of clicker tiles, stored as numbers in the progress. 0 to 7 are the round's power-ups.
enum class RewardEnum {
  SingleDaub,
  GiftBox,
  CoinBonus,
  DoubleDaub,
  DoubleXP,
  DoublePayout,
  InstantBingo,
  TripleDaub,
  Coin,
  Key,
  Flowers
};
inline constexpr int kRewardKinds = 11;

/// The kind named exactly by `text`; 0 when it names none.
int RewardKindOf(const std::string& text);
/// The name of a stored kind; that of 0 for a number that is no kind.
std::string RewardName(int kind);

/// The designer's layout of one round: its rows and the tiles in each.
struct PawPosition {
  int rowCount = 0;
  std::vector<int> colLength;

  int TileCount() const;
};

/// Where one tile goes inside the board area, from its top-left corner, y down.
struct TileSpot {
  engine::Vec2 pos;
  float size = 0;
};

/// Lays the layout's tiles out in a W x H area, row by row, left to right; odd rows are set in by a tile.
std::vector<TileSpot> LayTiles(const PawPosition& layout, float width, float height, int gapX, int gapY);

/// A tile of a dealt board.
struct DealtTile {
  std::string rewardType;
  int amount = 0;
  bool open = false;
};

/// The seed offset of the first deal of a visit; each build of a completed event deals from the next.
inline constexpr int kFirstSeedIndex = 10;

/// Deals `tileCount` tiles of `round`, or restores them from `progress` when its rewards list one kind for
/// each tile. A deal draws from a copy of the pool, so the table's counts are never spent, and records each
/// tile's kind in `progress.rewards`. A restored tile's amount comes from the pool entry of exactly its kind.
std::vector<DealtTile> DealBoard(const RoundData& round, ClickerUserData& progress, int tileCount, int seed);

/// Coins and flowers that collecting a round pays: its entries of coins and flowers, plus final rewards 0
/// (as coins) and 1 (as flowers) when it was the last round of an event not yet complete.
struct CollectSums {
  int coins = 0, flowers = 0;
};
CollectSums CollectRound(const std::vector<RoundRewards>& roundRewards,
                         const std::vector<FinalReward>& finalRewards, bool lastRound);

/// The tool bar's level group: 1 for levels 1 and 2 up to 22 for 108; levels above 108 count as 108.
int LevelGroup(int level);
/// Fill won by a round, in hundredths of a bar.
float RoundExp(int level, int flowerCost, int cardCount, int bingoCount);

/// What a bar fill of `exp` hundredths adds from a stored fill of `start`.
struct BarFill {
  int tools = 0;
  float fill = 0;
};
BarFill FillBar(float start, float exp);
