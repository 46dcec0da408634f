#include "player/shops/shops.h"

#include "engine/loading/registration.h"
#include "shell/analytics/analytics_tracker.h"

using Networking::CosmeticItem;
using Networking::CosmeticKind;

namespace {

const engine::Registration<AvatarShop> kAvatars("AvatarShop",
                                                {{"BuyRequestedAvatar", &CosmeticShop::BuyRequested},
                                                 {"UnlockAllAvatars", &CosmeticShop::UnlockAll}});
const engine::Registration<DauberShop> kDaubers("DauberShop",
                                                {{"BuyRequestedDauber", &CosmeticShop::BuyRequested},
                                                 {"UnlockAllDaubbers", &CosmeticShop::UnlockAll}});
const engine::Registration<FramesShop> kFrames("FramesShop",
                                               {{"BuyRequestedFrame", &CosmeticShop::BuyRequested},
                                                {"UnlockAllFrames", &CosmeticShop::UnlockAll}});

}  // namespace

AvatarShop::AvatarShop() : CosmeticShop({CosmeticKind::Avatar, "avatar", Reason::BuyNewAvatarDesign}) {}

std::string AvatarShop::RewardText(const CosmeticItem& /*item*/) const {
  return "You have unlocked An Avatar.";
}

void AvatarShop::Report(const std::string& deed, int index) const {
  AnalyticsTracker::Instance->RecordNormalEventWithParamater("avatar_" + deed, "avatar_no", index);
}

DauberShop::DauberShop() : CosmeticShop({CosmeticKind::Dauber, "dauber", Reason::BuyNewDaubberDesign}) {}

std::string DauberShop::RewardText(const CosmeticItem& item) const {
  return "You have unlocked " + item.name + " Dauber.";
}

void DauberShop::Report(const std::string& deed, int index) const {
  AnalyticsTracker::Instance->RecordNormalEventWithParamater("dauber_" + deed, "dauber_no", index);
}

FramesShop::FramesShop() : CosmeticShop({CosmeticKind::Frame, "frame", Reason::BuyNewFrameDesign}) {}

std::string FramesShop::RewardText(const CosmeticItem& item) const {
  return "You have unlocked " + item.name + " Frame.";
}
