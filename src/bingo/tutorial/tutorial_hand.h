#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace ui {
class Button;
class Element;
}  // namespace ui

/// The hand that shows where to tap. It is seen only while a finger can really reach that place.
class TutorialHand final : public engine::Component {
 public:
  enum class OwnAction { Runs, Muted };

  TutorialHand();

  /// Points at the first of these that can be reached, in place of whatever it pointed at or waited for.
  void PointAt(std::vector<Ref<Node>> candidates);
  /// Points at the button and calls `then` after its next tap, once.
  void AwaitTap(ui::Button& button, std::function<void()> then, OwnAction ownAction = OwnAction::Runs);
  /// Stops pointing and waiting; a muted button gets its own action back.
  void Withdraw();

 private:
  void Update() override;
  std::optional<engine::Vec2> FindAim() const;
  void TurnAwayFromEdges(engine::Vec2 aim);

  /// Its centre is the fingertip.
  Field<ui::Element> handUIE{this, "handUIE"};
  Field<Node> wrist{this, "wrist"};
  std::vector<Ref<Node>> targets;
  Ref<ui::Button> awaited;
};
