/*
 * Keeps one currency's balance in the local preferences and carries every credit and debit of it.
 * All balance changes pass through `Store`, which writes the value and then raises the event.
 * Credits (`Add`, `AddGranted`) leave the header label as it was, while debits (`Consume`,
 * `Purchase`) end in `Charge`, which refreshes it. The local change does not wait for the
 * backend's answer, so that answer serves only the log, the overlay and the buyer's callback.
 */
#include "player/wallet/currency_purse.h"

#include <fmt/core.h>

#include <stdexcept>

#include "backend/network_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "player/answer_logs.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "player/saturated_sum.h"
#include "player/wallet/currency_counter.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/dialogs/global_popup.h"

using namespace Networking;

namespace {

const engine::Registration<CurrencyPurse> kRegistration("CurrencyPurse");

constexpr int kFirstCoins = 1500;
constexpr int kFirstFlowers = 30;
// The rows are filled by position, so they must follow the field order of `Currency`. Neighbouring
// texts share a type, and swapping two of them would still compile.
constexpr Currency kCurrencies[] = {
    {PlayerPrefsKeys::Coins, "Coins", "coins", "Successfully added the coins.", "Failed to add the coins.",
     "Successfully deducted the coins.", "Failed to deduct the coins.", kFirstCoins,
     &PlayerManager::RecordCoinsReceived, &PlayerManager::RecordCoinsSpent, &AnalyticsTracker::OutOfCoin},
    {PlayerPrefsKeys::Flowers, "Flowers", "flowers", "Successfully added the flowers.",
     "Failed to add the flowers.", "Successfully deducted the flowers.", "Failed to deduct the flowers.",
     kFirstFlowers, &PlayerManager::RecordFlowersReceived, &PlayerManager::RecordFlowersSpent,
     &AnalyticsTracker::OutofFlower},
};

}  // namespace

// The match is exact and case-sensitive, on `noun`. An unknown text throws and leaves `currency`
// untouched.
void ParseValue(std::string_view text, Currency& currency) {
  const auto* found =
      std::ranges::find_if(kCurrencies, [text](const Currency& known) { return known.noun == text; });
  if (found == std::end(kCurrencies))
    throw std::invalid_argument(fmt::format("unknown currency \"{}\"", text));
  currency = *found;
}

CurrencyPurse::CurrencyPurse() : counter(this, "counter"), warning(this, "warning") {}

// Until something is stored, this gives the first balance, for example 1500 coins, without writing
// it.
int CurrencyPurse::Balance() const { return engine::Prefs::GetInt(currency->code, currency->firstBalance); }

// The write comes before the event, so a listener that asks for `Balance` already gets the new
// value.
void CurrencyPurse::Store(int balance) {
  engine::Prefs::SetInt(currency->code, balance);
  OnUpdated.Raise(balance);
}

void CurrencyPurse::Assign(int balance) {
  Store(balance);
  UpdateVisual();
}

// When the backend's data lacks this currency, the local balance stays and no event is raised; the
// label is redrawn either way.
void CurrencyPurse::Import(const NetworkData& currencies) {
  if (const auto balance = currencies.GetInt(currency->code)) Store(*balance);
  UpdateVisual();
}

void CurrencyPurse::UpdateVisual() { counter->Show(Balance()); }

void CurrencyPurse::Hold(int value) { counter->Hold(value); }

void CurrencyPurse::FlyIn(int value, Ref<Node> start, float startAfter) {
  // The balance is read when the counter calls back, not now, so a change made during the flight
  // is included.
  counter->FlyIn(value, start, startAfter, [purse = Ref(this)] { return purse->Balance(); });
}

void CurrencyPurse::Add(int value, const Source& source) {
  const auto log = LogAnswer(this, currency->addFailed, currency->added);
  const auto onAnswer = [log](const INetworkResponse& answer) {
    log(answer);
    GlobalPopup::Instance->LoadingHide();
  };
  // This raises the overlay that `onAnswer` lowers, so it has to run before the request: an answer
  // arriving at once would otherwise hide the overlay first and leave it up.
  AddGranted(value, source);
  // The overlay outlives this scene, so it is the one that waits for the answer.
  NetworkManager::Instance->AddCurrency(value, currency->code, {&*GlobalPopup::Instance, onAnswer});
}

void CurrencyPurse::AddGranted(int value, const Source& source) {
  Store(SaturatedSum(Balance(), value));
  GlobalPopup::Instance->LoadingShow();
  AnalyticsTracker::Instance->EarnVirtualCurrency(currency->analyticsName, value, source);
  std::invoke(currency->recordReceived, *PlayerManager::Instance, value);
}

// A balance equal to the price is enough. Each shortfall reaches analytics, even with
// `showWarning` false, so a mere probe counts as one too.
bool CurrencyPurse::CanPay(int value, bool showWarning) {
  if (Balance() >= value) return true;
  std::invoke(currency->reportShortfall, *AnalyticsTracker::Instance);
  if (showWarning) warning->Show();
  return false;
}

void CurrencyPurse::Consume(const Debit& debit) {
  NetworkManager::Instance->DeductCurrency(debit.amount, currency->code,
                                           LogAnswer(this, currency->deductFailed));
  Charge(debit);
}

void CurrencyPurse::Purchase(const Debit& debit, const CatalogItem& item, PurchaseCallback response) {
  const auto log = LogAnswer(this, currency->deductFailed, currency->deducted);
  const auto onAnswer = [log, response](const IPurchasedResponse& answer) {
    log(answer);
    GlobalPopup::Instance->LoadingHide();
    response(answer);
  };
  GlobalPopup::Instance->LoadingShow();
  NetworkManager::Instance->VirtualPurchase(item.id, item.catalog, debit.amount, currency->code,
                                            {&*GlobalPopup::Instance, onAnswer});
  Debit charged = debit;
  // A purchase that names no item of its own is reported under the catalogue's.
  if (charged.source.item == Item::none && charged.source.itemId.empty()) charged.source.itemId = item.id;
  Charge(charged);
}

void CurrencyPurse::Charge(const Debit& debit) {
  // The amount is widened before it is negated, since negating the lowest `int` would overflow.
  // With 1500 coins, a debit of 200 adds -200 and stores 1300.
  Assign(SaturatedSum(Balance(), -std::int64_t{debit.amount}));
  AnalyticsTracker::Instance->SpendVirtualCurrency(currency->analyticsName, debit.amount, debit.reason,
                                                   debit.source);
  std::invoke(currency->recordSpent, *PlayerManager::Instance, debit.amount);
}
