#pragma once

#include <string>

/// A switch that stays on until an end time kept in the preferences.
struct HelperConfig {
  void StartHelperForDuration(int durationInSeconds) const;
  void StartHelperForInfinity() const;
  bool IsActive() const;

  std::string helperKey;
};

/// The timed helper switches. A round does not read them: it takes its helpers from card selection.
struct GameHelpers {
  HelperConfig AutoDaub{"AUTO_DAUB_HELPER"};
  HelperConfig Hint{"HINT_HELPER"};
};
