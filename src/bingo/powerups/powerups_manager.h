#pragma once

#include "bingo/powerups/powerup_types.h"
#include "engine/scene/component.h"

class CardSlot;

/// The power-up bar of a round: daubs charge the next power-up, and firing it starts a cooldown.
class PowerUpsManager final : public engine::Component {
 public:
  static inline Ref<PowerUpsManager> Instance;

  /// The kind that fired, and the slots on screen that it reached.
  engine::Event<PowerUpTypes, const std::vector<Ref<CardSlot>>&> PowerupExecuted;
  int daubsNeededToFire = 3;
  int powerupPriceInGame = 500;
  int powerupUsedInRound = 0;

  /// Sets the cooldown at the normal caller speed; the slow and the fast one follow from it.
  void SetCooldown(float cooldown) { defaultSpeed = cooldown; }
  void SetDaubsNeededToFire(int value) { daubsNeededToFire = value; }
  /// Takes a caller speed: 0 normal, 1 slow, 2 fast.
  void SetPowerupCooldown(int speed) { callerSpeed = speed; }

 private:
  void Awake() override { Instance = this; }

  float defaultSpeed = 15;
  int callerSpeed = 0;
};
