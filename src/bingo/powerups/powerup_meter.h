#pragma once

#include "engine/scene/component.h"

struct PowerUp;
namespace ui {
class Button;
class Element;
class Image;
class Text;
}  // namespace ui

/// The face of the power-up bar: the fire button, the charge and cooldown fills, and the offer of a pack.
class PowerupMeter final : public engine::Component {
 public:
  PowerupMeter();

  void ShowNext(const PowerUp& powerup, int owned);
  /// Shows that nothing is left to fire, and offers the pack at that price.
  void OfferPack(int price);

  /// Glides to a charge from 0 to 1. A full one then gives way to a full cooldown fill.
  void AnimateCharge(float charge);
  /// Lights the fire button.
  void ShowCharged();
  /// No charge, no cooldown, and the fire button off.
  void Reset();
  void ShowCooldown(float shareLeft);

  /// Where the trails of a fired power-up start.
  Node& Muzzle() const;

 private:
  Sequence FillCharge(float charge);
  void ShowCharge(float charge);

  Field<ui::Button> nextPUBTN{this, "nextPUBTN"};
  Field<ui::Image> nextPUIMG{this, "nextPUIMG"};
  Field<ui::Text> nextPUTXT{this, "nextPUTXT"};
  Field<ui::Text> nextPUCountTXT{this, "nextPUCountTXT"};
  /// The segments that share the charge, from left to right.
  Fields<ui::Image> daubProgressIMG{this, "daubProgressIMG"};
  Field<ui::Image> cooldownProgressIMG{this, "cooldownProgressIMG"};
  Fields<Node> chargedHighlighter{this, "chargedHighlighter"};
  Field<ui::Element> buyPowerupsUIE{this, "buyPowerupsUIE"};
  Field<ui::Text> buyPowerupText{this, "buyPowerupText"};
  float shownCharge = 0;
  SequenceHandle filling;
};
