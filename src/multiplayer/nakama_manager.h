#pragma once

#include "engine/scene/component.h"

/// The client of the special room's match server. The game has no such server, so it is never connected.
class NakamaManager final : public engine::Component {
 public:
  static inline Ref<NakamaManager> Instance;

  bool IsConnected() const { return false; }
  /// Tells the player that the server cannot be reached.
  Sequence StartConnecting();

 private:
  void Awake() override { Instance = this; }
};
