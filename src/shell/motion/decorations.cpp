// Endless motion that only scenes ask for.
#include <glm/common.hpp>

#include "engine/loading/registration.h"
#include "engine/system/time.h"

namespace {

/// Spins its node.
class AutoRotate final : public engine::Component {
  void Update() override {
    GetNode().SetAngles(glm::mod(GetNode().Angles() + *Direction * engine::Time::Delta(), 360.0F));
  }

  /// Degrees a second about x, y and z.
  Setting<engine::Vec3> Direction{this, "Direction"};
};

const engine::Registration<AutoRotate> kAutoRotate("AutoRotate");

}  // namespace
