#pragma once

#include "engine/scene/component.h"

/// The testers' overlay over the running game: its counters and panels, and a small toggle that hides them.
class ToolOverlay final : public engine::Component {
 public:
  static inline Ref<ToolOverlay> Instance;

 private:
  void Awake() override { Instance = this; }
};
