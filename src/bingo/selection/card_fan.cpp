/*
 * Shows as many small cards as asked for and springs them into the layout for that count. Show
 * first decides which cards are visible and where new ones begin, then starts PlacingCards, which
 * moves them all from their present poses.
 */
#include "bingo/selection/card_fan.h"

#include <fmt/core.h>
#include <cmath>
#include <numbers>
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/text.h"
#include "shell/localization/localization_manager.h"

namespace {

const engine::Registration<CardFan> kRegistration("CardFan");

constexpr float kPlacingSeconds = 0.75F;
constexpr float kSwingPeriod = 0.7F;
constexpr float kSwingDamping = 10;

struct CardPose {
  engine::Vec2 position;
  engine::Vec3 angles;
};

CardPose PoseOf(const engine::Node& node) { return {node.LocalPosition(), node.Angles()}; }

void SetPose(engine::Node& node, const CardPose& pose) {
  node.SetLocalPosition(pose.position);
  node.SetAngles(pose.angles);
}

/// Overshoots, and settles at 1.
float Swing(float t) {
  // The curve starts at exactly 0 but is still about 0.001 off at 1, so the end is clamped for the
  // cards to land precisely. In between, it first reaches 1 at 0.175 and stands near 1.09 at 0.35.
  if (t <= 0 || t >= 1) return engine::Clamp01(t);
  const float phase = (t - kSwingPeriod / 4) * 2 * std::numbers::pi_v<float> / kSwingPeriod;
  return std::exp2(-kSwingDamping * t) * std::sin(phase) + 1;
}

}  // namespace

void CardFan::Show(int cardsCount) {
  cardsCountTXT->SetText(fmt::format(fmt::runtime(Translate("{0} Cards")), cardsCount));
  // Going from two cards to four, the third and fourth take the pose of the second. If no card is
  // visible yet, they start from the pose of the first.
  const Node* reference = &cards[0]->GetNode();
  for (int index = 0; index < cards.Count(); ++index) {
    ui::Element& card = *cards[index];
    if (index >= cardsCount) {
      card.Hide();
    } else if (card.Visible()) {
      reference = &card.GetNode();
    } else {
      SetPose(card.GetNode(), PoseOf(*reference));
      card.ShowImmediate();
    }
  }
  placingCardsEnum = Run(PlacingCards(cardsCount));
}

std::vector<engine::Ref<engine::Node>> CardFan::PlacesOf(int cardsCount) const {
  std::vector<Ref<Node>> places;
  // The layout for a count lies at the index one below it, so 0 and counts past the last layout
  // have none.
  if (cardsCount < 1 || cardsCount > cardPlaces.Count()) return places;
  const Node& layout = *cardPlaces[cardsCount - 1];
  for (int index = 0; index < layout.ChildCount(); ++index) places.emplace_back(&layout.Child(index));
  return places;
}

engine::Sequence CardFan::PlacingCards(int cardsCount) {
  // The starts are read once, before anything moves; read at each step, they would already contain
  // the movement so far. Hidden cards are included to keep the indices the same as in `cards`. The
  // count is not checked here, so it needs a layout with at least that many children.
  std::vector<CardPose> starts;
  for (const auto& card : cards) starts.push_back(PoseOf(card->GetNode()));
  co_await engine::Animate(kPlacingSeconds, [&](float t) {
    for (int index = 0; index < cardsCount; ++index) {
      const CardPose& from = starts[index];
      const CardPose to = PoseOf(cardPlaces[cardsCount - 1]->Child(index));
      SetPose(cards[index]->GetNode(), {engine::Lerp(from.position, to.position, Swing(t)),
                                        engine::Lerp(from.angles, to.angles, Swing(t))});
    }
  });
}
