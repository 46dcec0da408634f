// Components that step a scroll view; only scenes use them.
#include <algorithm>

#include "engine/loading/registration.h"
#include "engine/system/application.h"
#include "engine/ui/scroll_view.h"
#include "shell/scrolling/swipe_area.h"

namespace {

/// Steps the ScrollView of its node between fixed horizontal positions by swipes.
class SwipableScrollView final : public engine::Component {
  static constexpr float kMoveSeconds = 0.5F;

  void Start() override {
    myScrollRect = GetNode().Get<ui::ScrollView>();
    mySwipeArea->SwipeStarted.Subscribe(this,
                                        [this] { swipingStartPos = myScrollRect->NormalizedPosition().x; });
    mySwipeArea->Swiping.Subscribe(this, [this](engine::Vec3 vector) {
      movingEnum.Stop();
      SetPosition(swipingStartPos - vector.x / engine::Application::CanvasSize().x);
    });
    mySwipeArea->SwipeDone.Subscribe(
        this, [this](engine::Vec3 direction) { Step(-static_cast<int>(direction.x)); });
    mySwipeArea->SwipeFailed.Subscribe(this, [this] { Step(0); });
  }

  void Update() override {
    if (enableTesting) SetPosition(testRange);
  }

  void Step(int count) {
    curStepIndex = std::max(0, std::min(curStepIndex + count, static_cast<int>(steps->size()) - 1));
    const float from = myScrollRect->NormalizedPosition().x;
    const float to = steps->at(curStepIndex);
    movingEnum =
        Run(engine::Animate(kMoveSeconds, [=, this](float t) { SetPosition(engine::Lerp(from, to, t)); }));
  }

  void SetPosition(float position) { myScrollRect->SetNormalizedPosition({position, 0}); }

  Field<SwipeArea> mySwipeArea{this, "mySwipeArea"};
  Setting<std::vector<float>> steps{this, "steps"};
  /// Holds the view at `testRange`, for a designer who is looking for the steps.
  Setting<bool> enableTesting{this, "enableTesting"};
  Setting<float> testRange{this, "testRange"};
  Ref<ui::ScrollView> myScrollRect;
  float swipingStartPos = 0;
  int curStepIndex = 0;
  SequenceHandle movingEnum;
};

/// Steps a snapping view by several panels, and on from the last round to the first.
class ScrollSnapStepController final : public engine::Component {
 public:
  void StepElements(int step) {
    const int target = scrollSnap->CurrentPanel() + step;
    scrollSnap->GoToPanel(target >= scrollSnap->PanelCount() ? target - scrollSnap->PanelCount() : target);
  }

 private:
  Field<ui::ScrollSnap> scrollSnap{this, "scrollSnap"};
};

const engine::Registration<SwipableScrollView> kSwipable("SwipableScrollView");
const engine::Registration<ScrollSnapStepController> kStepController(
    "ScrollSnapStepController", {{"StepElements", &ScrollSnapStepController::StepElements}});

}  // namespace
