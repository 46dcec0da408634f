#include "player/wallet/currency_manager.h"

#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "meta/daily/daily_rewards.h"
#include "player/player_manager.h"
#include "player/wallet/currency_purse.h"

namespace {
const engine::Registration<CurrencyManager> kRegistration("CurrencyManager");
}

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
  coins->Import(*details.Currencies);
  flowers->Import(*details.Currencies);
}

int CurrencyManager::Coins() const { return coins->Balance(); }

int CurrencyManager::Flowers() const { return flowers->Balance(); }

void CurrencyManager::AddCoins(int value, Reason reason, int room, bool hidden, ItemType itemType,
                               const std::string& itemID) {
  coins->Add(value, {reason, room, itemType, itemID});
  if (hidden) {
    coins->Hold(value);
  } else {
    coins->UpdateVisual();
  }
}

void CurrencyManager::AddFlowers(int value, Reason reason, int room, bool hidden, ItemType itemType,
                                 const std::string& itemID) {
  engine::Log::Info("FLOWERS : " + std::to_string(value));
  flowers->Add(value, {reason, room, itemType, itemID});
  if (hidden) {
    flowers->Hold(value);
  } else {
    flowers->UpdateVisual();
  }
}

void CurrencyManager::AddCoinsWithAnimation(int value, Ref<Node> startScreenPoint, float startAfter,
                                            Reason reason, int room, bool fake, ItemType itemType,
                                            const std::string& itemID) {
  if (!fake) AddCoins(value, reason, room, true, itemType, itemID);
  coins->FlyIn(value, startScreenPoint, startAfter);
}

void CurrencyManager::AddFlowersWithAnimation(int value, Ref<Node> startScreenPoint, float startAfter,
                                              Reason reason, int room, bool fake, ItemType itemType,
                                              const std::string& itemID) {
  if (!fake) AddFlowers(value, reason, room, true, itemType, itemID);
  FlyFlowersIn(value, startScreenPoint, startAfter);
}

void CurrencyManager::AddCoinsWithAnimationBought(int value, Ref<Node> startScreenPoint, float startAfter,
                                                  Reason reason, int room, ItemType itemType,
                                                  const std::string& itemID) {
  coins->AddGranted(value, {reason, room, itemType, itemID});
  coins->Hold(value);
  coins->FlyIn(value, startScreenPoint, startAfter);
}

void CurrencyManager::AddFlowersWithAnimationBought(int value, Ref<Node> startScreenPoint, float startAfter,
                                                    Reason reason, int room, ItemType itemType,
                                                    const std::string& itemID) {
  flowers->AddGranted(value, {reason, room, itemType, itemID});
  flowers->Hold(value);
  FlyFlowersIn(value, startScreenPoint, startAfter);
}

void CurrencyManager::FlyFlowersIn(int value, Ref<Node> startScreenPoint, float startAfter) {
  DailyRewards::Instance->HideFlowersShortcut();
  flowers->FlyIn(value, startScreenPoint, startAfter);
}

bool CurrencyManager::CanPayCoins(int value, bool showWarningPopup) {
  return coins->CanPay(value, showWarningPopup);
}

bool CurrencyManager::CanPayFlowers(int value, bool showWarningPopup) {
  return flowers->CanPay(value, showWarningPopup);
}

void CurrencyManager::ConsumeCoins(int value, const std::string& reason, Reason quorinReason, int room,
                                   bool showWarningPopup, ItemType itemType, SinkItem sinkItem) {
  if (!CanPayCoins(value, showWarningPopup)) return;
  coins->Consume(value, {quorinReason, room, itemType, ToString(sinkItem), reason});
}

void CurrencyManager::ConsumeFlowers(int value, const std::string& reason, Reason quorinReason, int room,
                                     bool showWarningPopup, ItemType itemType, SinkItem sinkItem) {
  if (!CanPayFlowers(value, showWarningPopup)) return;
  flowerCost = value;
  flowers->Consume(value, {quorinReason, room, itemType, ToString(sinkItem), reason});
}

void CurrencyManager::VirtualPurchaseCoins(int value, const std::string& reason, const std::string& itemId,
                                           const std::string& catalog, PurchaseCallback response,
                                           Reason quorinReason, int room, bool showWarningPopup,
                                           ItemType itemType, SinkItem /*sinkItem*/) {
  if (!CanPayCoins(value, showWarningPopup)) return;
  coins->Purchase(value, itemId, catalog, {quorinReason, room, itemType, itemId, reason}, response);
}

void CurrencyManager::VirtualPurchaseFlowers(int value, const std::string& reason, const std::string& itemId,
                                             const std::string& catalog, PurchaseCallback response,
                                             Reason quorinReason, int room, bool showWarningPopup,
                                             ItemType itemType, SinkItem sinkItem) {
  if (!CanPayFlowers(value, showWarningPopup)) return;
  flowers->Purchase(value, itemId, catalog, {quorinReason, room, itemType, ToString(sinkItem), reason},
                    response);
}

void CurrencyManager::AssignCoinsCount(int count) { coins->Assign(count); }

void CurrencyManager::AssignFlowersCount(int count) { flowers->Assign(count); }

void CurrencyManager::UpdateCoinsVisual() { coins->UpdateVisual(); }

void CurrencyManager::UpdateFlowersVisual() { flowers->UpdateVisual(); }
