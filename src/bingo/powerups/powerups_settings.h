#pragma once

#include "engine/scene/component.h"

/// Tunes the power-up bar from the online settings, and from the remote configuration when that is ready. A
/// value that is missing or unreadable leaves the one in force.
class PowerupsSettings final : public engine::Component {
 public:
  static inline Ref<PowerupsSettings> Instance;

  /// Sets the cooldown and the daubs that a charge takes.
  static void ApplyChargeTuning();
  /// Sets those two and the price of the in-round pack; it runs at login.
  static void PreparePowerUpsSettings();
  /// The remote price of that shop pack; 0 while the remote configuration is not ready.
  static int PrepareShopRemote(int index);

 private:
  void Awake() override { Instance = this; }
  void Start() override;
};
