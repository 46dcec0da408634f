#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace ui {
class Image;
}
class BingoCard;
class MoveToRect;

/// Lays the player's cards out: two to a page, or with more than two cards all at once.
class CardsNavigator final : public engine::Component {
 public:
  static constexpr int kCardsPerPage = 2;
  static inline Ref<CardsNavigator> Instance;

  CardsNavigator();

  /// Puts a fresh deal on the first page, or into the all-cards view if the player chose that last.
  void Initialize(int cardsCount);
  /// Changes the view and remembers it.
  void SwitchMaximizationState();
  /// Turns to the next page, and from the last to the first.
  void NavigateInDirection();
  void Maximize();
  void Minimize();
  bool isMaximized() const { return maximized; }
  /// Whether there is another page to turn to.
  bool CanTurnPage() const { return !maximized && groupsCount > 1; }
  /// The places of the all-cards view; none for a count that has no such view.
  std::vector<Ref<Node>> GetMaximizedPlaceholders(int cardsCount) const;
  std::vector<Ref<BingoCard>> GetCurrentVisibleCards() const;

 private:
  void Awake() override { Instance = this; }
  /// Where that card lies in the paged view.
  Node& PagedPlace(int card) const;
  void ShowPage();
  void ShowControls();

  Fields<MoveToRect> allCards{this, "card"};
  Field<Node> ActiveCard1{this, "ActiveCard1"};
  Field<Node> ActiveCard2{this, "ActiveCard2"};
  Field<Node> DeactiveCard1{this, "DeactiveCard1"};
  Field<Node> DeactiveCard2{this, "DeactiveCard2"};
  Fields<Node> ThreeCardSlots{this, "ThreeCardSlots"};
  Fields<Node> FourCardSlots{this, "FourCardSlots"};
  Field<Node> arrow{this, "arrow"};
  Field<Node> maximizeButton{this, "maximizeButton"};
  Field<ui::Image> maximizeButtonIMG{this, "maximizeButtonIMG"};
  Setting<engine::Picture> maximizeSprite{this, "maximizeSprite"};
  Setting<engine::Picture> minimizeSprite{this, "minimizeSprite"};

  int groupsCount = 0, usedCardsCount = 0, curVisibileGroup = 0;
  bool maximized = false;
};
