/*
 * Pays a finished level's rewards as soon as it is reported, and shows them afterwards. Level-ups
 * wait in a queue whose front entry is the one on the popup: PresentNext fills the popup from it,
 * OnPopupShow chooses between the plain button and the video offer, and the hide listener animates
 * the amounts, removes the entry and schedules the next. Apart from the second payment after a
 * video, everything that follows the first payment is display.
 */
#include "player/level/level_up_popup.h"

#include "bingo/powerups/powerup_storage.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/collectibles/collectibles_manager.h"
#include "meta/collectibles/pack_ui.h"
#include "player/saturated_sum.h"
#include "player/wallet/currency_manager.h"
#include "shell/analytics/game_analytics_manager.h"
#include "shell/audio/sfx_storage.h"
#include "shell/dialogs/dialogue_popups.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/motion/animation_storage.h"
#include "store/ads/admanager.h"
#include "store/ads/rewarded_video_container.h"

namespace {

const engine::Registration<LevelUpPopup> kRegistration("LevelUpPopup",
                                                       {{"RequestToWatchLevelupAd",
                                                         &LevelUpPopup::RequestToWatchLevelupAd}});

constexpr float kDelayBetweenRewards = 0.1F;
constexpr float kCountUpDelay = 0.1F;
constexpr float kCountUpSeconds = 0.5F;

int Doubled(int amount) { return SaturatedSum(amount, amount); }

}  // namespace

void LevelUpPopup::Start() {
  levelUpPUP->OnShow.Subscribe(this, &LevelUpPopup::OnPopupShow);
  levelUpPUP->OnHide.Subscribe(this, &LevelUpPopup::LevelUpRewardAnimation);
}

// The queue entry has to exist before PresentNext runs, because that takes its work from the front
// of the queue and stops when there is none.
void LevelUpPopup::ShowLevelUpPopup(int newLevel, const LevelRewards& finishedLevelRewards) {
  waiting.push_back({newLevel, finishedLevelRewards});
  Pay(finishedLevelRewards, {.reason = Reason::LevelUp, .place = Place::reward, .item = Item::LevelUp});
  if (const auto pack = finishedLevelRewards.PackIndex()) CollectiblesManager::Instance->AddCardPack(*pack);
  if (!presenting) {
    PresentNext();
  } else if (!levelUpPUP->Visible()) {
    // Queued again, in case the queue dropped it.
    StackablePopupsManager::Instance->AddPopup(levelUpPUP);
  }
}

void LevelUpPopup::PresentNext() {
  presenting = !waiting.empty();
  if (!presenting) return;
  const LevelUp& next = waiting.front();
  // A copy, so that the amounts outlast the queue entry, which is removed when the popup closes.
  rewards = next.rewards;
  levelUpPUPNewLevel->SetNumber(next.level);
  InitializeRewardsHolders();
  levelUpPUPCoinsReward->SetNumber(rewards.coins);
  levelUpPUPFlowersReward->SetNumber(rewards.flowers);
  levelUpPUPPowerupsReward->SetNumber(rewards.powerups);
  levelUpPUPPacksReward->SetNumber(rewards.packs);
  // With no pack due, an unknown type or no settings for it, the picture stays as it was.
  if (const auto pack = rewards.PackIndex()) {
    if (const PackUI* tile = CollectiblesManager::Instance->GetPackSettings(*pack)) {
      PacksRewardIMG->SetPicture(*tile->packSprite);
    }
  }
  // A popup that is already up is refilled in place, so its show step is called directly instead
  // of through the popup queue.
  if (levelUpPUP->Visible()) {
    OnPopupShow();
  } else {
    StackablePopupsManager::Instance->AddPopup(levelUpPUP);
  }
}

// Must run before the show step: it hides both buttons and every reward, and OnPopupShow then
// brings in the ones that apply.
void LevelUpPopup::InitializeRewardsHolders() {
  NormalCollectBTN->HideImmediate();
  AdAvaliableHolder->HideImmediate();
  CoinsHolder->SetActive(rewards.coins > 0);
  FlowersHolder->SetActive(rewards.flowers > 0);
  PowerupsHolder->SetActive(rewards.powerups > 0);
  PacksHolder->SetActive(rewards.packs > 0);
  float delay = levelUpRewardsShowAfter;
  for (const auto& reward : RewardsUIE) {
    reward->HideImmediate();
    // A reward whose holder is switched off takes up no delay. With the default start of 0.25 and
    // two active holders, the delays are 0.25 and 0.35.
    if (!reward->GetNode().Parent()->ActiveSelf()) continue;
    reward->SetShowDelay(delay);
    delay += kDelayBetweenRewards;
  }
}

void LevelUpPopup::OnPopupShow() {
  levelUpVideoWatched = false;
  // The comparison is strict: with a limit of 50, a player with 49 flowers gets the offer and one
  // with 50 gets the plain button.
  const bool offersVideo = CurrencyManager::Instance->Flowers() < rewards.levelUpVideoMaxFlowers;
  (offersVideo ? AdAvaliableHolder : NormalCollectBTN)->Show();
  for (const auto& reward : RewardsUIE) {
    if (reward->GetNode().Parent()->ActiveSelf()) reward->Show();
  }
}

