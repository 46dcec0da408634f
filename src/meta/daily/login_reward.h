#pragma once

#include "engine/menus/ui_element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

struct DayPrize;

/// One day of the login calendar.
class LoginReward final : public engine::Component {
 public:
  /// Fills the reward slots in order, one kind each, and hides those left over.
  void ShowPrize(const DayPrize& prize);
  /// A day that was taken shows its check mark in place of its rewards.
  void ShowTaken(bool taken, bool isToday, bool immediate);

  Field<ui::Element> dayUIE{this, "dayUIE"};
  /// Today's highlight.
  Field<ui::Element> todayUIE{this, "todayUIE"};

 private:
  Field<ui::Element> checkMark{this, "checkMark"};
  Field<Node> rewardsParent{this, "rewardsParent"};
  Field<ui::Image> BG_Image{this, "BG_Image"};
  Fields<ui::Text> amounts{this, "AmountTXT"};
  Fields<ui::Image> icons{this, "Icon"};
  Setting<engine::Picture> BGSprite{this, "BGSprite"};
  Setting<engine::Picture> todayBGSprite{this, "todayBGSprite"};
  Setting<engine::Picture> flowerSprite{this, "flowerSprite"};
  Setting<engine::Picture> coinSprite{this, "coinSprite"};
  Setting<engine::Picture> powerupSprite{this, "powerupSprite"};
};
