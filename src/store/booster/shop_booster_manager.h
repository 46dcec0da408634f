#pragma once

#include "engine/scene/component.h"

/// The auto-hint booster, which switches the round's hints on for a stretch of time.
class ShopBoosterManager final : public engine::Component {
 public:
  static inline Ref<ShopBoosterManager> Instance;

  bool AutoHintIsActive() const { return boosterIsActive; }
  /// While a booster runs, its tab and bar show only if the server does not give hints to everyone.
  void ControlRemoteSettings(bool hintIsActive);
  /// Stores the end of the day of the last free booster, as seconds since 1970.
  void SetEndTimeofDay(const std::string& date);

  bool boosterIsActive = false;

 private:
  void Awake() override { Instance = this; }

  Field<Node> shopBoosterTab{this, "shopBoosterTab"};
};
