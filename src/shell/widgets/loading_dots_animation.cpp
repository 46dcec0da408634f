/*
 * Shows growing dots by rewriting a text from a repeating timer that runs from enable to disable.
 * OnEnable clears the text and resets the counter together, so a node that comes back starts the
 * cycle over.
 */
#include "engine/loading/registration.h"
#include "engine/ui/text.h"

namespace {

/// Runs a text through ".", "..", "..." and "" while its node is active.
class LoadingDotsAnimation final : public engine::Component {
 public:
  void PlayAnimation() {
    stepping = InvokeRepeating(0, AnimationSpeed, [this] { AnimateDots(); });
  }
  void StopAnimation() { stepping.Stop(); }

 private:
  static constexpr int kSteps = 4;

  void OnEnable() override {
    Dots->SetText("");
    currentDotsCount = 1;
    PlayAnimation();
  }
  void OnDisable() override { StopAnimation(); }
  void AnimateDots() {
    // The counter runs 1, 2, 3, 4 and back to 1. The remainder turns 4 into 0 dots, which gives
    // the empty step.
    Dots->SetText(std::string(currentDotsCount % kSteps, '.'));
    currentDotsCount = currentDotsCount % kSteps + 1;
  }

  Field<ui::Text> Dots{this, "Dots"};
  /// Seconds between steps.
  Setting<float> AnimationSpeed{this, "AnimationSpeed", 0.5F};
  int currentDotsCount = 1;
  SequenceHandle stepping;
};

const engine::Registration<LoadingDotsAnimation> kRegistration(
    "LoadingDotsAnimation", {{"PlayAnimation", &LoadingDotsAnimation::PlayAnimation},
                             {"StopAnimation", &LoadingDotsAnimation::StopAnimation}});

}  // namespace
