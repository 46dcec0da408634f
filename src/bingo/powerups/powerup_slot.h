#pragma once

#include "engine/scene/component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// One power-up on the bar, which the player taps to make it the next.
class PowerUpSlot final : public engine::Component {
 public:
  PowerUpSlot();

  /// Takes an id of the catalogue.
  void InitializeSlot(const std::string& ID);
  const std::string& GetPowerupID() const { return powerupID; }
  void SelectPowerup();

  void SetCounter(int count);
  void Activate(int powerupAmount);
  /// Greys the slot.
  void Deactivate();
  void Select() { selectionGO->SetActive(true); }
  void DeSelect() { selectionGO->SetActive(false); }
  /// Moves the slot into that rectangle, and fills it.
  void SetPlace(Node& place);

 private:
  Field<ui::Image> powerupIcon{this, "powerupIcon"};
  Field<ui::Text> counterTXT{this, "counterTXT"};
  Field<Node> selectionGO{this, "selectionGO"};
  std::string powerupID;
};
