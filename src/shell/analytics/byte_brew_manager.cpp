/*
 * Turns game moments into records for the behaviour-analytics service, in three shapes: custom
 * events, progression events and purchases. Most public methods pick an event name and its
 * key-value pairs and hand them to NewCustomEvent or to a progression method; all three shapes end
 * in the local Send. Custom events also get the player's id and variant, the variant being a
 * member that OnPlayerLogin refreshes from the online settings. Start has to run first, since it
 * subscribes to the login and initialises the service.
 */
#include "shell/analytics/byte_brew_manager.h"

#include "backend/online_game_settings.h"
#include "backend/receipts/google_purchase.h"
#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "engine/system/services.h"
#include "platform/analytics/analytics.h"
#include "platform/device/device_info.h"
#include "platform/store/store_purchase.h"
#include "player/player_manager.h"
#include "shell/analytics/player_facts.h"

namespace {

const engine::Registration<ByteBrewManager> kRegistration("ByteBrewManager");
constexpr auto kService = platform::AnalyticsService::Behaviour;

platform::Analytics& Analytics() { return engine::Services::Get<platform::Analytics>(); }

// The check is made anew for each record and nothing is queued, so initialising the service later
// does not bring earlier records back.
void Send(const platform::AnalyticsRecord& record) {
  if (Analytics().IsInitialized(kService)) Analytics().Send(kService, record);
}

// Shared by RoundStart and CustomRoundStart, so that both shapes of the event carry the same keys
// in the same order.
ByteBrewManager::Parameters RoundStartValues(int room, int cards, int betLevel) {
  return {{"room", room}, {"cards", cards}, {"betLevel", betLevel}};
}

// The two rates go through Parameter's float constructor, which uses fmt's default format: 0.25 is
// sent as "0.25", with no padding or fixed number of decimals.
ByteBrewManager::Parameters RoundEndValues(int room, int powerupsCount, int cardsCount, int bingos,
                                           int betLevel, float winRate, float totalWinRate) {
  return {{"room", room},
          {"powerupsCount", powerupsCount},
          {"cardsCount", cardsCount},
          {"bingos", bingos},
          {"betLevel", betLevel},
          {"winRate", winRate},
          {"totalWinRate", totalWinRate}};
}

// Source and Sink events share these keys, so the direction of the flow shows in the event name
// alone. The amount is passed on as given, with no sign added.
ByteBrewManager::Parameters Flow(const std::string& currency, int amount, const std::string& itemType,
                                 const std::string& itemID) {
  return {{"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"itemID", itemID}};
}

}  // namespace

// The variant is read when a login is announced, not here, so custom events raised before the
// first login carry the default one.
void ByteBrewManager::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, [this](const auto&, bool) { OnPlayerLogin(); });
  Analytics().Initialize(kService);
  Analytics().Set(kService, "pushNotifications", "ready");
}

void ByteBrewManager::OnPlayerLogin() {
  const std::string name =
      OnlineGameSettings::Document().Child("variantSettings").GetString("name").value_or("");
  // An absent or empty name keeps the value held so far: "NoVariant" at first, or the name from an
  // earlier login. Without the test, custom events would go out with an empty variant.
  if (!name.empty()) variantName = name;
  // Logs both the name just read and the one in force; they differ when the settings give no name.
  engine::Log::Info("VariantSettigns : " + name + " v : " + variantName);
}

// Reads the player's facts on each call, so an event carries the id that holds when it is raised.
// The fallback text keeps the userID value from being empty.
std::string ByteBrewManager::UserID() {
  const std::string id = PlayerFacts::Current().userId;
  return id.empty() ? "noid_failed_to_get_id" : id;
}

// Packs a list into one text, because a progression record has a single stage value. Room 3 and
// cards 4 give "room=3;cards=4;", with the closing semicolon, and an empty list gives an empty
// text. The order of the list is kept.
std::string ByteBrewManager::ParseEventValues(const Parameters& values) {
  std::string text;
  for (const auto& [key, value] : values) text += fmt::format("{0}={1};", key, value);
  return text;
}

// Takes the list by value because it adds to it. The two extra pairs go at the end, and a caller's
// pair with the same key would be sent beside them, not replaced.
void ByteBrewManager::NewCustomEvent(const std::string& eventName, Parameters parameters) {
  parameters.insert(parameters.end(), {{"userID", UserID()}, {"Variant", variantName}});
  platform::AnalyticsValues values;
  for (const auto& [key, value] : parameters) values.emplace_back(key, value);
  Send({"custom", eventName, std::move(values)});
}

