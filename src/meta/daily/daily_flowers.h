#pragma once

#include "engine/menus/menu.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

/// The daily popup's flower refill, and the shortcut that collects it from card selection.
class DailyFlowers final : public engine::Component {
 public:
  void ClaimFlowers();
  void HideFlowersShortcut() { flowersShortcutUIEG->Hide(); }

 private:
  void Start() override;
  void UpdateFlowerVisuals();
  void UpdateFlowersShortcut();
  Sequence UpdatingFlowersButton();

  Field<ui::Popup> dailyRewardPUP{this, "dailyRewardPUP"};
  Field<ui::Text> flowersAvailableTXT{this, "flowersAvailableTXT"};
  Field<ui::Text> flowersMaxTXT{this, "flowersMaxTXT"};
  Field<Node> flowersCollectButton{this, "flowersCollectButton"};
  /// The time to the first flower while none waits, and to the next one while some do.
  Field<Node> flowersTimerObject{this, "flowersTimerObject"};
  Field<ui::Text> flowersTimerTXT{this, "flowersTimerTXT"};
  Field<ui::Text> flowersSideTimerTXT{this, "flowersSideTimerTXT"};

  Field<ui::Menu> shortcutMenu{this, "shortcutMenu"};
  Field<ui::Element> flowersShortcutUIEG{this, "flowersShortcutUIEG"};
  Field<ui::Text> flowersShortcutTXT{this, "flowersShortcutTXT"};

  SequenceHandle countdown;
};
