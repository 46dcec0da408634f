#pragma once

#include "engine/menus/ui_element.h"
#include "engine/ui/text.h"

/// The popup that confirms a booster.
class ShopBoosterRewardManager final : public engine::Component {
 public:
  /// Names the free booster when it has an id, and else the paid one at that index.
  void ShowReward(int productIndex, const std::string& freeBoosterID);

 private:
  void Start() override;

  Field<ui::Element> popup{this, "boosterReward"};
  Field<ui::Text> rewardTXT{this, "rewardTXT"};
  Setting<std::vector<std::string>> rewardTextes{this, "rewardTextes"};
  /// For 30 minutes, 6 hours and 20 hours.
  Setting<std::vector<std::string>> freeProductTextes{this, "freeProductTextes"};
};
