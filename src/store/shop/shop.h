#pragma once

#include "engine/scene/component.h"

namespace ui {
class Element;
class Popup;
}  // namespace ui

/// The shop popup and its tabs.
class Shop final : public engine::Component {
 public:
  enum Panel { kCoins, kFlowers, kPowerups, kBooster };

  static inline Ref<Shop> Instance;

  Shop();

  /// Opens the popup on a tab.
  void Open(int panelIndex);
  /// Selects a tab; an index that has none deselects them all.
  void OpenPanel(int panelIndex);

  Field<ui::Popup> MyPopup;

 private:
  void Awake() override { Instance = this; }

  Fields<ui::Element> panels;
};
