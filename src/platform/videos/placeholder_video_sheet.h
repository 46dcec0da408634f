#pragma once

#include <string>

#include "engine/menus/ui_element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace platform {

/// The screens of the placeholder video service. They are groups and not popups, so that the popup which
/// offered the video stays open beneath.
class PlaceholderVideoSheet final : public engine::Component {
 public:
  static inline Ref<PlaceholderVideoSheet> Instance;

  /// Calls `onWatched` if the video runs to its end, and `onHidden` once the sheet is gone in any case.
  void Play(engine::Callback<> onWatched, engine::Callback<> onHidden);
  bool IsPlaying() const { return playing.IsRunning(); }
  void ShowStatus(const std::string& status);

 private:
  void Awake() override { Instance = this; }
  Sequence Playing(engine::Callback<> onWatched, engine::Callback<> onHidden);

  Field<ui::Group> videoSheet{this, "videoSheet"};
  Field<ui::Image> videoProgress{this, "videoProgress"};
  Field<ui::Text> videoSecondsLeft{this, "videoSecondsLeft"};
  Field<ui::Group> videoStatusSheet{this, "videoStatusSheet"};
  Field<ui::Text> videoStatus{this, "videoStatus"};
  Setting<float> length{this, "length", 5};
  SequenceHandle playing;
};

}  // namespace platform
