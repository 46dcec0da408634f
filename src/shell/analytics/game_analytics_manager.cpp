/*
 * Reports design, resource, business and progression events to the game-analytics service and
 * keeps three custom dimensions up to date: paying type, coin wealth and flower wealth. Start
 * initialises the service and subscribes to logins and to menu and popup openings. A login
 * supplies the user id, the paying type and the wealth thresholds, which each later resource event
 * uses to refresh the segment of its currency. Preview builds send screen events but no others,
 * and set no dimensions.
 */
#include "shell/analytics/game_analytics_manager.h"

#include "backend/network_manager.h"
#include "backend/online_game_settings.h"
#include "backend/receipts/google_purchase.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/services.h"
#include "platform/analytics/analytics.h"
#include "platform/store/store_purchase.h"
#include "player/player_manager.h"
#include "shell/analytics/player_facts.h"

namespace {

using enum GA_CustomDimensions;

const engine::Registration<GameAnalyticsManager> kRegistration("GameAnalyticsManager");
constexpr auto kService = platform::AnalyticsService::Game;
constexpr int kPayingSlot = 1, kCoinsSlot = 2, kFlowersSlot = 3;
// Turns a price in micros into whole cents: with a million micros to the unit this is 10,000, so
// 4,990,000 micros become 499.
constexpr std::int64_t kMicrosPerCent = platform::StorePurchase::kMicrosPerUnit / 100;

platform::Analytics& Analytics() { return engine::Services::Get<platform::Analytics>(); }
bool IsPreview() { return Networking::NetworkManager::Instance->GetSettings().PreviewBuild(); }

// Skips the preview test but still needs the service to be initialised. The screen events use it
// directly.
void SendEvenInPreview(const platform::AnalyticsRecord& record) {
  if (Analytics().IsInitialized(kService)) Analytics().Send(kService, record);
}

void Send(const platform::AnalyticsRecord& record) {
  if (!IsPreview()) SendEvenInPreview(record);
}

/// The poor segment given, or the medium or rich one that follows it.
GA_CustomDimensions Wealth(GA_CustomDimensions poor, int balance, int poorThreshold, int richThreshold) {
  // With thresholds 100 and 1000, a balance of 100 is poor, 101 to 999 medium, and 1000 or more
  // rich.
  if (balance <= poorThreshold) return poor;
  // Relies on the enum listing poor, medium and rich next to each other in that order, for coins
  // and for flowers. Putting a value between them would report the wrong segment.
  return static_cast<GA_CustomDimensions>(static_cast<int>(poor) + (balance < richThreshold ? 1 : 2));
}

}  // namespace

void GameAnalyticsManager::Start() {
  Analytics().Initialize(kService);
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, &GameAnalyticsManager::OnPlayerLogin);
  ui::MenuManager::Instance->OnMenuOpened.Subscribe(this, &GameAnalyticsManager::OnAnyMenuOpened);
  ui::MenuManager::Instance->OnPopupOpened.Subscribe(this, &GameAnalyticsManager::OnAnyPopupOpened);
}

void GameAnalyticsManager::OnAnyMenuOpened(const ui::Menu& menu) {
  SendEvenInPreview({"design", "Screen:" + menu.GetNode().Id()});
}

void GameAnalyticsManager::OnAnyPopupOpened(const ui::Popup& popup) {
  SendEvenInPreview({"design", "Screen:" + popup.GetNode().Id()});
}

void GameAnalyticsManager::OnPlayerLogin(const Networking::IAccountDetailsData& accountDetails,
                                         bool /*explicitLinking*/) {
  Analytics().Set(kService, "userId", PlayerFacts::Current().userId);
  // A missing segment becomes an empty text, which SetPayingType matches to nothing.
  SetPayingType(accountDetails.ScriptData->Child("playerSegments").GetString("payingType").value_or(""));
  const auto settings = OnlineGameSettings::Document().Child("gameAnalyticsData");
  // Each threshold falls back to its present value, so a setting that is absent leaves the default
  // or the one from an earlier login in force.
  poorCoinsThreshold = settings.GetInt("poorCoinsThreshold").value_or(poorCoinsThreshold);
  richCoinsThreshold = settings.GetInt("richCoinsThreshold").value_or(richCoinsThreshold);
  poorFlowersThreshold = settings.GetInt("poorFlowersThreshold").value_or(poorFlowersThreshold);
  richFlowersThreshold = settings.GetInt("richFlowersThreshold").value_or(richFlowersThreshold);
}