// The environment serves as the record's name. No player id is added here, so TutorialComplete,
// which calls this directly, sends a stage with the step alone.
void ByteBrewManager::NewProgressionEvent(Progress status, const std::string& environment,
                                          const Parameters& stage) {
  Send({"progression",
        environment,
        {{"status", status == Progress::Started ? "started" : "completed"},
         {"stage", ParseEventValues(stage)}}});
}

// Copies the const stage and puts the id in front: LevelUp(7) for a player "p1" gives the stage
// "userID=p1;level=7;". The variant is not part of it, unlike in custom events.
void ByteBrewManager::NewPlayerProgressionEvent(Progress status, const std::string& environment,
                                                const Parameters& stage) {
  Parameters named = stage;
  named.insert(named.begin(), {"userID", UserID()});
  NewProgressionEvent(status, environment, named);
}

void ByteBrewManager::RoundStart(int room, int cards, int betLevel) {
  NewPlayerProgressionEvent(Progress::Started, "roundStarted", RoundStartValues(room, cards, betLevel));
}

// Same event name and values as RoundStart, but each value is a parameter of its own instead of a
// piece of the stage text.
void ByteBrewManager::CustomRoundStart(int room, int cards, int betLevel) {
  NewCustomEvent("roundStarted", RoundStartValues(room, cards, betLevel));
}

void ByteBrewManager::RoundEnd(int room, int powerupsCount, int cardsCount, int bingos, int betLevel,
                               float winRate, float totalWinRate) {
  NewPlayerProgressionEvent(
      Progress::Completed, "roundEnd",
      RoundEndValues(room, powerupsCount, cardsCount, bingos, betLevel, winRate, totalWinRate));
}

void ByteBrewManager::CustomRoundEnd(int room, int powerupsCount, int cardsCount, int bingos, int betLevel,
                                     float winRate, float totalWinRate) {
  NewCustomEvent("roundEnd",
                 RoundEndValues(room, powerupsCount, cardsCount, bingos, betLevel, winRate, totalWinRate));
}

void ByteBrewManager::LevelUp(int level) {
  NewPlayerProgressionEvent(Progress::Completed, "LevelUp", {{"level", level}});
}

void ByteBrewManager::CustomLevelUp(int level) { NewCustomEvent("LevelUp", {{"level", level}}); }

void ByteBrewManager::TutorialComplete(const std::string& step) {
  NewProgressionEvent(Progress::Completed, "Tutorial", {{"step", step}});
}

// The name differs from the "Tutorial" of the progression event, whereas the round and level
// events use one name for both shapes.
void ByteBrewManager::CustomTutorialComplete(const std::string& step) {
  NewCustomEvent("tutorial_complete", {{"step", step}});
}

void ByteBrewManager::NormalEvent(const std::string& eventName) { NewCustomEvent(eventName); }

// The popup's name is itself the event name, while OnAnyMenuOpened sends one fixed name and puts
// the screen in a parameter.
void ByteBrewManager::PopupOpen(const std::string& pupName) { NewCustomEvent(pupName); }

void ByteBrewManager::ClickShopTab(const std::string& tabName) {
  NewCustomEvent("click_shop_tab", {{"tabName", tabName}});
}

void ByteBrewManager::HogRoomCompleted(int room) { NewCustomEvent("hog_room_completed", {{"roomID", room}}); }

void ByteBrewManager::ResourceEventSource(const std::string& currency, int amount,
                                          const std::string& itemType, const std::string& itemID) {
  NewCustomEvent("Source", Flow(currency, amount, itemType, itemID));
}

void ByteBrewManager::ResourceEventSink(const std::string& currency, int amount, const std::string& itemType,
                                        const std::string& itemID) {
  NewCustomEvent("Sink", Flow(currency, amount, itemType, itemID));
}

void ByteBrewManager::UserLogin(const std::string& loginType) {
  NewCustomEvent("userLogin", {{"loginType", loginType}});
}

void ByteBrewManager::QuestComplete(const std::string& questID, const std::string& questType) {
  NewCustomEvent("quest_completed", {{"name", questID}, {"type", questType}});
}

