#include <cmath>

#include "engine/loading/registration.h"

namespace {

/// Shrinks a page of the carousel to nothing as it nears either end, where nothing would hide its being cut
/// off.
class ShrinkAtEdge final : public engine::Component {
  void Update() override {
    const engine::Rect view = viewport->WorldRect();
    const float fromCentre = std::abs(GetNode().Position().x - viewport->Position().x);
    GetNode().SetScale(engine::Clamp01((view.size.x / 2 - fromCentre) / *shrinkWithin));
  }

  Field<Node> viewport{this, "viewport"};
  /// How close its centre may come to an end at full size.
  Setting<float> shrinkWithin{this, "shrinkWithin"};
};

const engine::Registration<ShrinkAtEdge> kRegistration("ShrinkAtEdge");

}  // namespace
