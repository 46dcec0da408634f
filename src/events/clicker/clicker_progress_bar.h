#pragma once

#include <string>
#include "engine/menus/ui_element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include "events/progress/event_progress.h"

/// The round summary's tool bar of the running clicker event: the round just played fills it, and each
/// full bar is one more tool. The tools are owed from the frame in which the round ends, and saved as soon as
/// the summary has fetched the progress, so that neither a kill before the summary, nor the bar's animation,
/// nor a summary left early can lose them.
class ClickerGameEventProgressBar final : public engine::Component {
 public:
  int toolCount = 0;

  /// Called in the frame in which a round ends, also while the bar is hidden: counts the round into the
  /// running clicker event's tools, which stay owed until a save carries them, and keeps the bar's new fill.
  void CountRound(int bingos);

 private:
  void OnEnable() override;
  void OnDisable() override;
  Sequence CalculateExp();
  void Count(ClickerUserData fetched, const std::string& eventID);
  Sequence Fill(float startFill, float exp, int toolsBefore);

  Field<ui::Image> progressBar{this, "progressBar"};
  Field<ui::Text> toolCountText{this, "toolCountText"};
  OptionalField<ui::Element> toolImage{this, "toolImage"};

  ClickerUserData userProgressData;
  /// The last round's fill, from where the bar stood before it; the bar shows it once.
  float startFill = 0, roundExp = 0;
  bool roundCounted = false;
  /// Where the bar ends and how many tools it shows then, once the count is known.
  float finalFill = 0;
  int toolsBefore = 0, finalTools = 0;
  bool counted = false;
  SequenceHandle calculating;
};
