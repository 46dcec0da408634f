/*
 * Runs the booster shop: it fills the cards from the shop settings, starts boosters after a
 * purchase, a free claim or a login, and tells the rest of the shop through events. The free
 * booster's wait is measured on serverTimeEpoch, which begins with the device's clock, takes the
 * backend's time after a login and is ticked on by AutoHintTimer. Paid, free and resumed boosters
 * all start through StartBooster, and OnBoosterNotAvailable marks their end.
 */
#include "store/booster/shop_booster_manager.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "backend/documents/document_date.h"
#include "backend/network_manager.h"
#include "backend/online_game_settings.h"
#include "bingo/tutorial/tutorial_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/time.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/foundations/debugger.h"
#include "store/booster/auto_hint_timer.h"
#include "store/booster/booster_displays.h"
#include "store/purchases/iap_manager.h"
#include "store/purchases/store_products.h"

using engine::Prefs;
using Networking::INetworkResponse;
using Networking::NetworkData;
using Networking::NetworkManager;
using Quorin::Debugger;

namespace {

const engine::Registration<ShopBoosterManager> kRegistration(
    "ShopBoosterManager", {{"BuyBooster", &ShopBoosterManager::BuyBooster},
                           {"BuyFreeBooster", &ShopBoosterManager::BuyFreeBooster},
                           {"InfoButtonClick", &ShopBoosterManager::InfoButtonClick},
                           {"InfoPUPClose", &ShopBoosterManager::InfoPUPClose}});

constexpr int kMinutesPerHour = 60;
constexpr int kWelcomeLogin = 2;
constexpr float kWelcomeDelay = 1;

template <class Integer>
std::optional<Integer> ReadInteger(const std::string& text) {
  Integer value = 0;
  const char* end = text.data() + text.size();
  const auto read = std::from_chars(text.data(), end, value);
  // The whole text must be the number: "30" gives 30, while "", "30m", " 30" and a value too big
  // for the type give nothing.
  return read.ec == std::errc() && read.ptr == end ? std::optional(value) : std::nullopt;
}

/// 0 when `to` is not after `from`.
int SecondsBetween(std::int64_t from, std::int64_t to) {
  // The gap is cut to the largest int before it is narrowed, so a far-off date cannot wrap round
  // to a negative wait.
  return to <= from ? 0
                    : static_cast<int>(std::min<std::int64_t>(to - from, std::numeric_limits<int>::max()));
}

std::optional<std::int64_t> ReadEpoch(const NetworkData& document, std::string_view key) {
  // A date that cannot be read gives nothing, and the callers then keep the time they had.
  // Fractions of a second are dropped.
  const std::optional<double> seconds = Networking::ReadPreciseDate(document.GetString(key).value_or(""));
  return seconds ? std::optional(static_cast<std::int64_t>(*seconds)) : std::nullopt;
}

}  // namespace

ShopBoosterManager::ShopBoosterManager() = default;

int ShopBoosterManager::ConvertToTime(int minutes) {
  // 60 stays 60 and 120 becomes 2; parts of an hour are lost, so 90 becomes 1. ConvertToTimeUnit
  // has to use the same limit, or number and unit would disagree.
  return minutes <= kMinutesPerHour ? minutes : minutes / kMinutesPerHour;
}

std::string ShopBoosterManager::ConvertToTimeUnit(int minutes) {
  return minutes <= kMinutesPerHour ? "MINUTES" : "HOURS";
}

void ShopBoosterManager::Awake() {
  Instance = this;
  // The device's clock serves until OnCurrentTime has the server's, so waits can be worked out
  // before then.
  serverTimeEpoch = static_cast<std::int64_t>(engine::Time::UnixSeconds());
}

void ShopBoosterManager::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, &ShopBoosterManager::OnPlayerLogin);
  lobbyMenu->OnShow.Subscribe(this, &ShopBoosterManager::ShowBoosterPUP);
  OnInfoUIActive.Subscribe(this, &ShopBoosterManager::InfoUIActive);
  OnBoosterNotAvailable.Subscribe(this, &ShopBoosterManager::InfoUIDisable);
  OnBoosterNotAvailable.Subscribe(this, &ShopBoosterManager::TimeIsUp);
}

void ShopBoosterManager::OnPlayerLogin(const Networking::IAccountDetailsData& response,
                                       bool explicitLinking) {
  if (explicitLinking) return;
  NetworkManager::Instance->ExecuteScript("GetCurrentTime", {}, {this, &ShopBoosterManager::OnCurrentTime});
  ShowProducts(OnlineGameSettings::Document().Child("shopData"));
  ResumeBooster(*response.ScriptData);
}

