#pragma once

#include <vector>

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

class Card;
class CardSetVisuals;
class CardVisual;
class SpineAnimator;
namespace ui {
class Element;
class Menu;
}  // namespace ui

/// The screen of a pack's five cards: the pack bursts open, the cards turn one by one and show whether each
/// is new, and OK returns to the album.
class OpeningPacksMenu final : public engine::Component {
 public:
  static inline Ref<OpeningPacksMenu> Instance;

  void InitializeCards(const std::vector<Card*>& mainCards, const std::vector<bool>& isNewList);
  /// Pack type: 0 the daily free pack, 1 common, 2 rare, 3 epic.
  void OpenMenu(int packType);
  void FlipCards();
  /// Hands the new cards to their sets and goes back to the album.
  void OpenCollectiblesMenu();

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnShown();
  void OnHidden();
  Sequence OpeningPack();
  Sequence FlippingCards();

  Fields<CardVisual> CardVisuals{this, "CardVisuals"};
  /// The five set tiles under the cards.
  Fields<::CardSetVisuals> setTiles{this, "CardSetVisuals"};
  Field<ui::Element> CardsUIE{this, "CardsUIE"};
  Field<SpineAnimator> PackAnimator{this, "PackAnimator"};
  Field<ui::Element> OkUIE{this, "OkUIE"};
  Field<ui::Menu> myMenu{this, "myMenu"};
  Setting<engine::Picture> isNewSprite{this, "isNewSprite"};
  Setting<engine::Picture> duplicateSprite{this, "duplicateSprite"};

  std::vector<bool> IsNewList;
  std::vector<Card*> newCardsList;
  std::vector<Card*> shownCards;
  int openedPack = 0;
  SequenceHandle packSequence, flipSequence;
};
