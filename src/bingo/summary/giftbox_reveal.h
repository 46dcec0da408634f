#pragma once

#include "bingo/summary/round_receipt.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace ui {
class Element;
class Image;
class Text;
}  // namespace ui

/// Opens the round's gift boxes before the player's eyes, one after another.
class GiftboxReveal final : public engine::Component {
 public:
  /// `powerups` are the kinds that the boxes granted, in order.
  Sequence Reveal(std::vector<GiftboxContent> boxes, std::vector<PowerUpTypes> powerups);
  void Hide();

 private:
  engine::Picture IconOf(ChestOutputItems content, std::optional<PowerUpTypes> powerup) const;

  Field<ui::Element> giftboxUIEG{this, "giftboxUIEG"};
  Field<ui::Element> rewardIconHolderUIE{this, "rewardIconHolderUIE"};
  Field<ui::Image> giftboxRewardIcon{this, "giftboxRewardIcon"};
  Field<ui::Text> giftboxRewardTXT{this, "giftboxRewardTXT"};
  Setting<engine::Picture> coinIcon{this, "coinIcon"};
  Setting<engine::Picture> flowerIcon{this, "flowerIcon"};
  Setting<engine::Picture> hogObjectIcon{this, "hogObjectIcon"};
  Setting<engine::Picture> cardPackIcon{this, "cardPackIcon"};
};