void ShopBoosterManager::OnCurrentTime(const INetworkResponse& response) {
  if (!response.HasErrors)
    serverTimeEpoch = ReadEpoch(*response.ScriptData, "result").value_or(serverTimeEpoch);
  // Done after an error too; the end of day is then judged by the clock as it stands.
  SetEndTimeofDay();
}

std::vector<engine::Ref<ProductCard>> ShopBoosterManager::PaidBoosters() const {
  return boosterPage->GetAllInChildren<ProductCard>();
}

void ShopBoosterManager::ShowProducts(const NetworkData& shopData) {
  const std::vector<Ref<ProductCard>> cards = PaidBoosters();
  const std::vector<std::string> ids = shopData.Strings("boosterItemID");
  std::vector<NetworkData> durations = shopData.Children("boosterCustomData");
  // Brought to the length of the ids, so that the loop can index both lists with i.
  durations.resize(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) {
    const bool isFree = ids[i].find("auto_hint_free") != std::string::npos;
    const std::optional<int> minutes = ReadInteger<int>(durations[i].GetString("minutes").value_or(""));
    // Paid ids go with cards by position, the id at i with card i, and a free id takes up a
    // position as well. The order in the settings therefore decides which card shows which
    // duration.
    const ProductDisplay* paid =
        !isFree && i < cards.size() ? cards[i]->GetNode().Get<ProductDisplay>() : nullptr;
    // A bad entry is reported and skipped, so the ones after it still reach their cards.
    if (!minutes || (!isFree && !paid)) {
      Debugger::Error("The booster " + ids[i] + " has no minutes, or no card in the shop.");
      continue;
    }
    const ProductDisplay& card = isFree ? *freeBoosterDisplay : *paid;
    card.expirationTimeText->SetNumber(ConvertToTime(*minutes));
    card.expirationTimeDescText->SetLabel(ConvertToTimeUnit(*minutes));
    if (!isFree) continue;
    card.priceTXT->SetLabel("FREE");
    freeProductID = ids[i];
  }
}

void ShopBoosterManager::ResumeBooster(const NetworkData& account) {
  for (const NetworkData& booster : account.Child("booster").Children("boosters")) {
    boosterDataList.push_back({.id = booster.GetString("id").value_or(""),
                               .name = booster.GetString("name").value_or(""),
                               .description = booster.GetString("description").value_or(""),
                               .expiration = booster.GetInt("expiration").value_or(0)});
  }
  if (boosterDataList.empty()) return;
  // Only the first booster is resumed. Its expiration is used as seconds left, not as a date,
  // because AddTime puts it straight into the countdown. An entry without one gives 0, which the
  // next tick ends.
  StartBooster(boosterDataList.front().expiration, false);
  OnBoosterIsAvailable.Raise();
}

// The time is in seconds and replaces the countdown. The flag tells listeners of OnInfoUIActive a
// new booster from one resumed at login, and they are called once the countdown is set.
void ShopBoosterManager::StartBooster(int time, bool bought) {
  boosterIsActive = true;
  AutoHintTimer::Instance->AddTime(time);
  OnInfoUIActive.Raise(time, bought);
}

void ShopBoosterManager::ControlRemoteSettings(bool hintIsActive) {
  // While no booster is marked active, the tab and the bar stay as they are.
  if (!boosterIsActive) return;
  shopBoosterTab->SetActive(!hintIsActive);
  headerBoosterBar->SetActive(!hintIsActive);
}

void ShopBoosterManager::ShowBoosterPUP() {
  if (Prefs::HasKey(PlayerPrefsKeys::ShopBoosterWelcomePUP) || TutorialManager::Instance->isNewPlayer ||
      Prefs::GetInt(PlayerPrefsKeys::LoginsCount) != kWelcomeLogin) {
    return;
  }
  // The lobby menu's OnShow leads here each time, so the key is stored to let the popup appear
  // once. The login count must be exactly 2: a player whose count has passed it no longer gets the
  // popup.
  Prefs::SetInt(PlayerPrefsKeys::ShopBoosterWelcomePUP, 1);
  Run(StackablePopupsManager::Instance->AddPopupWDelay(welcomePUP, kWelcomeDelay));
}

void ShopBoosterManager::BuyBooster(int index) {
  // The index is a position in PaidBoosters, and one without a card makes `at` throw.
  IAPManager::Instance->BuyProductID(*PaidBoosters().at(index)->ProductID);
}

