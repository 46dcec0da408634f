/*
 * Plays the gift boxes as one timed sequence: a pause, then the icon and amount of a box, then
 * hiding them before the next. The boxes and the list of power-up kinds are separate, so a running
 * position matches them up. The display hides itself after the last box.
 */
#include "bingo/summary/giftbox_reveal.h"

#include <fmt/core.h>
#include "bingo/powerups/powerup_storage.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/audio/sfx_storage.h"

namespace {

const engine::Registration<GiftboxReveal> kRegistration("GiftboxReveal");

constexpr float kPauseBeforeBox = 0.5F;
constexpr float kSecondsPerBox = 1;
constexpr float kClosingPause = 1;

}  // namespace

// Both lists are taken by value because the sequence goes on reading them after its waits, when
// the caller's own may be gone.
engine::Sequence GiftboxReveal::Reveal(std::vector<GiftboxContent> boxes,
                                       std::vector<PowerUpTypes> powerups) {
  giftboxUIEG->Show();
  rewardIconHolderUIE->HideImmediate();
  int powerupsShown = 0;
  for (const GiftboxContent& box : boxes) {
    co_await Wait(kPauseBeforeBox);
    std::optional<PowerUpTypes> powerup;
    // Stays empty once the kinds have run out, and IconOf then has no power-up to show.
    if (powerupsShown < std::ssize(powerups)) powerup = powerups[powerupsShown];
    // Moves on by what the box held: after a box with 2 power-ups the next one starts at the third
    // kind, and a box with none moves nothing.
    powerupsShown += box.powerups;
    // Without a picture for the content, the icon stays as it was.
    if (const engine::Picture icon = IconOf(box.outputItems, powerup)) giftboxRewardIcon->SetPicture(icon);
    // The amounts are added into one number, so a box with just 50 coins reads +50.
    giftboxRewardTXT->SetText(
        fmt::format("+{}", box.coins + box.flowers + box.powerups + box.hogObjcets + box.cardPacks));
    SFXStorage::Instance->PlayRewardCelebration();
    rewardIconHolderUIE->Show();
    co_await Wait(kSecondsPerBox);
    rewardIconHolderUIE->Hide();
  }
  co_await Wait(kClosingPause);
  Hide();
}

void GiftboxReveal::Hide() { giftboxUIEG->Hide(); }

engine::Picture GiftboxReveal::IconOf(ChestOutputItems content, std::optional<PowerUpTypes> powerup) const {
  switch (content) {
    case ChestOutputItems::Coins:
      return coinIcon;
    case ChestOutputItems::Flowers:
      return flowerIcon;
    case ChestOutputItems::HOGObjects:
      return hogObjectIcon;
    case ChestOutputItems::CommonCardPack:
      return cardPackIcon;
    case ChestOutputItems::Powerups:
      if (!powerup) return {};
      if (const PowerUp* entry = PowerupStorage::Instance->GetSpecificPowerupFromVault(PowerupId(*powerup)))
        return entry->Icon;
      return {};
    default:
      return {};
  }
}
