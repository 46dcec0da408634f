/*
 * Draws one cell of the calendar: ShowPrize fills its slots with amounts and icons, and ShowTaken
 * swaps them for the check mark.
 */
#include "meta/daily/login_reward.h"

#include "bingo/powerups/powerup_storage.h"
#include "engine/loading/registration.h"
#include "meta/daily/daily_state.h"

namespace {

const engine::Registration<LoginReward> kRegistration("LoginReward");

}  // namespace

void LoginReward::ShowPrize(const DayPrize& prize) {
  const auto iconOf = [this](std::string_view id) {
    const PowerUp* powerup = PowerupStorage::Instance->GetSpecificPowerupFromVault(id);
    // An id that the storage does not know falls back to the general power-up picture.
    return powerup ? powerup->Icon : *powerupSprite;
  };
  std::vector<std::pair<int, engine::Picture>> rewards = {
      {prize.flowers, flowerSprite},
      {prize.coins, coinSprite},
      {std::ssize(prize.powerups),
       prize.powerups.size() == 1 ? iconOf(prize.powerups.front()) : *powerupSprite},
      {prize.giftBoxes, iconOf("giftBox")}};
  // Empty kinds go before the slots are filled, so no gap is left. No flowers, 50 coins and 2
  // power-ups give "+50" in the first slot and "+2" in the second.
  std::erase_if(rewards, [](const auto& reward) { return reward.first <= 0; });

  for (size_t slot = 0; slot < amounts.size(); ++slot) {
    // Set both ways, because a later update may need a slot that an earlier prize left hidden.
    // `icons` needs an entry for each filled slot of `amounts`.
    amounts[slot]->GetNode().Parent()->SetActive(slot < rewards.size());
    if (slot >= rewards.size()) continue;
    amounts[slot]->SetText("+" + std::to_string(rewards[slot].first));
    icons[slot]->SetPicture(rewards[slot].second);
  }
}

void LoginReward::ShowTaken(bool taken, bool isToday, bool immediate) {
  checkMark->ChangeVisibility(taken, immediate);
  rewardsParent->SetActive(!taken);
  BG_Image->SetPicture(taken && isToday ? todayBGSprite : BGSprite);
  // Only other days are cleared here; the calendar decides when today's highlight appears.
  if (!isToday) todayUIE->HideImmediate();
}
