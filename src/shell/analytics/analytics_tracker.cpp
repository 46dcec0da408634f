/*
 * Passes game occurrences on to four service managers, with a different selection of them for each
 * operation. Most methods are plain forwarding and keep no state; the currency methods first turn
 * a `Source` into an item type and item id through the two helpers below. Calls come from game
 * code and, once `Start` has subscribed, from the ad manager and the menu manager as well. The
 * arguments often differ between services, so check each forwarded call before changing a
 * signature.
 */
#include "shell/analytics/analytics_tracker.h"

#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/enum_name.h"
#include "meta/rewards/reward_types.h"
#include "shell/analytics/byte_brew_manager.h"
#include "shell/analytics/facebook_analytics_manager.h"
#include "shell/analytics/firebase_manager.h"
#include "shell/analytics/game_analytics_manager.h"
#include "store/ads/admanager.h"

namespace {

using enum GA_DesignEventType;
using enum GA_DesignEventAction;

const engine::Registration<AnalyticsTracker> kRegistration("AnalyticsTracker");

/// The game-analytics service's item type for a place.
GA_ResourceEventItemType ItemType(Place place) {
  using enum GA_ResourceEventItemType;
  // Indexed by the numeric value of `Place`, so the entries must stand in the order in which
  // `Place` declares its values. Index 6, for example, gives `shop`.
  constexpr GA_ResourceEventItemType kTypes[] = {
      none,        reward, gameLobby, profile,           collectibles,
      duringRound, shop,   purchase,  buyPowerupsInGame, shopBooster};
  // Checks the length only: `Place::shopBooster` must be 9 to match these ten entries. Two entries
  // swapped would still compile, and would report flows under the wrong type.
  static_assert(std::size(kTypes) == static_cast<std::size_t>(Place::shopBooster) + 1);
  // A negative value becomes a huge unsigned one, so the single comparison below covers both ends
  // of the range and yields `none`.
  const auto index = static_cast<std::size_t>(place);
  return index < std::size(kTypes) ? kTypes[index] : none;
}

/// The services' item id: the name of the source's item, or else its product or catalogue id.
std::string ItemId(const Source& source) {
  // When both are set the item wins, and `itemId` is dropped.
  return source.item == Item::none ? source.itemId : EnumName<Item::BuyFreeBooster>(source.item);
}

}  // namespace

AnalyticsTracker::AnalyticsTracker()
    : firebaseManager(this, "firebaseManager"), fb(this, "fb"), ga(this, "ga"), bb(this, "bb") {}

// Uses the instances of two other classes, so both must be set before this runs. This class sets
// its own earlier, in `Awake`.
void AnalyticsTracker::Start() {
  // Rewarded ads arrive here by themselves; a direct call to `RecordRewarded` for the same ad
  // would record it a second time.
  Admanager::Instance->OnRecordRewarded.Subscribe(this, &AnalyticsTracker::RecordRewarded);
  ui::MenuManager::Instance->OnMenuOpened.Subscribe(this, &AnalyticsTracker::OnAnyMenuOpened);
}

// Only the id of the menu's node is passed on, so renaming that node changes what is reported.
void AnalyticsTracker::OnAnyMenuOpened(const ui::Menu& menu) { bb->OnAnyMenuOpened(menu.GetNode().Id()); }

// The match is exact and case-sensitive, so a name must be converted only once: "Coins" gives
// "coins", but "coins" given again comes back as "powerups".
std::string AnalyticsTracker::ServiceCurrency(const std::string& currencyName) {
  if (currencyName == "Flowers") return "flowers";
  return currencyName == "Coins" ? "coins" : "powerups";
}

void AnalyticsTracker::GameStart(int /*days*/) {
  fb->OnGameStarted();
  firebaseManager->GameStart();
}

void AnalyticsTracker::UserLogin(const std::string& loginType) {
  bb->UserLogin(loginType);
  firebaseManager->UserLogin(loginType);
}

// ByteBrew gets two calls for one level, a plain one and a custom one. Tutorials and rounds follow
// the same pairing, so a changed argument has to be changed in both.
void AnalyticsTracker::LevelUp(int level) {
  firebaseManager->LevelUp(level);
  fb->OnLevelCompleted(level);
  bb->LevelUp(level);
  bb->CustomLevelUp(level);
}

