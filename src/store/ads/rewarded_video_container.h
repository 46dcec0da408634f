#pragma once

#include "engine/scene/component.h"

namespace ui {
class Button;
class Element;
class Text;
}  // namespace ui

/// The widgets of one rewarded-video offer. It sits on a node that holds them.
class RewardedVideoContainer final : public engine::Component {
 public:
  RewardedVideoContainer();

  /// Both give the button back; the first also tells that there is no video.
  void OnVideoLoadFailed();
  void OnVideoForceClosed();

  Field<ui::Button> videoWatchButton;
  Field<Node> loadingGO;
  Field<ui::Element> noAdsUIE;
  /// Shown, with its countdown, while the offer waits for tomorrow.
  OptionalField<Node> videoTimerObject;
  OptionalField<ui::Text> videoTimerTXT;

 private:
  void StopWaiting();
};
