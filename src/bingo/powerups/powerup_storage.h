#pragma once

#include <array>

#include "bingo/powerups/powerup_types.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "player/wallet/credit.h"

class CurrencyCounter;
namespace Networking {
class NetworkData;
struct IAccountDetailsData;
}  // namespace Networking

/// One entry of the catalogue.
struct PowerUp {
  /// Untranslated.
  std::string DisplayName;
  std::string ID;
  engine::Picture Icon;
};
/// Reads "id:name"; the icon is the picture of that id.
void ParseValue(std::string_view text, PowerUp& powerup);

/// How many power-ups to draw from each rarity group.
struct PowerupDraw {
  int common = 0;
  int super = 0;
  int epic = 0;
  int ultimate = 0;
};

/// The power-ups that the player owns, their catalogue, and the rarity groups that random ones come from.
/// Every change applies at once and is then mirrored to the backend.
class PowerupStorage final : public engine::Component {
 public:
  static inline Ref<PowerupStorage> Instance;

  PowerupStorage();

  /// Raised after every grant and every use.
  engine::Event<> OnPowerupsUpdated;
  /// The kind of every power-up granted since the round started, but for the bet's, in order.
  std::vector<PowerUpTypes> giftPowerupList;

  int GetPowerupAmount(std::string_view ID) const;
  int GetTotalPowerupsCount() const { return GetPowerupsCount(savedPowerups); }
  static int GetPowerupsCount(const PowerupCounts& powerups);
  PowerupCounts GetPlayerPowerups() const { return savedPowerups; }
  /// The ids of all four groups, from common to ultimate.
  std::vector<std::string> GetAvailablePowerups() const { return availablePowerups; }
  bool IsPowerupAvailable(std::string_view ID) const;
  /// 0 for common, or in no group, to 3 for ultimate.
  int GetPowerupRarity(std::string_view ID) const;
  /// Ignores letter case; null for an unknown id.
  const PowerUp* GetSpecificPowerupFromVault(std::string_view powerupID) const;
  std::vector<PowerUp> GetPowerupsVault() const { return PowerupsValut_New; }
  /// A shop pack's id for the analytics; empty for anything else.
  static std::string SeparatePowerupsID(std::string_view packName);

  // Draws, which grant nothing.
  PowerupCounts GetRandomPowerups(int common, int super, int epic, int ultimate) const;
  PowerupCounts GetRandomCategorizedPowerups(int amount) const;

  /// Ids that the catalogue lacks are skipped. `hidden` keeps them off the counter until a fly-in brings
  /// them. Analytics learns the source's item only for a shop pack.
  void AddPowerups(const PowerupCounts& powerupsToAdd, const Source& source, bool hidden = false);
  /// `fake` plays the animation and grants nothing.
  void AddPowerupsWithAnimation(const PowerupCounts& powerupsToAdd, const Flight& flight,
                                const Source& source, bool fake = false);
  /// For power-ups that the backend has granted already: nothing is saved to it.
  void AddPowerupsWithAnimationBought(const PowerupCounts& powerupsToAdd, const Flight& flight,
                                      const Source& source);
  /// Asks the backend to add these to its collection, as for what a purchase gives, without saving the
  /// whole collection; `answered` runs on its answer, whatever it is. The device grants them as bought.
  void AddToBackendCollection(const PowerupCounts& powerups, engine::Callback<> answered);
  void AddSpecificPowerups(const std::string& powerupID, int count, const Source& source);
  void AddSpecificPowerupsWithAnimation(const std::string& powerupID, int count, const Flight& flight,
                                        const Source& source);
  void AddRandomPowerups(const PowerupDraw& draw, const Source& source, bool hidden = false);
  /// A draw that holds nothing changes nothing and flies nothing.
  void AddRandomPowerupsWithAnimation(const PowerupDraw& draw, const Flight& flight, const Source& source,
                                      bool fake = false);

  /// Spends one, if the player has one.
  void PowerupUsed(std::string_view powerupID);
  /// Shows the total owned on the header's counter.
  void UpdatePowerupsVisuals();

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnPlayerLogin(const Networking::IAccountDetailsData& response, bool explicitLinking);
  void ReadCollection(const Networking::NetworkData& account);
  void ReadGroups(const Networking::NetworkData& groups);
  /// The catalogue's spelling of an id, under which its amount is kept.
  std::string KeyOf(std::string_view ID) const;
  /// Adds those that the catalogue knows, and gives them back.
  PowerupCounts Enter(const PowerupCounts& powerups, std::string_view logPrefix);
  void ChangeAmount(std::string_view ID, int change);
  void SavePowerupsToGameSparks();
  void PowerupsAddingAnimation(int value, const Flight& flight);

  Setting<std::vector<PowerUp>> PowerupsValut_New{this, "PowerupsValut_New"};
  Field<CurrencyCounter> counter;
  /// Common, super, epic and ultimate.
  std::array<std::vector<std::string>, 4> rarityGroups;
  std::vector<std::string> availablePowerups;
  PowerupCounts savedPowerups;
};
