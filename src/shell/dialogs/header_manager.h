#pragma once

#include "engine/scene/component.h"

/// Moves the header's lower canvas in front of or behind other canvases, and blocks touches on the header.
class HeaderManager final : public engine::Component {
 public:
  static inline Ref<HeaderManager> Instance;

  /// Beneath the tutorial's backdrop.
  void CanvasTutorial() { subHeader->SetOrder(kTutorialOrder); }
  /// Above the daily wheel.
  void CanvasComeToForward() { subHeader->SetOrder(kForwardOrder); }
  void CanvasGoBack() { subHeader->SetOrder(kNormalOrder); }
  void TouchBlockerTrue() { touchBlocker->SetActive(true); }
  void TouchBlockerFalse() { touchBlocker->SetActive(false); }

 private:
  static constexpr int kTutorialOrder = 0, kNormalOrder = 3, kForwardOrder = 5;

  void Awake() override { Instance = this; }

  Field<Node> subHeader{this, "subHeader"};
  Field<Node> touchBlocker{this, "touchBlocker"};
};