void AnalyticsTracker::RecordTutorialEvent(const std::string& tutorialStep) {
  firebaseManager->RecordTutorial(tutorialStep);
  bb->TutorialComplete(tutorialStep);
  bb->CustomTutorialComplete(tutorialStep);
  // The step is the middle part of the event's id, between the type and the action.
  ga->RecordGA_DesignEvent(tutorial, tutorialStep, completed);
}

void AnalyticsTracker::RoundStart(int room, int cardCount, int betLevel) {
  bb->RoundStart(room, cardCount, betLevel);
  bb->CustomRoundStart(room, cardCount, betLevel);
}

void AnalyticsTracker::RoundEnd(int room, int powerupsCount, int cardsCount, int bingos, int betLevel,
                                float winRate, float totalWinRate) {
  bb->RoundEnd(room, powerupsCount, cardsCount, bingos, betLevel, winRate, totalWinRate);
  bb->CustomRoundEnd(room, powerupsCount, cardsCount, bingos, betLevel, winRate, totalWinRate);
}

void AnalyticsTracker::CompletedHOGRoom(int room) {
  bb->HogRoomCompleted(room);
  firebaseManager->CompleteHOG(room);
  ga->RecordGA_DesignEvent(hogRoom, std::to_string(room), completed);
}

// Goes to game analytics alone, whereas a spend also reaches ByteBrew. The value is not tested
// here, so an earning of 0 is passed on if it has a reason and a place.
void AnalyticsTracker::EarnVirtualCurrency(const std::string& currencyName, int value, const Source& source,
                                           const std::string& /*variant*/) {
  if (source.reason == Reason::none || source.place == Place::none) return;
  ga->RecordGA_ResourceEventSource(ServiceCurrency(currencyName), value, ItemType(source.place),
                                   ItemId(source));
}

void AnalyticsTracker::SpendVirtualCurrency(const std::string& currencyName, int value,
                                            const std::string& /*reason*/, const Source& source) {
  if (value <= 0 || source.reason == Reason::none || source.place == Place::none) return;
  // Spending 50 "Flowers" at `Place::shop` with no item and an `itemId` of "abc" sends "flowers",
  // 50, the shop type and "abc" to both services.
  RecordResourceEventSink(ServiceCurrency(currencyName), value, source);
}

// Does no screening and no renaming: callers apply `ServiceCurrency` first, and a place of `none`
// is sent as the type `none`.
void AnalyticsTracker::RecordResourceEventSource(const std::string& currency, int amount,
                                                 const Source& source) {
  const GA_ResourceEventItemType itemType = ItemType(source.place);
  const std::string itemID = ItemId(source);
  ga->RecordGA_ResourceEventSource(currency, amount, itemType, itemID);
  // ByteBrew takes the item type as text, where game analytics takes the enum value.
  bb->ResourceEventSource(currency, amount, ToString(itemType), itemID);
}

void AnalyticsTracker::RecordResourceEventSink(const std::string& currency, int amount,
                                               const Source& source) {
  const GA_ResourceEventItemType itemType = ItemType(source.place);
  const std::string itemID = ItemId(source);
  ga->RecordGA_ResourceEventSink(currency, amount, itemType, itemID);
  bb->ResourceEventSink(currency, amount, ToString(itemType), itemID);
}

void AnalyticsTracker::OutOfCoin() { bb->OutOfCoin(); }

void AnalyticsTracker::OutofFlower() { bb->OutOfFlower(); }

void AnalyticsTracker::OutOfPowerup() { bb->OutOfPowerup(); }

// The item type reaches game analytics only; ByteBrew gets the product and the cart type.
void AnalyticsTracker::RecordBuissnessEvent(const platform::StorePurchase& product,
                                            const std::string& itemType, const std::string& cartType) {
  ga->RecordGA_BuissnessEvent(product, itemType, cartType);
  bb->RecordBuissnessEvent(product, cartType);
}

// Firebase receives just the product id, while the other two get the whole purchase. `cardType`
// goes to ByteBrew alone.
void AnalyticsTracker::RealPurchase(const platform::StorePurchase& product, const std::string& cardType) {
  firebaseManager->RealPurchase(product.productId);
  fb->OnPurchaseCompleted(product);
  bb->RealPurchase(product, cardType);
}

void AnalyticsTracker::ShopTabs(const std::string& tabName) { bb->ClickShopTab(tabName); }

void AnalyticsTracker::ShopFreeBooster(const std::string& itemID) { bb->ShopFreeBooster(itemID); }

