#include "bingo/gameplay/cards_navigator.h"
#include "engine/loading/registration.h"
#include "engine/ui/input.h"

namespace {

/// Turns the page of cards at a swipe with any vertical movement.
class CardsSwipeController final : public engine::Component, public ui::TouchHandler {
 public:
  /// With no page to turn, a finger that slips a little must still daub.
  bool TakesDrags() const override { return cardsNavigator->CanTurnPage(); }

 private:
  void OnEndDrag(const ui::Touch& touch) override {
    if (touch.position.y != touch.start.y) cardsNavigator->NavigateInDirection();
  }

  Field<CardsNavigator> cardsNavigator{this, "cardsNavigator"};
};

const engine::Registration<CardsSwipeController> kRegistration("CardsSwipeController");

}  // namespace
