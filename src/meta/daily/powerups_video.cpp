/*
 * Swaps the shop's first power-up pack between its free and its priced look, and pays the free one
 * after a video. DailyRewards holds the claimed flag and its OnDataUpdated event drives the
 * visuals, so nothing here remembers the offer's state. A tap goes through WatchVideo to OnReward,
 * which marks the claim, pays, opens the confirmation and raises the event that brings the priced
 * pack back.
 */
#include "bingo/powerups/powerup_storage.h"
#include "engine/loading/registration.h"
#include "meta/daily/daily_rewards.h"
#include "meta/daily/video_offer.h"
#include "shell/audio/sfx_storage.h"
#include "store/ads/rewarded_video_container.h"
#include "store/shop/shop.h"

namespace {

constexpr int kFreePack = 0;

/// Once a day the shop gives its first power-up pack for a video, in place of its price.
class PowerupsVideo final : public engine::Component {
 public:
  void RequestToWatchPowerupsVideo() {
    WatchVideo(*powerupsRewardedVideo, Admanager::RewardType::PowerupRewarded,
               {this, &PowerupsVideo::OnReward});
  }

 private:
  void Start() override {
    DailyRewards::Instance->OnDataUpdated.Subscribe(this, &PowerupsVideo::UpdatePowerupsVideoVisuals);
  }

  void UpdatePowerupsVideoVisuals() {
    const bool offered = !DailyRewards::Instance->state.dailyPowerupsClaimed;
    freeAdsPowerupsPack->SetActive(offered);
    normalPowerupsPack->SetActive(!offered);
    for (const Ref<Node>& badge : badges) badge->SetActive(offered);
  }

  void OnReward() {
    DailyRewards& daily = *DailyRewards::Instance;
    // Marks the claim and reads the old flag in one step, so a second reward callback for the same
    // claim pays nothing.
    if (std::exchange(daily.state.dailyPowerupsClaimed, true)) return;
    daily.RegisterRewardTaken("dailyPowerupsReward");
    const PowerupCounts pack = Shop::Instance->GetPowerupPack(kFreePack);
    const Source source{.reason = Reason::PowerupsVideoReward, .place = Place::reward, .item = Item::videoAd};
    // Paid here, before the dialog, so the pack does not depend on the player closing it; flyIn
    // only plays the show.
    PowerupStorage::Instance->AddPowerups(pack, source, /*hidden=*/true);
    // Copies pack and source, since it runs after OnReward has returned.
    const auto flyIn = [pack, source] {
      PowerupStorage::Instance->AddPowerupsWithAnimation(pack, {}, source, /*fake=*/true);
    };
    ConfirmVideoReward(Phrase("You have received {0} Powerups.", PowerupStorage::GetPowerupsCount(pack)),
                       {this, flyIn});
    SFXStorage::Instance->PlayRewardCelebration();
    RecordVideoWatched("DailyPowerupsVideo");
    daily.OnDataUpdated.Raise();
  }

  Field<RewardedVideoContainer> powerupsRewardedVideo{this, "powerupsRewardedVideo"};
  Field<Node> freeAdsPowerupsPack{this, "freeAdsPowerupsPack"};
  Field<Node> normalPowerupsPack{this, "normalPowerupsPack"};
  /// They lead the player to the offer.
  Fields<Node> badges{this, "badges"};
};

const engine::Registration<PowerupsVideo> kRegistration("PowerupsVideo",
                                                        {{"RequestToWatchPowerupsVideo",
                                                          &PowerupsVideo::RequestToWatchPowerupsVideo}});

}  // namespace
