#pragma once

#include <array>

#include "bingo/powerups/powerup_types.h"
#include "engine/scene/component.h"

class BingoCard;
class CardSlot;
class PowerUpSlot;
class PowerupEffects;
class PowerupMeter;
namespace ui {
class Element;
}

/// Carries the kind that fired, and the slots on screen that it reached.
using PowerupExecutionEvent = engine::Event<PowerUpTypes, const std::vector<engine::Ref<CardSlot>>&>;

/// The power-up bar of a round: daubs charge the next power-up, and firing it starts a cooldown.
class PowerUpsManager final : public engine::Component {
 public:
  static inline Ref<PowerUpsManager> Instance;

  PowerUpsManager();

  PowerupExecutionEvent PowerupExecuted;
  int daubsNeededToFire = 3;
  int powerupPriceInGame = 500;
  /// The round zeroes it when it finishes.
  int powerupUsedInRound = 0;

  /// Sets the cooldown at the normal caller speed; the slow and the fast one follow from it.
  void SetCooldown(float cooldown) { defaultSpeed = cooldown; }
  float GetCooldown() const { return defaultSpeed; }
  void SetDaubsNeededToFire(int value);
  /// Takes a caller speed: 0 normal, 1 slow, 2 fast.
  void SetPowerupCooldown(int speed) { callerSpeed = speed; }

  /// Makes the id the next to fire, unless it is greyed or not on the bar.
  void SelectNextPowerup(const std::string& pID);
  const std::string& NextPowerupID() const { return nextPowerupID; }
  /// Null for an id that is not on the bar.
  PowerUpSlot* SlotOf(std::string_view id) const;
  /// Drops the tray of slots down; choosing or firing folds it again.
  void OpenSlots();
  /// Does nothing until the charge is full.
  void FireNextPowerup();
  void BuyPowerupsInGamePack();

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void Initialize();
  void BuildBar();
  void RefreshSlots();
  /// With nothing left to pick, the pack is offered.
  void PickRandomPowerup();
  void AssignNextPowerup(const std::string& powerupID);
  void OnDaubMade(BingoCard& card, int slotIndex, bool reward);
  bool IsCharged() const { return daubProgress >= daubsNeededToFire; }
  /// Double experience and double payout fire once a round.
  bool IsUsedUpForRound(std::string_view id) const;
  float CooldownDuration() const;
  void SendPowerupsAnalytics();
  void ResetPowerupsUsedCount() { usedInRound = {}; }
  void ClearData();

  Fields<PowerUpSlot> powerupSlotsPool{this, "powerupSlotsPool"};
  Field<ui::Element> powerupSlotsUIE{this, "powerupSlotsUIE"};
  Field<PowerupMeter> meter{this, "meter"};
  Field<PowerupEffects> effects{this, "effects"};

  float defaultSpeed = 15;
  int callerSpeed = 0;
  int daubProgress = 0;
  /// The ids on the bar, slot by slot, and those of them that can be next.
  std::vector<std::string> allPowerups, availablePowerups;
  std::string nextPowerupID;
  /// How often each kind has fired.
  std::array<int, kPowerUpTypeCount> usedInRound{};
  SequenceHandle coolingDown;
};
