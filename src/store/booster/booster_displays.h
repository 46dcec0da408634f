/*
 * Holds the widgets through which the shop presents its boosters. ProductDisplay is plain storage
 * that ShopBoosterManager fills in, while InfoDisplay keeps the parts of its two looks private
 * behind ShowActive. Its pop-up is public because the manager opens and closes it.
 */
#pragma once

#include "engine/menus/ui_element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

/// The card of one booster.
class ProductDisplay final : public engine::Component {
 public:
  // A bare number of minutes or hours; expirationTimeDescText carries the unit, so the two must be
  // set together.
  Field<ui::Text> expirationTimeText{this, "expirationTimeText"};
  Field<ui::Text> expirationTimeDescText{this, "expirationTimeDescText"};
  Field<ui::Text> priceTXT{this, "PriceTXT"};
};

/// The panel that tells whether a booster runs.
class InfoDisplay final : public engine::Component {
 public:
  void ShowActive(bool active);

  Field<ui::Element> infoPopUP{this, "infoPopUP"};

 private:
  Field<ui::Text> titleText{this, "titleText"};
  Field<ui::Text> descriptionText{this, "descriptionText"};
  Field<ui::Image> icon{this, "boosterIcon"};
  Field<ui::Image> timerBg{this, "timerBg"};
  Setting<engine::Color> blueColor{this, "blueColor"};
  Setting<engine::Color> greyColor{this, "greyColor"};
  Setting<engine::Picture> iconActiveSprite{this, "iconActiveSprite"};
  Setting<engine::Picture> iconDisableSprite{this, "iconDisableSprite"};
  Setting<engine::Picture> timerBgActiveSprite{this, "timerBgActiveSprite"};
  Setting<engine::Picture> timerBgDisableSprite{this, "timerBgDisableSprite"};
};
