#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace ui {
class Button;
class Element;
class Image;
class Text;
}  // namespace ui

/// Shows the chosen bet level with what it brings, or the lock of a level that the room does not offer.
class BetPanel final : public engine::Component {
 public:
  /// The top prize depends on whether auto-hint is on offer.
  void ChoosePrizes(bool autoHintOnOffer);
  void ShowLevel(int betLevel);
  /// `roomNumber` is the first room that offers the level.
  void Lock(int betLevel, int roomNumber);
  void Unlock();
  void RestoreIncrementorAlpha();

 private:
  void ShowLocked(bool locked);

  Fields<ui::Element> betLevelTicks{this, "betLevelTicks"};
  Field<ui::Button> betDecrementorBTN{this, "betDecrementorBTN"};
  Field<ui::Button> betIncrementorBTN{this, "betIncrementorBTN"};
  Field<ui::Image> betIncrementorIMG{this, "betIncrementorIMG"};
  Setting<engine::Picture> incrementorNormalSprite{this, "incrementorNormalSprite"};
  Setting<engine::Picture> incrementorLockSprite{this, "incrementorLockSprite"};

  Field<ui::Element> bottomHolderUIE{this, "bottomHolderUIE"};
  Fields<ui::Text> multipliers{this, "multipliers"};
  Fields<ui::Element> betPrizesNormal{this, "betPrizesNormal"};
  Fields<ui::Element> betPrizesNoAuto{this, "betPrizesNoAuto"};
  const Fields<ui::Element>* betPrizes = &betPrizesNormal;

  Field<ui::Element> betLockedUIE{this, "betLockedUIE"};
  Field<ui::Text> betLockedLevelTXT{this, "betLockedLevelTXT"};
  Field<ui::Text> betLockedRoomTXT{this, "betLockedRoomTXT"};
  Field<ui::Button> playBTN{this, "playBTN"};
};
