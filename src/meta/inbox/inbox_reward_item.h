#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// One line of a message's gift: its icon, how many, and a check mark once it is claimed.
class InboxRewardItem final : public engine::Component {
 public:
  void Initialize(const engine::Picture& sprite, int amount, bool claimed);
  bool Claimed() const;
  void SetClaimed(bool claimed);

 private:
  Field<ui::Image> _icon{this, "rewardIconIMG"};
  Field<ui::Text> _amountText{this, "rewardAmountTXT"};
  Field<Node> _check{this, "rewardClaimedIMG"};
};
