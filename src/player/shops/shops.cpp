/*
 * Defines what sets the avatar, dauber and frame shops apart, while the shared base class does the
 * work. Each constructor hands the base a Trade whose member pointers decide which player manager
 * operations unlock and select an item. The base calls back into RewardText after a video and into
 * Report after a purchase or a use. The registrations tie the strings used by scene files to the
 * public methods.
 */
#include "player/shops/shops.h"

#include "engine/loading/registration.h"
#include "player/player_manager.h"
#include "player/shops/cosmetic_shop_slot.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/analytics/firebase_manager.h"

using Networking::CosmeticKind;

namespace {

// Scene files may call every operation of a shop; its tiles call them from code.
const engine::Registration<AvatarShop> kAvatars("AvatarShop",
                                                {{"RequestToBuyAvatar", &AvatarShop::RequestToBuyAvatar},
                                                 {"BuyRequestedAvatar", &AvatarShop::BuyRequestedAvatar},
                                                 {"UseAvatar", &AvatarShop::UseAvatar},
                                                 {"RequestToUnlockAvatarByAd",
                                                  &AvatarShop::RequestToUnlockAvatarByAd},
                                                 {"UnlockAllAvatars", &AvatarShop::UnlockAllAvatars}});
// Scenes find operations by these strings, so renaming a method must leave its string alone,
// including the spelling of "UnlockAllDaubbers".
const engine::Registration<DauberShop> kDaubers("DauberShop",
                                                {{"RequestToBuyDauber", &DauberShop::RequestToBuyDauber},
                                                 {"BuyRequestedDauber", &DauberShop::BuyRequestedDauber},
                                                 {"UseDauber", &DauberShop::UseDauber},
                                                 {"RequestToUnlockDauberByAd",
                                                  &DauberShop::RequestToUnlockDauberByAd},
                                                 {"UnlockAllDaubbers", &DauberShop::UnlockAllDaubbers}});
const engine::Registration<FramesShop> kFrames("FramesShop",
                                               {{"RequestToBuyFrame", &FramesShop::RequestToBuyFrame},
                                                {"BuyRequestedFrame", &FramesShop::BuyRequestedFrame},
                                                {"UseFrame", &FramesShop::UseFrame},
                                                {"RequestToUnlockFrameByAd",
                                                 &FramesShop::RequestToUnlockFrameByAd},
                                                {"UnlockAllFrames", &FramesShop::UnlockAllFrames}});

}  // namespace

// The values follow the field order of Trade: kind, reason text, reason, unlock, select. The two
// member pointers have the same type, so swapping them would still compile.
AvatarShop::AvatarShop()
    : CosmeticShop({CosmeticKind::Avatar, "avatar", Reason::BuyNewAvatarDesign,
                    &PlayerManager::AddUnlockedAvatar, &PlayerManager::SetCurSelectedAvatar}) {}

// The text names no item, so the slot goes unused.
std::string AvatarShop::RewardText(const CosmeticShopSlot& /*slot*/) const {
  return "You have unlocked An Avatar.";
}

void AvatarShop::Report(Deed deed, int index) const {
  // Straight to the events service, which is all that the facade would do with it.
  AnalyticsTracker::Instance->firebaseManager->CustomLogEventWithParameter(
      deed == Deed::Purchased ? "avatar_purchased" : "avatar_used", "avatar_no", index);
}

// "dauber" is the reason text that goes with the coin payment, while the enum value is the reason
// placed in its Source.
DauberShop::DauberShop()
    : CosmeticShop({CosmeticKind::Dauber, "dauber", Reason::BuyNewDaubberDesign,
                    &PlayerManager::AddUnlockedDauber, &PlayerManager::SetCurSelectedDauberIndex}) {}

// Built from the untranslated name: an item called "Rose" gives "You have unlocked Rose Dauber."
std::string DauberShop::RewardText(const CosmeticShopSlot& slot) const {
  return "You have unlocked " + slot.GetName() + " Dauber.";
}

// The index goes out as "dauber_no", so reordering the catalogue would change which item a
// reported number means.
void DauberShop::Report(Deed deed, int index) const {
  AnalyticsTracker::Instance->RecordNormalEventWithParamater(
      deed == Deed::Purchased ? "dauber_purchased" : "dauber_used", "dauber_no", index);
}

// There is no Report override here, so the base's empty one runs after a purchase or a use.
FramesShop::FramesShop()
    : CosmeticShop({CosmeticKind::Frame, "frame", Reason::BuyNewFrameDesign, &PlayerManager::AddUnlockedFrame,
                    &PlayerManager::SetCurSelectedFrameIndex}) {}

std::string FramesShop::RewardText(const CosmeticShopSlot& slot) const {
  return "You have unlocked " + slot.GetName() + " Frame.";
}
