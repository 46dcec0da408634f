/*
 * Gives the game a single entry point for coins and flowers and passes the work to one purse per
 * currency. The named coin and flower methods build a Credit or a Debit, and the shared methods
 * choose the purse from its currency. Grants change the balance first and deal with the header
 * afterwards, while spends check that the player can pay before anything is taken. Awake re-raises
 * the purses' updates as this class's own events, and each login imports both balances.
 */
#include "player/wallet/currency_manager.h"

#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "player/player_manager.h"
#include "player/wallet/currency_purse.h"

namespace {
const engine::Registration<CurrencyManager> kRegistration("CurrencyManager");

constexpr CurrencyType kCoins = CurrencyType::Coins;
constexpr CurrencyType kFlowers = CurrencyType::Flowers;

}  // namespace

void CurrencyManager::Awake() {
  Instance = this;
  coins->OnUpdated.Subscribe(this, [this](int balance) { OnCoinsUpdated.Raise(balance); });
  flowers->OnUpdated.Subscribe(this, [this](int balance) { OnFlowersUpdated.Raise(balance); });
}

void CurrencyManager::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, &CurrencyManager::OnPlayerLogin);
}

void CurrencyManager::OnPlayerLogin(const Networking::IAccountDetailsData& details,
                                    bool /*explicitLinking*/) {
  // Both purses import from the same Currencies object, which is dereferenced unchecked and so
  // must be present.
  coins->Import(*details.Currencies);
  flowers->Import(*details.Currencies);
}

CurrencyPurse& CurrencyManager::Purse(CurrencyType currency) const {
  // Anything other than coins resolves to the flower purse, so a third currency would need its own
  // case here.
  return currency == kCoins ? *coins : *flowers;
}

int CurrencyManager::Balance(CurrencyType currency) const { return Purse(currency).Balance(); }

int CurrencyManager::Coins() const { return Balance(kCoins); }

int CurrencyManager::Flowers() const { return Balance(kFlowers); }

void CurrencyManager::Add(const Credit& credit) {
  CurrencyPurse& purse = Purse(credit.currency);
  if (credit.currency == kFlowers) engine::Log::Info("FLOWERS : " + std::to_string(credit.amount));
  purse.Add(credit.amount, credit.source);
  // A credit that icons bring, now or later, stays off the header until they land.
  if (credit.flight || credit.hidden) {
    // Held before the flight starts, because a counter that is hidden lands the flight at once and
    // can release only what is already held.
    purse.Hold(credit.amount);
  } else {
    purse.UpdateVisual();
  }
  if (credit.flight) FlyIn(credit.currency, credit.amount, *credit.flight);
}

// Differs from Add in calling AddGranted, and in holding the amount even when the credit has no
// flight.
void CurrencyManager::AddBought(const Credit& credit) {
  CurrencyPurse& purse = Purse(credit.currency);
  purse.AddGranted(credit.amount, credit.source);
  purse.Hold(credit.amount);
  if (credit.flight) FlyIn(credit.currency, credit.amount, *credit.flight);
}

// Moves icons only and leaves the balance alone, so callers credit the purse separately. Flowers
// announce the flight before it starts.
void CurrencyManager::FlyIn(CurrencyType currency, int value, const Flight& flight) {
  if (currency == kFlowers) OnFlowersFlying.Raise();
  Purse(currency).FlyIn(value, flight.from, flight.after);
}

bool CurrencyManager::CanPay(CurrencyType currency, int value, bool showWarningPopup) {
  return Purse(currency).CanPay(value, showWarningPopup);
}

// Returns false on a shortfall, before the purse or `flowerCost` is touched. `flowerCost` keeps
// the amount of the latest flower spend made through here; coin spends leave it as it was.
bool CurrencyManager::Consume(const Debit& debit) {
  if (!CanPay(debit.currency, debit.amount, debit.showWarningPopup)) return false;
  if (debit.currency == kFlowers) flowerCost = debit.amount;
  Purse(debit.currency).Consume(debit);
  return true;
}

