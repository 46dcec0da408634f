#include <fmt/core.h>
#include "bingo/rooms/game_manager.h"
#include "bingo/selection/round_price.h"
#include "engine/loading/registration.h"
#include "engine/ui/text.h"

namespace {

/// A row of texts with the flowers that one card, two cards and so on win at a bet level.
class BetRewardsRow final : public engine::Component {
 public:
  void Show(int betLevel) {
    const int cardCost = GameManager::Instance->GetCurrentRoom().cardCost;
    for (int index = 0; index < cardRewardTXT.Count(); ++index) {
      cardRewardTXT[index]->SetNumber(FlowersForAllBingos(index + 1, betLevel, cardCost));
    }
  }

 private:
  Fields<ui::Text> cardRewardTXT{this, "cardRewardTXT"};
};

/// The table of what every bet level wins in the current room.
class BetInfoPUP final : public engine::Component {
 public:
  void OnShow() {
    for (int index = 0; index < rows.Count(); ++index) rows[index]->Show(index + 1);
  }

 private:
  Fields<BetRewardsRow> rows{this, "betRewards"};
};

/// The hint that shows, once, what the current room's highest bet brings.
class IncreaseBetPUP final : public engine::Component {
 public:
  void InitializePUP() {
    const int betLevel = GameManager::Instance->GetCurrentRoom().maxBetLevel;
    rewards->Show(betLevel);
    for (const auto& multiplier : multipliers) multiplier->SetText(fmt::format("{}x", betLevel));
  }

 private:
  Field<BetRewardsRow> rewards{this, "betRewards"};
  Fields<ui::Text> multipliers{this, "multipliers"};
};

const engine::Registration<BetRewardsRow> kRow("BetRewardsRow");
const engine::Registration<BetInfoPUP> kInfo("BetInfoPUP", {{"OnShow", &BetInfoPUP::OnShow}});
const engine::Registration<IncreaseBetPUP> kHint("IncreaseBetPUP",
                                                 {{"InitializePUP", &IncreaseBetPUP::InitializePUP}});

}  // namespace
