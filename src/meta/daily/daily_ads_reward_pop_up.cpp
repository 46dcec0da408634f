/*
 * Offers flowers and power-ups for a video to a player short of flowers. checkRewardPopUp queues
 * the offer, ClaimRewardPopUp starts the video, and OnReward pays once it has been watched, while
 * SkipRewardPopUp counts the refusal and closes the popup. The flowers are credited before the
 * confirmation dialog and the power-ups after it, with the popup queue frozen in between.
 */
#include "bingo/powerups/powerup_storage.h"
#include "bingo/rooms/game_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/random.h"
#include "engine/system/time.h"
#include "engine/ui/text.h"
#include "meta/daily/out_of_flowers_window.h"
#include "meta/daily/video_offer.h"
#include "player/wallet/currency_manager.h"
#include "shell/dialogs/dialogue_popups.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "store/ads/rewarded_video_container.h"

namespace {

// Has to agree with DrawPackage, where the arguments of each draw add up to 4, and with the 4
// written into the dialog text in OnReward.
constexpr int kPowerupsOffered = 4;

/// Two cards' worth in the cheap rooms.
int FlowersOffered() {
  constexpr int kCards = 2, kMostFlowers = 6;
  const int cardCost = GameManager::Instance->GetCurrentRoom().cardCost;
  // A card cost of 1 offers 2 flowers and a cost of 2 offers 4; any other cost offers the flat 6.
  return cardCost == 1 || cardCost == 2 ? kCards * cardCost : kMostFlowers;
}

// Outcomes 1 and 2 each have their own package, and the rest share the default, which makes the
// mixed 2, 1, 1 draw the more frequent one.
PowerupCounts DrawPackage() {
  constexpr int kOutcomes = 4;
  const PowerupStorage& storage = *PowerupStorage::Instance;
  switch (engine::Random::Game().Range(0, kOutcomes)) {
    case 1:
      return storage.GetRandomPowerups(3, 1, 0, 0);
    case 2:
      return storage.GetRandomPowerups(3, 0, 1, 0);
    default:
      return storage.GetRandomPowerups(2, 1, 1, 0);
  }
}

/// Offers flowers and power-ups for a video to a player who cannot pay for one card.
class DailyAdsRewardPopUp final : public engine::Component {
 public:
  void checkRewardPopUp() {
    const GameManager& game = *GameManager::Instance;
    // Holding exactly the price of a card is enough to get no offer: at a cost of 2, a player with
    // 1 flower goes on and one with 2 does not.
    if (game.IsCurrRoomSpecial() || CurrencyManager::Instance->Flowers() >= game.GetCurrentRoom().cardCost)
      return;
    flowersRewardTXT->SetNumber(FlowersOffered());
    powerUpsRewardTXT->SetNumber(kPowerupsOffered);
    // The time passed in is local, Unix seconds plus the local offset, not plain UTC.
    if (MayOfferFlowers(engine::Time::UnixSeconds() + engine::Time::LocalOffsetSeconds())) {
      StackablePopupsManager::Instance->AddPopup(rewardPopUp);
    }
  }

  void ClaimRewardPopUp() {
    WatchVideo(*video, Admanager::RewardType::DailyAds, {this, &DailyAdsRewardPopUp::OnReward});
  }

  void SkipRewardPopUp() {
    CountFlowerOfferSkipped();
    ui::MenuManager::Instance->ClosePopup(*rewardPopUp);
  }

 private:
  void OnReward() {
    const Source source{.reason = Reason::OutOfFlowersAd, .place = Place::reward, .item = Item::videoAd};
    CountFlowerOfferClaimed();
    // Read once and captured below, so that the credit, the dialog text and the animation show the
    // same amount even if the current room changes meanwhile.
    const int flowers = FlowersOffered();
    // The next queued popup would take the dialog's place at once.
    StackablePopupsManager::Instance->Freeze();
    ui::MenuManager::Instance->ClosePopup(*rewardPopUp);
    // The wallet gets the flowers here; the animation after the dialog is marked fake so that the
    // same amount is not added twice.
    CurrencyManager::Instance->AddFlowers(flowers, source, /*hidden=*/true);
    // The package is drawn when this lambda is built, not when the dialog closes.
    const auto onClosed = [flowers, source, package = DrawPackage()] {
      CurrencyManager::Instance->AddFlowersWithAnimation(flowers, {}, source, /*fake=*/true);
      PowerupStorage::Instance->AddPowerupsWithAnimation(package, {}, source);
      // Pairs with the Freeze above; without it the waiting popups would stay held back.
      StackablePopupsManager::Instance->Unfreeze();
    };
    DialoguePopups::Instance->OpenOKPopup("Reward Received",
                                          Phrase("You have received {0} Flowers and 4 Powerups.", flowers),
                                          {this, onClosed});
    RecordVideoWatched("OutOfFlowersVideo");
  }

  Field<ui::Popup> rewardPopUp{this, "rewardPopUp"};
  Field<RewardedVideoContainer> video{this, "video"};
  Field<ui::Text> flowersRewardTXT{this, "flowersRewardTXT"};
  Field<ui::Text> powerUpsRewardTXT{this, "powerUpsRewardTXT"};
};

const engine::Registration<DailyAdsRewardPopUp> kRegistration(
    "DailyAdsRewardPopUp", {{"checkRewardPopUp", &DailyAdsRewardPopUp::checkRewardPopUp},
                            {"ClaimRewardPopUp", &DailyAdsRewardPopUp::ClaimRewardPopUp},
                            {"SkipRewardPopUp", &DailyAdsRewardPopUp::SkipRewardPopUp}});

}  // namespace