void GameAnalyticsManager::RecordGA_DesignEvent(GA_DesignEventType eventType, const std::string& event,
                                                GA_DesignEventAction eventAction) {
  // Joins the three parts with colons into one event id; the screen events use the same form with
  // two parts.
  Send({"design", ToString(eventType) + ":" + event + ":" + ToString(eventAction)});
}

void GameAnalyticsManager::RecordGA_ResourceEventSource(const std::string& currency, int amount,
                                                        GA_ResourceEventItemType itemType,
                                                        const std::string& itemID) {
  RecordFlow("source", currency, amount, itemType, itemID);
}

void GameAnalyticsManager::RecordGA_ResourceEventSink(const std::string& currency, int amount,
                                                      GA_ResourceEventItemType itemType,
                                                      const std::string& itemID) {
  RecordFlow("sink", currency, amount, itemType, itemID);
}

// Both directions come here, so a source and a sink alike refresh the wealth segment after the
// event is sent.
void GameAnalyticsManager::RecordFlow(const char* flow, const std::string& currency, int amount,
                                      GA_ResourceEventItemType itemType, const std::string& itemID) {
  Send({"resource",
        flow,
        {{"currency", currency}, {"amount", amount}, {"itemType", ToString(itemType)}, {"itemId", itemID}}});
  RecordWealthState(currency);
}

void GameAnalyticsManager::RecordGA_BuissnessEvent(const platform::StorePurchase& product,
                                                   const std::string& itemType, const std::string& cartType) {
  // Purchases by admins are left out before the receipt is even read.
  if (PlayerFacts::Current().admin) return;
  const auto payload = GooglePurchase::FromJson(product.receipt).PayloadData;
  Send({"business",
        product.productId,
        {{"currency", product.isoCurrencyCode},
         {"amount", static_cast<int>(product.priceMicros / kMicrosPerCent)},
         {"itemType", itemType},
         {"cartType", cartType},
         {"receipt", payload.json},
         {"signature", payload.signature}}});
}

// Reports the level just left as complete: reaching level 5 sends "Level-4".
void GameAnalyticsManager::RecordGA_LevelUpEvent(int level) {
  Send({"progression", "Level-" + std::to_string(level - 1), {{"status", "complete"}}});
}

// A type outside the table leaves the paying dimension as it was; nothing is cleared.
void GameAnalyticsManager::SetPayingType(const std::string& type) {
  constexpr std::pair<const char*, GA_CustomDimensions> kTypes[] = {{"nonPaying", paying_none},
                                                                    {"minnows", paying_minnow},
                                                                    {"dolphins", paying_dolphin},
                                                                    {"whales", paying_whale}};
  for (const auto& [name, dimension] : kTypes) {
    if (type == name) SetCustomDimension(dimension, kPayingSlot);
  }
}

// Uses the player's balance at the time of the call, not the amount of the flow. A currency other
// than coins or flowers changes no dimension.
void GameAnalyticsManager::RecordWealthState(const std::string& currency) {
  const PlayerFacts player = PlayerFacts::Current();
  if (currency == "coins") {
    SetCustomDimension(Wealth(wealth_poor_coins, player.coins, poorCoinsThreshold, richCoinsThreshold),
                       kCoinsSlot);
  } else if (currency == "flowers") {
    SetCustomDimension(
        Wealth(wealth_poor_flowers, player.flowers, poorFlowersThreshold, richFlowersThreshold),
        kFlowersSlot);
  }
}

void GameAnalyticsManager::SetCustomDimension(GA_CustomDimensions dimension, int dimensionIndex) {
  // Slots run from 1 to 3, the bounds being the first and last slot constants; a new slot beyond
  // them needs this test widened.
  if (IsPreview() || dimensionIndex < kPayingSlot || dimensionIndex > kFlowersSlot) return;
  Analytics().Set(kService, "dimension" + std::to_string(dimensionIndex), ToString(dimension));
}

// Goes straight to the service, without the preview or initialisation test that the events pass
// through.
void GameAnalyticsManager::EnableEventSubmission() { Analytics().Set(kService, "eventSubmission", "on"); }
