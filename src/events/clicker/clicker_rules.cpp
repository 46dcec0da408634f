/*
 * Holds the clicker event's arithmetic: laying out and dealing a board, summing a round's pay, and
 * turning a round into tool bar fill. The functions work on what they are given and keep no state
 * between calls. DealBoard is the one that changes an argument, since it records a new deal in the
 * progress so that a later call can restore it.
 */
#include "events/clicker/clicker_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/system/random.h"
#include "meta/rewards/reward_grants.h"

namespace {

// The order must match RewardEnum, because the index is the number stored in the progress. Moving
// a name would change what saved boards hold.
constexpr std::array<const char*, kRewardKinds> kRewardNames = {
    "SingleDaub",   "GiftBox",    "CoinBonus", "DoubleDaub", "DoubleXP", "DoublePayout",
    "InstantBingo", "TripleDaub", "Coin",      "Key",        "Flowers"};

/// The highest level of each group; group g holds the levels above group g - 1's last.
constexpr std::array<int, 22> kGroupLastLevel = {2,  4,  7,  10, 13, 17, 21, 25, 30,  35,  40,
                                                 46, 52, 58, 65, 72, 79, 86, 93, 100, 107, 108};
constexpr float kFullBar = 0.97F;
constexpr float kBarsAtOnce = 3;

}  // namespace

int RewardKindOf(const std::string& text) {
  for (int kind = 0; kind < kRewardKinds; ++kind) {
    if (text == kRewardNames[kind]) return kind;
  }
  return 0;
}

std::string RewardName(int kind) { return kRewardNames[kind >= 0 && kind < kRewardKinds ? kind : 0]; }

// Rows without a length and negative lengths count as no tiles.
int PawPosition::TileCount() const {
  int count = 0;
  for (int row = 0; row < rowCount && row < std::ssize(colLength); ++row)
    count += std::max(0, colLength[row]);
  return count;
}

std::vector<TileSpot> LayTiles(const PawPosition& layout, float width, float height, int gapX, int gapY) {
  std::vector<TileSpot> spots;
  const int rows = std::min<int>(layout.rowCount, int(layout.colLength.size()));
  // The first row sets the tile width, so an empty one would mean dividing by zero below.
  if (rows < 1 || layout.colLength[0] < 1) return spots;
  const int maxRow = layout.colLength[0], maxCol = rows;
  const float cellWidth = (width - float(gapX * (maxRow - 1))) / float(maxRow);
  const float cellHeight = (height - float(gapY * (maxCol - 1))) / float(maxCol);
  const float edge = std::min(cellWidth, cellHeight);
  const auto across = static_cast<int>(std::nearbyint(width / (edge + float(gapX))));
  for (int row = 0; row < rows; ++row) {
    const int u = layout.colLength[row], above = row > 0 ? layout.colLength[row - 1] : 0;
    const float centring = std::max(0.0F, (width - (edge * float(u) + float(gapX * (u - 1)))) * 0.5F);
    float margin = centring;
    // A row shorter than the area holds is shifted by the missing tiles, less a step if the row
    // above is longer. With width 500, edge 92, gap 10 and rows of 5, 4 and 3, the third row gets
    // 2 * 82 - (92 + 5) = 67.
    if (across != u) {
      margin = float(across - u) * (edge - float(gapX));
      if (above > u) margin -= edge + float(maxRow == u ? 0 : gapX / (maxRow - u));
      if (margin <= 0) margin = centring;
    }
    if (row % 2 == 1) margin = edge;
    for (int column = 0; column < u; ++column) {
      spots.push_back(
          {{margin + (float(gapX) + edge) * float(column), (float(gapY) + edge) * float(row)}, edge});
    }
  }
  return spots;
}

std::vector<DealtTile> DealBoard(const RoundData& round, ClickerUserData& progress, int tileCount, int seed) {
  std::vector<DealtTile> tiles;
  // Both counts must agree with the saved kinds. Otherwise the saved board does not fit this
  // round, and its opened tiles are dropped along with its rewards.
  if (std::ssize(progress.rewards) == round.pawsCount && round.pawsCount == tileCount) {
    for (int id = 0; id < tileCount; ++id) {
      DealtTile tile{RewardName(progress.rewards[id]), 0,
                     std::ranges::find(progress.tiles, id) != progress.tiles.end()};
      for (const PawRewards& entry : round.pawRewards) {
        if (entry.id == tile.rewardType) tile.amount = entry.amount;
      }
      tiles.push_back(std::move(tile));
    }
    return tiles;
  }
  progress.tiles.clear();
  progress.rewards.clear();
  std::vector<PawRewards> pool = round.pawRewards;
  engine::Random dice(static_cast<std::uint64_t>(seed));
  for (int id = 0; id < tileCount && !pool.empty(); ++id) {
    // Draws an entry, not a unit: an entry's remaining count does not weigh in the draw, it only
    // sets how often the entry can come up.
    const int drawn = dice.Range(0, int(pool.size()));
    PawRewards& entry = pool[drawn];
    tiles.push_back({entry.id, entry.amount, false});
    progress.rewards.push_back(RewardKindOf(entry.id));
    // Comes last, because erasing ends the life of `entry`.
    if (--entry.count <= 0) pool.erase(pool.begin() + drawn);
  }
  return tiles;
}

CollectSums CollectRound(const std::vector<RoundRewards>& roundRewards,
                         const std::vector<FinalReward>& finalRewards, bool lastRound) {
  CollectSums sums;
  // Final rewards are read by position, so both must be there or neither is paid.
  if (lastRound && finalRewards.size() >= 2) {
    sums.coins = finalRewards[0].amount;
    sums.flowers = finalRewards[1].amount;
  }
  for (const RoundRewards& entry : roundRewards) {
    const std::optional<Payout> payout = PayoutOf(entry.id);
    if (payout == Payout::Coins) sums.coins += entry.amount;
    if (payout == Payout::Flowers) sums.flowers += entry.amount;
  }
  return sums;
}

int LevelGroup(int level) {
  const int capped = std::clamp(level, 1, kGroupLastLevel.back());
  // Finds the first group whose last level is not below this one: level 5 passes 2 and 4, stops at
  // 7, and is in group 3.
  return int(std::ranges::lower_bound(kGroupLastLevel, capped) - kGroupLastLevel.begin()) + 1;
}

float RoundExp(int level, int flowerCost, int cardCount, int bingoCount) {
  // Whole-number division: a cost of 10 over 4 cards counts as 2 for each card.
  const int perCard = cardCount > 0 ? flowerCost / cardCount : 0;
  return 100.0F / float(LevelGroup(level)) * float(perCard) * float(bingoCount);
}

// Start 0.2 with exp 250 gives 2.5 bars: 0.77 fills the first, 0.97 the second, and 0.76 stays, so
// the result is 2 tools and a fill of 0.76.
BarFill FillBar(float start, float exp) {
  BarFill result{0, std::clamp(start, 0.0F, kFullBar)};
  float left = exp / 100.0F;
  if (left > kBarsAtOnce) {
    result.tools += static_cast<int>(left) - 1;
    left = 1;
  }
  while (left > 0) {
    const float need = kFullBar - result.fill;
    if (left < need) {
      result.fill += left;
      break;
    }
    left -= need;
    result.tools += 1;
    result.fill = 0;
  }
  return result;
}