void ByteBrewManager::RecordRewarded(const std::string& type) {
  NewCustomEvent("rewarded_watched", {{"type", type}});
}

void ByteBrewManager::OnAnyMenuOpened(const std::string& screenName) {
  NewCustomEvent("Screen", {{"ScreenName", screenName}});
}

void ByteBrewManager::PushNotification(const std::string& authorization) {
  NewCustomEvent("notificationperm", {{"authorization", authorization}});
}

void ByteBrewManager::RateUs(int rate) { NewCustomEvent("rate_us_click", {{"rate", rate}}); }

// Only reports the clearing; no data is touched here. The same goes for AccountDeletion.
void ByteBrewManager::ClearData() { NewCustomEvent("ClearData"); }

void ByteBrewManager::AccountDeletion() { NewCustomEvent("AccountDeleted"); }

void ByteBrewManager::CallerSpeedChange(const std::string& type) {
  NewCustomEvent("CallerSpeedChanged", {{"speed", type}});
}

void ByteBrewManager::CallerVoiceChanged(const std::string& type) {
  NewCustomEvent("CallerAnnouncerChanged", {{"announcer", type}});
}

void ByteBrewManager::DailyLoginReward(int day) { NewCustomEvent("daily_login_reward", {{"day", day}}); }

// The number taken goes under "amount", as in DailyCoins, so only the event name tells flowers
// from coins.
void ByteBrewManager::DailyFlowers(int day, int flowers) {
  NewCustomEvent("daily_flowers_taken", {{"day", day}, {"amount", flowers}});
}

void ByteBrewManager::DailyCoins(int day, int coins) {
  NewCustomEvent("daily_coins_taken", {{"day", day}, {"amount", coins}});
}

void ByteBrewManager::DailyVideo(int day) { NewCustomEvent("daily_video", {{"day", day}}); }

void ByteBrewManager::DailySpin(int amount, float pickRate, const std::string& rewardType) {
  NewCustomEvent("daily_spin", {{"amount", amount}, {"pick_rate", pickRate}, {"reward_type", rewardType}});
}

// The suffix is joined to the caller's name: "race" is sent as "race_start". The two methods below
// build their names in the same way.
void ByteBrewManager::EventStart(const std::string& eventName, int userLevel) {
  NewCustomEvent(eventName + "_start", {{"user_level", userLevel}});
}

// The event level is sent under the key "round", here and in EventRoundComplete; the two differ in
// the name's suffix alone.
void ByteBrewManager::EventComplete(const std::string& eventName, int userLevel, int eventLevel) {
  NewCustomEvent(eventName + "_complete", {{"user_level", userLevel}, {"round", eventLevel}});
}

void ByteBrewManager::EventRoundComplete(const std::string& eventName, int userLevel, int eventLevel) {
  NewCustomEvent(eventName + "_round_complete", {{"user_level", userLevel}, {"round", eventLevel}});
}

// Goes straight to Send, not through NewCustomEvent, so the record carries neither the player's id
// nor the variant.
void ByteBrewManager::RecordBuissnessEvent(const platform::StorePurchase& product,
                                           const std::string& cartType) {
  // The receipt is read as a Google purchase, which matches the fixed store name below; a purchase
  // from another store would need its own branch.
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

// The one event here that leaves out the number of rounds played.
void ByteBrewManager::OutOfCoin() { SendWithPlayerState("outofCoin", {}, /*withRounds=*/false); }

void ByteBrewManager::OutOfFlower() { SendWithPlayerState("outofFlower"); }

// Builds the list in a fixed order: level, rounds if wanted, balances, the caller's details,
// language. NewCustomEvent then adds the id and variant, so callers pass only what is special to
// their event.
void ByteBrewManager::SendWithPlayerState(const std::string& eventName, const Parameters& details,
                                          bool withRounds) {
  // One snapshot serves the level, rounds and balances below.
  const PlayerFacts player = PlayerFacts::Current();
  Parameters parameters = {{"level", player.level}};
  if (withRounds) parameters.emplace_back("roundPlayed", player.roundsPlayed);
  parameters.insert(parameters.end(),
                    {{"coins", player.coins}, {"flowers", player.flowers}, {"powerups", player.powerups}});
  parameters.insert(parameters.end(), details.begin(), details.end());
  parameters.emplace_back("lang", platform::DeviceInfo::SystemLanguage());
  NewCustomEvent(eventName, std::move(parameters));
}
