#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ui {
class Element;
class Text;
}  // namespace ui

/// The fan of small cards that shows how many the player is about to buy.
class CardFan final : public engine::Component {
 public:
  /// The most cards that it has places for.
  int Capacity() const { return cards.Count(); }
  /// New cards slide out from under the last one, and all spring to their places.
  void Show(int cardsCount);
  /// Where that many cards lie; none for a count that has no layout.
  std::vector<Ref<Node>> PlacesOf(int cardsCount) const;

 private:
  Sequence PlacingCards(int cardsCount);

  Field<ui::Text> cardsCountTXT{this, "cardsCountTXT"};
  Fields<ui::Element> cards{this, "cards"};
  /// One node for each count, whose children are the places of that many cards.
  Fields<Node> cardPlaces{this, "cardPlaces"};
  SequenceHandle placingCardsEnum;
};
