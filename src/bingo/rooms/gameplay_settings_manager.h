#pragma once

#include "engine/scene/component.h"

/// The server's "gameplaySettings".
class GameplaySettingsManager final : public engine::Component {
 public:
  static inline Ref<GameplaySettingsManager> Instance;

  /// Whether card selection offers the auto-hint option.
  bool AutoHintRemoteIsActive() const { return autoHintRemote; }
  /// The rounds without a bingo before the win-rate compensation grows.
  int GetWinRateLimit() const { return winRateLimit; }

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnPlayerLogin();

  bool autoHintRemote = false;
  int winRateLimit = 2;
};
