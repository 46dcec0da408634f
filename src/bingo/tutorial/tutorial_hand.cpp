/*
 * Keeps a pointing hand on the first target that can be tapped, and hides it while there is none.
 * PointAt and AwaitTap store what to point at; Update looks for a reachable target anew whenever
 * it runs, so the hand goes and returns by itself as things cover or uncover the targets. Withdraw
 * clears the targets and the awaited button together, and a new request goes through it first.
 */
#include "bingo/tutorial/tutorial_hand.h"

#include <glm/common.hpp>

#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/system/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace {

using engine::Vec2;

const engine::Registration<TutorialHand> kRegistration("TutorialHand");

/// The share of the remaining way that the hand would cover in a second, and the distance at which it lands.
constexpr float kGlideRate = 12;
constexpr float kLandingDistance = 1;
/// How far the hand reaches beyond its fingertip.
constexpr float kReach = 100;
constexpr float kFromBelowRight = -28, kFromBelowLeft = 28, kFromRight = -80;

/// Low and to the right in the target, so that its number or label stays readable.
Vec2 AimIn(Vec2 size) {
  constexpr float kInsetShare = 0.32F;
  constexpr Vec2 kDeepestInset{72, 30};
  // A 200 by 50 button is inset by 64 and 16, which gives (136, 34); at 300 by 200 both limits
  // apply, which gives (228, 170).
  return size - glm::min(size * kInsetShare, kDeepestInset);
}

}  // namespace

TutorialHand::TutorialHand() = default;

void TutorialHand::PointAt(std::vector<Ref<Node>> candidates) {
  Withdraw();
  targets = std::move(candidates);
}

void TutorialHand::AwaitTap(ui::Button& button, std::function<void()> then, OwnAction ownAction) {
  PointAt({button.GetNode()});
  awaited = button;
  button.SetSceneActionEnabled(ownAction == OwnAction::Runs);
  button.onClick.Subscribe(this, [this, then = std::move(then)] {
    // Withdrawn first, because `then` may set the next target, which a later Withdraw would clear.
    Withdraw();
    then();
  });
}

void TutorialHand::Withdraw() {
  targets.clear();
  if (const Ref<ui::Button> button = std::exchange(awaited, nullptr)) {
    button->onClick.Unsubscribe(this);
    button->SetSceneActionEnabled(true);
  }
}

void TutorialHand::Update() {
  const std::optional<Vec2> aim = FindAim();
  if (!aim) return handUIE->Hide();
  Node& hand = handUIE->GetNode();
  const Vec2 way = *aim - hand.Position();
  const bool glides = handUIE->Visible() && engine::Length(way) > kLandingDistance;
  // A frame of 1/60 s covers a fifth of the way; the clamp keeps a frame longer than 1/12 s from
  // overshooting.
  hand.SetPosition(glides ? hand.Position() + way * engine::Clamp01(kGlideRate * engine::Time::Delta())
                          : *aim);
  TurnAwayFromEdges(*aim);
  handUIE->Show();
}

std::optional<Vec2> TutorialHand::FindAim() const {
  for (const Ref<Node>& target : targets) {
    const Vec2 aim = target->WorldTransform().Apply(AimIn(target->Size()));
    const Node* hit = ui::Canvas::HitTest(aim);
    if (hit && hit->IsInside(*target)) return aim;
  }
  return std::nullopt;
}

void TutorialHand::TurnAwayFromEdges(Vec2 aim) {
  const Vec2 room = GetNode().Size() - aim;
  if (room.x < kReach) return wrist->SetAngle(kFromBelowLeft);
  wrist->SetAngle(room.y < kReach ? kFromRight : kFromBelowRight);
}
