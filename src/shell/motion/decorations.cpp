// Endless motion that only scenes ask for.
#include <cmath>
#include <glm/common.hpp>

#include "engine/effects/curve.h"
#include "engine/loading/registration.h"
#include "engine/system/time.h"
#include "engine/ui/graphic.h"

namespace {

/// Spins its node.
class AutoRotate final : public engine::Component {
  void Update() override {
    GetNode().SetAngles(glm::mod(GetNode().Angles() + *Direction * engine::Time::Delta(), 360.0F));
  }

  /// Degrees a second about x, y and z.
  Setting<engine::Vec3> Direction{this, "Direction"};
};

/// Cycles the colour of its node's graphic through a gradient.
class UIGradientLoop final : public engine::Component {
  void Start() override { myGraphic = GetNode().Get<ui::Graphic>(); }
  void Update() override {
    myGraphic->SetColor(gradient->Evaluate(static_cast<float>(std::fmod(engine::Time::Now() * *speed, 1.0))));
  }

  Setting<engine::Gradient> gradient{this, "loopGradient"};
  /// Loops a second.
  Setting<float> speed{this, "speed", 1};
  Ref<ui::Graphic> myGraphic;
};

const engine::Registration<AutoRotate> kAutoRotate("AutoRotate");
const engine::Registration<UIGradientLoop> kGradientLoop("UIGradientLoop");

}  // namespace