void AnalyticsTracker::RecordRewarded(const std::string& type) { bb->RecordRewarded(type); }

void AnalyticsTracker::DailyRewardTaken(int day) {
  firebaseManager->DailyRewardTaken(day);
  fb->OnRewardedVideosCompleted(day);
  bb->DailyLoginReward(day);
  // The day is part of the id, so day 3 is counted as "dailyLoginReward 3", apart from the other
  // days. The flowers, coins and spin below use one fixed id for all days.
  ga->RecordGA_DesignEvent(dailyReward, "dailyLoginReward " + std::to_string(day), claimed);
}

void AnalyticsTracker::TakenDailyFlowers(int day, int flowers) {
  ga->RecordGA_DesignEvent(dailyReward, "dailyFlowers", claimed);
  // Only ByteBrew learns the day and the amount; the other two services just count the claim.
  bb->DailyFlowers(day, flowers);
  firebaseManager->CustomLogEvent("daily_flowers");
}

void AnalyticsTracker::TakenDailyCoins(int day, int coins) {
  ga->RecordGA_DesignEvent(dailyReward, "dailyCoins", claimed);
  bb->DailyCoins(day, coins);
  firebaseManager->CustomLogEvent("daily_coins");
}

void AnalyticsTracker::DailySpin(const WheelRewardData& data) {
  firebaseManager->DailySpin();
  bb->DailySpin(data.amount, data.pickRate, data.rewardType);
  ga->RecordGA_DesignEvent(dailyReward, "dailySpin", claimed);
}

void AnalyticsTracker::DailyVideo(int day) {
  fb->OnRewardedVideoAdShowed();
  firebaseManager->DailyVideo(day);
  bb->DailyVideo(day);
  ga->RecordGA_DesignEvent(videoAd, "DailyFlowersVideo", watched);
}

void AnalyticsTracker::RecordQuestPUPShown() { firebaseManager->QuestPUPShow(); }

// Differs from `QuestCompleted` in its second service: Firebase here, ByteBrew there. Both send
// the same design event, so a quest reported through both appears twice in game analytics.
void AnalyticsTracker::RecordQuestCompleted(const std::string& questID, const std::string& questType) {
  ga->RecordGA_DesignEvent(quest, questID, completed);
  firebaseManager->QuestComplete(questID, questType);
}

void AnalyticsTracker::QuestCompleted(const std::string& questID, const std::string& questType) {
  ga->RecordGA_DesignEvent(quest, questID, completed);
  bb->QuestComplete(questID, questType);
}

void AnalyticsTracker::EventStart(const std::string& eventName, int userLevel) {
  bb->EventStart(eventName, userLevel);
}

void AnalyticsTracker::EventComplete(const std::string& eventName, int userLevel, int eventLevel) {
  bb->EventComplete(eventName, userLevel, eventLevel);
}

void AnalyticsTracker::EventRoundComplete(const std::string& eventName, int userLevel, int eventLevel) {
  bb->EventRoundComplete(eventName, userLevel, eventLevel);
}

void AnalyticsTracker::RateUs(int rate) { bb->RateUs(rate); }

void AnalyticsTracker::ClearData() { bb->ClearData(); }

void AnalyticsTracker::AccountDeletion() { bb->AccountDeletion(); }

void AnalyticsTracker::CallerSpeedChange(const std::string& type) { bb->CallerSpeedChange(type); }

void AnalyticsTracker::CallerVoiceChanged(const std::string& type) { bb->CallerVoiceChanged(type); }

void AnalyticsTracker::PushNotification(const std::string& authorization) {
  bb->PushNotification(authorization);
}

void AnalyticsTracker::RecordNormalEvent(const std::string& eventName) {
  firebaseManager->CustomLogEvent(eventName);
}

void AnalyticsTracker::RecordNormalEventWithParamater(const std::string& eventName,
                                                      const std::string& paramaterName, int index) {
  firebaseManager->CustomLogEventWithParameter(eventName, paramaterName, index);
}

void AnalyticsTracker::RecordSpecialNormalEvent(const std::string& eventName) { bb->NormalEvent(eventName); }

// The name is the caller's own, whereas `OnAnyMenuOpened` takes it from the menu's node.
void AnalyticsTracker::PopupOpenedEvent(const std::string& pupName) { bb->PopupOpen(pupName); }