// Runs once for the level and once more after a watched video, with the source telling the two
// apart. Payments are marked hidden because LevelUpRewardAnimation shows the amounts when the
// popup closes.
void LevelUpPopup::Pay(const LevelRewards& paid, const Source& source) {
  CurrencyManager& wallet = *CurrencyManager::Instance;
  if (paid.coins > 0) wallet.AddCoins(paid.coins, source, /*hidden=*/true);
  if (paid.flowers > 0) wallet.AddFlowers(paid.flowers, source, /*hidden=*/true);
  if (paid.powerups > 0) {
    PowerupStorage::Instance->AddRandomPowerups({.common = paid.powerups}, source, /*hidden=*/true);
  }
}

// The offer gives way to the loading sign while the ad is requested, and comes back if loading
// fails or the video is closed early. Neither of those paths pays anything.
void LevelUpPopup::RequestToWatchLevelupAd() {
  levelUpAdVideo->videoWatchButton->SetInteractable(false);
  AdAvaliableHolder->HideImmediate();
  levelUpAdVideo->loadingGO->SetActive(true);
  const auto onLoadFailed = [this] {
    AdAvaliableHolder->ShowImmediate();
    levelUpAdVideo->OnVideoLoadFailed();
  };
  const auto onClosedEarly = [this] {
    AdAvaliableHolder->ShowImmediate();
    levelUpAdVideo->OnVideoForceClosed();
  };
  Admanager::Instance->ShowRewardedAd({this, &LevelUpPopup::OnVideoRewarded}, {this, onLoadFailed},
                                      {this, onClosedEarly}, "LevelUp");
}

void LevelUpPopup::OnVideoRewarded() {
  // From here on, closing the popup animates doubled amounts, so the flag goes together with the
  // second payment below.
  levelUpVideoWatched = true;
  levelUpAdVideo->OnVideoForceClosed();
  AdAvaliableHolder->HideImmediate();
  NormalCollectBTN->ShowImmediate();
  // The same amounts again: 200 coins for the level and 200 here make the 400 that the label
  // counts up to.
  Pay(rewards, {.reason = Reason::LevelUpVideoReward, .place = Place::reward, .item = Item::videoAd});
  DialoguePopups::Instance->OpenAdsOKPopup("Reward Received", "You have received double rewards",
                                           {this, &LevelUpPopup::CountUpDoubledRewards});
  GameAnalyticsManager::Instance->RecordGA_DesignEvent(GA_DesignEventType::videoAd, "Levelup Video",
                                                       GA_DesignEventAction::watched);
}

// Changes only the labels, since the money is already paid. Packs have no count-up because the
// video does not pay them again.
void LevelUpPopup::CountUpDoubledRewards() {
  SFXStorage::Instance->PlayRewardCelebration();
  const auto countUp = [this](Ref<ui::Text> label, int amount) {
    if (amount <= 0) return;
    Run(AnimationStorage::IncreaseTextNumbers(kCountUpDelay, label, levelUpPUPRewardsNormalColor, amount,
                                              Doubled(amount), kCountUpSeconds));
  };
  countUp(levelUpPUPCoinsReward, rewards.coins);
  countUp(levelUpPUPFlowersReward, rewards.flowers);
  countUp(levelUpPUPPowerupsReward, rewards.powerups);
}

void LevelUpPopup::LevelUpRewardAnimation() {
  // A hide with nothing presented must stop here, as the queue may be empty and has no front entry
  // to remove.
  if (!presenting) return;
  // Read and cleared in one step, so that doubling cannot carry over to the next level-up.
  const bool doubled = std::exchange(levelUpVideoWatched, false);
  const auto paid = [doubled](int amount) { return doubled ? Doubled(amount) : amount; };
  CurrencyManager& wallet = *CurrencyManager::Instance;
  // The amount is marked fake because the wallet has it already: 200 coins with a watched video
  // fly as 400 and are not paid again.
  if (rewards.coins > 0) wallet.AddCoinsWithAnimation(paid(rewards.coins), {}, {}, /*fake=*/true);
  if (rewards.flowers > 0) wallet.AddFlowersWithAnimation(paid(rewards.flowers), {}, {}, /*fake=*/true);
  if (rewards.powerups > 0) {
    PowerupStorage::Instance->AddRandomPowerupsWithAnimation({.common = paid(rewards.powerups)}, {}, {},
                                                             /*fake=*/true);
  }
  // The entry leaves the queue only now. A level-up reported before the delayed call runs finds
  // nothing presenting and calls PresentNext itself; both calls then work from the same front
  // entry.
  waiting.pop_front();
  presenting = false;
  // The popup queue lets the popup go after this listener; the next level-up comes a frame later.
  if (!waiting.empty()) Invoke(0, [this] { PresentNext(); });
}
