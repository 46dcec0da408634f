#pragma once

#include <string>
#include "engine/menus/ui_element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include "events/progress/event_progress.h"

/// The round summary's tool bar of the running clicker event: the round just played fills it, and each
/// full bar is one more tool. The tools are saved as soon as the progress has been fetched, so that the bar's
/// animation, or a summary left early, cannot lose them.
class ClickerGameEventProgressBar final : public engine::Component {
 public:
  int toolCount = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  Sequence CalculateExp();
  void Count(ClickerUserData fetched, const std::string& eventID, float exp);
  Sequence Fill(float startFill, float exp, int toolsBefore);

  Field<ui::Image> progressBar{this, "progressBar"};
  Field<ui::Text> toolCountText{this, "toolCountText"};
  OptionalField<ui::Element> toolImage{this, "toolImage"};

  ClickerUserData userProgressData;
  /// Where the bar ends and how many tools it shows then, once the count is known.
  float startFill = 0, finalFill = 0;
  int toolsBefore = 0, finalTools = 0;
  bool counted = false;
  SequenceHandle calculating;
};
