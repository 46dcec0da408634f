/*
 * Shows a milestone's rewards and pays them once the collected total reaches the required amount.
 * InitializeMileStone sets the claimed flag and the list of rewards to pay, so it has to run
 * before a claim. UpdateClaimState works out the look from that flag and the manager's total, and
 * ClaimMileStoneRewards hands the payment to MissionsManager.
 */
#include "meta/missions/mission_mile_stone.h"

#include "bingo/powerups/powerup_storage.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/missions/missions_manager.h"
#include "meta/rewards/reward_grants.h"
#include "meta/rewards/rewards_info.h"

namespace {

const engine::Registration<MileStoneReward> kReward("MileStoneReward");
const engine::Registration<MissionMileStone> kMileStone("MissionMileStone",
                                                        {{"ClaimMileStoneRewards",
                                                          &MissionMileStone::ClaimMileStoneRewards}});

constexpr float kAutoDaubSeconds = 0.7F;

}  // namespace

void MileStoneReward::InitializeReward(const std::string& rewardName, int amount) {
  rewardAmount = amount;
  const PowerUp* powerup = PowerupStorage::Instance->GetSpecificPowerupFromVault(rewardName);
  // The powerup vault is asked first; a name it does not know gets its picture from the general
  // reward sprites.
  rewardIMG->SetPicture(powerup ? powerup->Icon : RewardsInfo::Instance->GetRewardSprite(rewardName));
  rewardAmountTXT->SetNumber(amount);
  rewardType = rewardName;
}

void MissionMileStone::InitializeMileStone(const std::vector<MileStoneRewardData>& mileStoneRewardsList,
                                           bool _isClaimed, int _mileStoneIndex) {
  mileStoneIndex = _mileStoneIndex;
  // Must be set before UpdateClaimState runs below, which reads it to choose the look.
  isRewardsClaimed = _isClaimed;
  requiredAmountTXT->SetNumber(*requiredAmount);
  UpdateClaimState(false);
  // A milestone pays what its widgets show: widgets beyond its rewards are hidden and pay nothing.
  paidRewards.assign(mileStoneRewardsList.begin(),
                     mileStoneRewardsList.begin() +
                         static_cast<std::ptrdiff_t>(std::min(mileStoneRewardsList.size(), Rewards.size())));
  for (std::size_t k = 0; k < Rewards.size(); ++k) {
    Rewards[k]->SetActive(k < paidRewards.size());
    // For a claimed milestone the widgets are switched on or off but not filled, as their parent
    // is hidden once the total is reached.
    if (!_isClaimed && k < paidRewards.size()) {
      Rewards[k]->InitializeReward(paidRewards[k].rewardName, paidRewards[k].rewardAmount);
    }
  }
}

void MissionMileStone::UpdateClaimState(bool /*claiming*/) {
  // Below the amount the row is darkened and has no button. Once reached, an unclaimed milestone
  // shows the button, and a claimed one shows the mark on a dark layer with its rewards hidden.
  const bool reached = MissionsManager::Instance->GetTotalCollectedItems() >= *requiredAmount;
  claimButton->SetActive(reached && !isRewardsClaimed);
  blackLayer->SetActive(!reached || isRewardsClaimed);
  if (reached && isRewardsClaimed) {
    claimedMarkGO->ShowImmediate();
  } else {
    claimedMarkGO->HideImmediate();
  }
  rewardsGO->SetActive(!(reached && isRewardsClaimed));
}

void MissionMileStone::ClaimMileStoneRewards() {
  if (isRewardsClaimed) return;
  // The claim checks the total itself and does not rely on the button being hidden.
  if (MissionsManager::Instance->GetTotalCollectedItems() < *requiredAmount) return;
  // Set before anything is paid, so a second call returns at the top and pays nothing, even if it
  // comes during the payments.
  isRewardsClaimed = true;
  UpdateClaimState(true);
  for (const MileStoneRewardData& reward : paidRewards) {
    MissionsManager::Instance->PayMileStoneReward(reward, GetNode());
    // Only this kind of reward has a flying image, and it starts after the payment, which
    // therefore does not depend on the animation.
    if (PayoutOf(reward.rewardName) == Payout::AutoDaubRounds) autoDaubAnimation = Run(AutoDaubReward());
  }
  MissionsManager::Instance->OnMileStoneClaimed(*this);
}

engine::Sequence MissionMileStone::AutoDaubReward() {
  Node& image = *autoDaubRewardImage;
  // Both ends are read once, before the first step, so the path stays straight if the row moves.
  // Halfway through, the image is midway and at half size.
  const engine::Vec2 from = GetNode().Position();
  const engine::Vec2 to = autoDaubRewardDestination->Position();
  image.SetActive(true);
  co_await engine::Animate(kAutoDaubSeconds, [&image, from, to](float t) {
    image.SetPosition(from + (to - from) * t);
    image.SetScale(1 - t);
  });
  image.SetActive(false);
}
