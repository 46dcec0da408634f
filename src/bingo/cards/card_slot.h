#pragma once

#include "bingo/loot/loot_item.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}
namespace ui {
class Button;
class Element;
class Image;
class Text;
}  // namespace ui

/// One cell of a card: its number, its marks and the loot that lies on it.
class CardSlot final : public engine::Component {
 public:
  CardSlot();

  void Initialize(int slotNumber);
  void ClearData();
  int GetNumber() const { return number; }
  bool IsDaubed() const { return daubed; }
  bool IsHinted() const { return hinted; }

  void ShowDaub(bool specialDaub);
  /// Shows or hides the plain mark without daubing.
  void SetDaubVisual(bool visible);
  void ShowHint();
  void PlayWrongAnimation();
  /// Gilds the cell, and shows the bingo mark after the delay.
  void MarkAsBingo(float delay);
  void ShowBingoDaub(float startAfter);
  void EnableInstantBingoEffects();

  void SetLootItem(const LootItemData& item, float showGraphicAfter);
  /// An item with neither icon nor animated object when there is none.
  const LootItemData& GetLootItem() const { return myItem; }
  void ItemCollected();

 private:
  void ShowDaubedNumber(bool onMark);
  void ShowLootCell(bool shown);
  Sequence Shake();

  Field<ui::Button> myBTN{this, "myBTN"};
  Field<ui::Text> numberTXT{this, "numberTXT"};
  /// Where the number stands, and where it makes way for loot.
  Field<Node> numberPlace{this, "numberPlace"};
  Field<Node> numberBesideLoot{this, "numberBesideLoot"};
  /// The number again, in the style that reads well on a mark.
  Field<ui::Text> daubedNumberTXT{this, "daubedNumberTXT"};
  Field<ui::Element> hintUIE{this, "hintUIE"};
  Field<ui::Element> daubUIE{this, "daubUIE"};
  Field<ui::Image> daubIMG{this, "daubIMG"};
  Field<ui::Element> bingoDaubUI{this, "bingoDaubUI"};
  Field<ui::Image> bingoDaubIMG{this, "bingoDaubIMG"};
  Field<Node> bingoCell{this, "bingoCell"};
  Field<Node> lootCell{this, "lootCell"};
  Field<ui::Element> myItemIconUIE{this, "myItemIconUIE"};
  Field<ui::Image> myItemIcon{this, "myItemIcon"};
  Field<engine::ParticleSystem> intantBingoParticles{this, "intantBingoParticles"};
  Setting<engine::Color> numberNormalColor{this, "numberNormalColor"};
  Setting<engine::Color> numberWrongColor{this, "numberWrongColor"};

  LootItemData myItem;
  Ref<Node> spawnedAnimatedLootItem;
  SequenceHandle lootReveal, bingoReveal, shaking;
  int number = 0;
  bool daubed = false, hinted = false;
};
