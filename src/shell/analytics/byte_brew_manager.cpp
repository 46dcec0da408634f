#include "shell/analytics/byte_brew_manager.h"

#include "backend/online_game_settings.h"
#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "engine/system/services.h"
#include "platform/analytics/analytics.h"
#include "platform/device/device_info.h"
#include "platform/store/store_purchase.h"
#include "player/player_manager.h"
#include "shell/analytics/player_facts.h"
#include "store/receipts/google_purchase.h"

namespace {

const engine::Registration<ByteBrewManager> kRegistration("ByteBrewManager");
constexpr auto kService = platform::AnalyticsService::Behaviour;

platform::Analytics& Analytics() { return engine::Services::Get<platform::Analytics>(); }

void Send(const platform::AnalyticsRecord& record) {
  if (Analytics().IsInitialized(kService)) Analytics().Send(kService, record);
}

}  // namespace

void ByteBrewManager::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, [this](const auto&, bool) { OnPlayerLogin(); });
  Analytics().Initialize(kService);
  Analytics().Set(kService, "pushNotifications", "ready");
}

void ByteBrewManager::OnPlayerLogin() {
  const std::string name =
      OnlineGameSettings::Document().Child("variantSettings").GetString("name").value_or("");
  if (!name.empty()) variantName = name;
  engine::Log::Info("VariantSettigns : " + name + " v : " + variantName);
}

std::string ByteBrewManager::UserID() {
  const std::string id = PlayerFacts::Current().userId;
  return id.empty() ? "noid_failed_to_get_id" : id;
}

std::string ByteBrewManager::ParseEventValues(const Parameters& values) {
  std::string text;
  for (const auto& [key, value] : values) text += fmt::format("{0}={1};", key, value);
  return text;
}

void ByteBrewManager::NewCustomEvent(const std::string& eventName, Parameters parameters) {
  parameters.insert(parameters.end(), {{"userID", UserID()}, {"Variant", variantName}});
  platform::AnalyticsValues values;
  for (const auto& [key, value] : parameters) values.emplace_back(key, value);
  Send({"custom", eventName, std::move(values)});
}

void ByteBrewManager::NewProgressionEvent(Progress status, const std::string& environment,
                                          const Parameters& stage) {
  Send({"progression",
        environment,
        {{"status", status == Progress::Started ? "started" : "completed"},
         {"stage", ParseEventValues(stage)}}});
}

void ByteBrewManager::RecordBuissnessEvent(const platform::StorePurchase& product,
                                           const std::string& cartType) {
  const auto payload = GooglePurchase::FromJson(product.receipt).PayloadData;
  Send({"purchase",
        product.localizedDescription,
        {{"store", "Google Play Store"},
         {"currency", product.isoCurrencyCode},
         {"amount", product.Price()},
         {"category", cartType},
         {"receipt", payload.json},
         {"signature", payload.signature}}});
}

void ByteBrewManager::RealPurchase(const platform::StorePurchase& product, const std::string& cardType) {
  SendWithPlayerState("RealPurchase",
                      {{"currency", product.isoCurrencyCode},
                       {"amount", static_cast<float>(product.Price())},
                       {"itemType", product.localizedTitle},
                       {"receipt", GooglePurchase::FromJson(product.receipt).PayloadData.signature},
                       {"cardType", cardType}});
}

void ByteBrewManager::ShopFreeBooster(const std::string& itemID) {
  SendWithPlayerState("FreeBooster", {{"itemID", itemID}});
}

void ByteBrewManager::OutOfPowerup() { SendWithPlayerState("outofPowerup"); }

void ByteBrewManager::OutOfCoin() { SendWithPlayerState("outofCoin", {}, /*withRounds=*/false); }

void ByteBrewManager::OutOfFlower() { SendWithPlayerState("outofFlower"); }

void ByteBrewManager::SendWithPlayerState(const std::string& eventName, const Parameters& details,
                                          bool withRounds) {
  const PlayerFacts player = PlayerFacts::Current();
  Parameters parameters = {{"level", player.level}};
  if (withRounds) parameters.emplace_back("roundPlayed", player.roundsPlayed);
  parameters.insert(parameters.end(),
                    {{"coins", player.coins}, {"flowers", player.flowers}, {"powerups", player.powerups}});
  parameters.insert(parameters.end(), details.begin(), details.end());
  parameters.emplace_back("lang", platform::DeviceInfo::SystemLanguage());
  NewCustomEvent(eventName, std::move(parameters));
}
