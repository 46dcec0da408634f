/*
 * Shows one power-up of the bar and passes a tap on to PowerUpsManager as the stored id.
 * InitializeSlot has to come first, since it sets that id along with the icon and the node's name.
 */
#include "bingo/powerups/powerup_slot.h"

#include "bingo/powerups/powerup_storage.h"
#include "bingo/powerups/powerups_manager.h"
#include "engine/loading/registration.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace {

const engine::Registration<PowerUpSlot> kRegistration("PowerUpSlot",
                                                      {{"SelectPowerup", &PowerUpSlot::SelectPowerup}});

constexpr float kGreyedAlpha = 0.5F;

}  // namespace

PowerUpSlot::PowerUpSlot() = default;

void PowerUpSlot::InitializeSlot(const std::string& ID) {
  powerupID = ID;
  // The id must be in the catalogue, because the lookup gives null for others and its result is
  // used directly.
  powerupIcon->SetPicture(PowerupStorage::Instance->GetSpecificPowerupFromVault(ID)->Icon);
  // Named after its power-up, so that the tutorial and play scripts can point at it.
  GetNode().SetId(ID + "Slot");
}

void PowerUpSlot::SelectPowerup() { PowerUpsManager::Instance->SelectNextPowerup(powerupID); }

void PowerUpSlot::SetCounter(int count) { counterTXT->SetNumber(count); }

void PowerUpSlot::Activate(int powerupAmount) {
  SetCounter(powerupAmount);
  GetNode().SetAlpha(1);
}

// Also drops the selection mark, which Activate does not bring back; the counter keeps its last
// number.
void PowerUpSlot::Deactivate() {
  DeSelect();
  GetNode().SetAlpha(kGreyedAlpha);
}

void PowerUpSlot::SetPlace(Node& place) {
  GetNode().SetParent(place, /*keepPlace=*/false);
  GetNode().SetPlacement({});
}
