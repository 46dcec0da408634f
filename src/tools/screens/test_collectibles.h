#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "meta/rewards/reward_types.h"

namespace tools {

/// The packs counted by kind and what they cost in each currency.
struct PackSpending {
  /// 1, 2 and 3 count a common, rare and epic pack, at its price; any other counter counts nothing.
  void Count(int counter, const std::optional<InGamePrice>& price);

  std::array<int, 3> packs{};
  int coinsSpent = 0, flowersSpent = 0;
};

}  // namespace tools

/// Counts card packs by kind and adds up what they cost, for testers of the album's prices.
class TestCollectibles final : public engine::Component {
 public:
  void UpdateCounter(int counter);

 private:
  void Start() override { UpdateCounter(0); }
  /// The album's price of the pack; none while the game has no album.
  static std::optional<InGamePrice> PriceOf(int packIndex);

  Field<ui::Text> commonCountTXT{this, "commonCountTXT"};
  Field<ui::Text> rareCountTXT{this, "rareCountTXT"};
  Field<ui::Text> epicCountTXT{this, "epicCountTXT"};
  Field<ui::Text> flowersSpentTXT{this, "flowersSpentTXT"};
  Field<ui::Text> coinsSpentTXT{this, "coinsSpentTXT"};
  tools::PackSpending spending;
};