void ShopBoosterManager::BoosterBought(const Networking::IPurchasedResponse& response) {
  // The last item's amount is the booster's time in seconds. An answer without items counts as 0
  // and starts nothing.
  const int time = response.Items.empty() ? 0 : response.Items.back().second;
  if (time <= 0) return Debugger::Error("The booster " + response.ID + " came with no time.");
  // By the answer's id, since a purchase may have been made in an earlier run.
  const std::vector<Ref<ProductCard>> cards = PaidBoosters();
  // With three cards, a match on the second gives 1, and no match gives 3, one past the last card.
  // Listeners of OnPushRewardPOP have to expect that value.
  const auto boughtProductIndex =
      std::ranges::find_if(cards,
                           [&](const Ref<ProductCard>& card) { return *card->ProductID == response.ID; }) -
      cards.begin();
  OnPushRewardPOP.Raise(static_cast<int>(boughtProductIndex), {});
  StartBooster(time, true);
}

void ShopBoosterManager::SaveFreeBoosterItem(const std::string& itemID) {
  // The callback holds its own copy of the id, since the caller's string may be gone when the
  // answer arrives.
  NetworkManager::Instance->SavePlayerItem(
      itemID, "Main",
      {this, [=, this](const INetworkResponse& response) { OnFreeBoosterSaved(itemID, response); }});
}

void ShopBoosterManager::OnFreeBoosterSaved(const std::string& itemID, const INetworkResponse& response) {
  if (response.HasErrors)
    return Debugger::Error("Failed to save user booster item. " + response.ErrorMessage());
  engine::Log::Info("saved user booster item. : " + response.ScriptData->JSON());
  // Starting from the current time makes an answer without a readable date come out as 0 seconds,
  // which ends in the error below. Among several items the last readable date counts.
  std::int64_t expiration = serverTimeEpoch;
  for (const NetworkData& item : response.ScriptData->Children("ItemGrantResults")) {
    expiration = ReadEpoch(item, "Expiration").value_or(expiration);
  }
  AnalyticsTracker::Instance->ShopFreeBooster(itemID);
  // The backend gives a date here, not a duration as for a paid booster. With the clock at 1000,
  // an expiration of 4600 leaves 3600 seconds.
  const int time = SecondsBetween(serverTimeEpoch, expiration);
  if (time <= 0) return Debugger::Error("The booster " + itemID + " came with no time.");
  OnPushRewardPOP.Raise(0, itemID);
  // FreeBoosterItem answers this by storing the end of the day and starting its wait.
  OnBuyFreeProduct.Raise();
  StartBooster(time, true);
  SetIndicators(false);
}

void ShopBoosterManager::SetEndTimeofDay(const std::string& date) {
  Prefs::SetString(PlayerPrefsKeys::EndTimeofDay, date);
}

void ShopBoosterManager::SetEndTimeofDay() {
  // Can only turn the indicators off; FreeBoosterItem turns them on when its wait ends.
  if (SecondsUntilFreeBooster() > 0) SetIndicators(false);
}

int ShopBoosterManager::SecondsUntilFreeBooster() const {
  const auto endOfDay = ReadInteger<std::int64_t>(Prefs::GetString(PlayerPrefsKeys::EndTimeofDay));
  // With no end of day stored, 0 is used, which lies in the past, so there is no wait.
  return SecondsBetween(serverTimeEpoch, endOfDay.value_or(0));
}

void ShopBoosterManager::SetIndicators(bool status) {
  headerIndicator->SetActive(status);
  shopTabIndicator->SetActive(status);
}

void ShopBoosterManager::CheckBoosterTabIsActive() {
  // Holds the server time at which the tab was hidden. Taking it out counts each hidden stretch
  // once, and on a first showing there is none to report. Hidden at 1000 and shown at 1090 raises
  // 90.
  if (const auto hiddenAt = std::exchange(disableInterval, std::nullopt)) {
    OnElapsedTime.Raise(SecondsBetween(*hiddenAt, serverTimeEpoch));
  }
}

void ShopBoosterManager::CheckBoosterTabIsDisable() {
  // A second call before the tab is shown keeps the first time, so none of the hidden seconds are
  // lost.
  if (!disableInterval) disableInterval = serverTimeEpoch;
  InfoPUPClose();
}

void ShopBoosterManager::InfoButtonClick() { infoDisplay->infoPopUP->Show(); }

void ShopBoosterManager::InfoPUPClose() { infoDisplay->infoPopUP->Hide(); }

void ShopBoosterManager::InfoUIActive(int /*time*/, bool /*status*/) { infoDisplay->ShowActive(true); }

void ShopBoosterManager::InfoUIDisable() { infoDisplay->ShowActive(false); }
