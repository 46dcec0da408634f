#pragma once

#include "engine/scene/component.h"

/// The round and the tools of the clicker as its scene counts them: the round moves on with each round
/// completed, and the tools never read below zero.
class EventUserItems final : public engine::Component {
 public:
  static inline int currentRound = 0;
  static inline int eventToolsCount = 0;

  static inline engine::Event<> RoundResetEvent;
  static inline engine::Event<> UserToolsCountDownEvent;

  static void RoundUp() { ++currentRound; }
  static void RoundReset() { currentRound = 0; }
  /// A count of zero or less reads as zero.
  static void ToolsCountDown() {
    if (eventToolsCount <= 0) eventToolsCount = 0;
  }

 private:
  void Start() override;
  void OnDestroy() override;
};