// True means that the balance was enough and the purse took the purchase, not that the backend has
// answered. On a shortfall `response` is dropped without being called from here.
bool CurrencyManager::VirtualPurchase(const Debit& debit, const CatalogItem& item,
                                      PurchaseCallback response) {
  if (!CanPay(debit.currency, debit.amount, debit.showWarningPopup)) return false;
  Purse(debit.currency).Purchase(debit, item, std::move(response));
  return true;
}

// With `hidden` set, the balance grows but the header waits for a later fly-in to release the
// amount.
void CurrencyManager::AddCoins(int value, const Source& source, bool hidden) {
  Add({.amount = value, .currency = kCoins, .source = source, .hidden = hidden});
}

void CurrencyManager::AddFlowers(int value, const Source& source, bool hidden) {
  Add({.amount = value, .currency = kFlowers, .source = source, .hidden = hidden});
}

void CurrencyManager::AddCoinsWithAnimation(int value, const Flight& flight, const Source& source,
                                            bool fake) {
  // A fake grant plays only the animation and ignores `source`. It suits coins credited earlier as
  // hidden: AddCoins(50) with `hidden`, then a fake flight of 50, credits 50 once and counts them
  // up when the icons land.
  if (fake) return FlyIn(kCoins, value, flight);
  Add({.amount = value, .currency = kCoins, .source = source, .flight = flight});
}

void CurrencyManager::AddFlowersWithAnimation(int value, const Flight& flight, const Source& source,
                                              bool fake) {
  if (fake) return FlyIn(kFlowers, value, flight);
  Add({.amount = value, .currency = kFlowers, .source = source, .flight = flight});
}

// For an amount credited through AddGranted; there is no fake variant, so each call credits the
// purse.
void CurrencyManager::AddCoinsWithAnimationBought(int value, const Flight& flight, const Source& source) {
  AddBought({.amount = value, .currency = kCoins, .source = source, .flight = flight});
}

void CurrencyManager::AddFlowersWithAnimationBought(int value, const Flight& flight, const Source& source) {
  AddBought({.amount = value, .currency = kFlowers, .source = source, .flight = flight});
}

bool CurrencyManager::CanPayCoins(int value, bool showWarningPopup) {
  return CanPay(kCoins, value, showWarningPopup);
}

bool CurrencyManager::CanPayFlowers(int value, bool showWarningPopup) {
  return CanPay(kFlowers, value, showWarningPopup);
}

// The result of Consume is discarded, so a caller that must know whether the payment went through
// should ask CanPayCoins first.
void CurrencyManager::ConsumeCoins(int value, const std::string& reason, const Source& source,
                                   bool showWarningPopup) {
  Consume({.amount = value,
           .currency = kCoins,
           .source = source,
           .reason = reason,
           .showWarningPopup = showWarningPopup});
}

void CurrencyManager::ConsumeFlowers(int value, const std::string& reason, const Source& source,
                                     bool showWarningPopup) {
  Consume({.amount = value,
           .currency = kFlowers,
           .source = source,
           .reason = reason,
           .showWarningPopup = showWarningPopup});
}

// A shortfall is silent to the caller, as the result is dropped, but the warning popup still shows
// because Debit turns it on by default.
void CurrencyManager::VirtualPurchaseCoins(int value, const std::string& reason, const CatalogItem& item,
                                           PurchaseCallback response, const Source& source) {
  VirtualPurchase({.amount = value, .currency = kCoins, .source = source, .reason = reason}, item,
                  std::move(response));
}

// Unlike ConsumeFlowers, this path does not update `flowerCost`.
void CurrencyManager::VirtualPurchaseFlowers(int value, const std::string& reason, const CatalogItem& item,
                                             PurchaseCallback response, const Source& source) {
  VirtualPurchase({.amount = value, .currency = kFlowers, .source = source, .reason = reason}, item,
                  std::move(response));
}

void CurrencyManager::AssignCoinsCount(int count) { coins->Assign(count); }

void CurrencyManager::AssignFlowersCount(int count) { flowers->Assign(count); }

void CurrencyManager::UpdateCoinsVisual() { coins->UpdateVisual(); }

void CurrencyManager::UpdateFlowersVisual() { flowers->UpdateVisual(); }
