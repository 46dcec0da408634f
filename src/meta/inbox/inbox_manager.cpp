#include "meta/inbox/inbox_manager.h"

#include <algorithm>

#include "backend/network_manager.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/system/time.h"
#include "meta/inbox/badge_icon.h"
#include "meta/inbox/inbox_item.h"
#include "meta/inbox/inbox_item_details_popup.h"
#include "meta/inbox/inbox_popup.h"
#include "meta/rewards/reward_grants.h"
#include "player/player_manager.h"
#include "shell/dialogs/global_popup.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/foundations/debugger.h"

namespace {

const engine::Registration<InboxManager> kRegistration("InboxManager",
                                                       {{"OpenInbox", &InboxManager::OpenInbox}});

/// The fly-in starts a moment after the tap.
constexpr float kFlightAfter = 0.5F;

}  // namespace

void InboxManager::Start() {
  messages.clear();
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, &InboxManager::OnPlayerLogin);
}

void InboxManager::OnPlayerLogin(const Networking::IAccountDetailsData& details, bool /*explicitLinking*/) {
  _isLoggedIn = true;
  if (!details.ScriptData) return;
  // Every login brings the whole inbox, also one that switched to another account.
  messages = ReadMessages(details.ScriptData->Child("inbox"));
  claiming.clear();
  BadgeIconUpdate();
  if (!wired) {
    wired = true;
    _popup->VisibilityChanged.Subscribe(this, &InboxManager::Popup_VisibilityChanged);
    _popup->Readed.Subscribe(this, &InboxManager::Popup_ItemReaded);
    _popup->ReadAndClaimAllClick.Subscribe(this, &InboxManager::Popup_ReadAndClaimAllClick);
    _popupDetails->Initialize();
    _popupDetails->Claimed.Subscribe(this, &InboxManager::PopupDetails_Claimed);
  }
  _popup->Initialize(&messages);
  if (const InboxData* shown = FindMessage(messages, _popupDetails->ShownId()))
    _popupDetails->Refresh(*shown);
}

void InboxManager::Update() {
  if (!_isLoggedIn || !_isCheckCompleted) return;
  const float scale = engine::Time::Scale();
  _interval -= scale > 0 ? engine::Time::Delta() / scale : 0;
  if (_interval > 0) return;
  _interval = CHECK_INBOX_INTERVAL;
  CheckInbox();
}

void InboxManager::CheckInbox() {
  if (!_isCheckCompleted) return;
  _isCheckCompleted = false;
  Networking::NetworkManager::Instance->GetMessages({this, &InboxManager::OnMessages});
}

void InboxManager::OnMessages(const Networking::INetworkResponse& response) {
  _isCheckCompleted = true;
  if (response.HasErrors) return;
  std::vector<InboxData> fetched =
      ReadMessages(response.ScriptData ? *response.ScriptData : Networking::NetworkData());
  // A message that the device holds unclaimed has not been shown as paid here. When the backend now has it
  // claimed (a claim whose answer was lost, or another device), the payment is shown once.
  for (const InboxData& message : fetched) {
    const InboxData* known = FindMessage(messages, message.id);
    const bool inFlight = std::ranges::find(claiming, message.id) != claiming.end();
    if (message.isClaimed && known && !known->isClaimed && !inFlight) {
      CollectItems(message.rewards.currencies.coins, message.rewards.currencies.flowers,
                   message.rewards.items);
    }
  }
  messages = std::move(fetched);
  ShowMessages();
}

void InboxManager::ShowMessages() {
  BadgeIconUpdate();
  if (!wired) return;
  _popup->UpdateData(&messages);
  if (const InboxData* shown = FindMessage(messages, _popupDetails->ShownId()))
    _popupDetails->Refresh(*shown);
}

void InboxManager::OpenInbox() { StackablePopupsManager::Instance->OpenAhead(&_popup->Popup()); }

void InboxManager::BadgeIconUpdate() {
  const int count = OpenMessageCount(messages);
  _badge->GetNode().SetActive(count > 0);
  _badge->SetCount(count);
}

void InboxManager::Popup_VisibilityChanged(InboxPopup& sender, bool value) {
  if (value) {
    sender.Create();
  } else {
    sender.Clear();
  }
}

void InboxManager::Popup_ItemReaded(InboxItem& /*item*/, const InboxData& data) {
  InboxData* message = FindMessage(messages, data.id);
  if (!message) return;
  if (!message->isRead) {
    message->isRead = true;
    _popup->UpdateVisual();
    BadgeIconUpdate();
    ReadMessage(*message);
  }
  _popupDetails->Show(*message);
}

void InboxManager::ReadMessage(const InboxData& data) {
  Networking::NetworkManager::Instance->ReadMessage(
      data.id, {this, [](const Networking::INetworkResponse& response) {
                  if (response.HasErrors) {
                    Quorin::Debugger::Error("Failed to read message. " + response.ErrorMessage());
                  } else {
                    Quorin::Debugger::Success("Successfuly read message..");
                  }
                }});
}

void InboxManager::PopupDetails_Claimed(InboxItemDetailsPopup& /*sender*/, const std::string& id) {
  const InboxData* message = FindMessage(messages, id);
  if (!message || message->isClaimed) return;
  if (std::ranges::find(claiming, id) != claiming.end()) return;
  claiming.push_back(id);
  GlobalPopup::Instance->LoadingShow();
  Networking::NetworkManager::Instance->ClaimMessage(
      id, {this, [this, id](const Networking::INetworkResponse& response) { OnClaimed(id, response); }});
}

void InboxManager::OnClaimed(const std::string& id, const Networking::INetworkResponse& response) {
  std::erase(claiming, id);
  GlobalPopup::Instance->LoadingHide();
  if (response.HasErrors) {
    Quorin::Debugger::Error("Failed to claim message. " + response.ErrorMessage());
    // Taken already, by a claim whose answer was lost: the next fetch shows that and its payment.
    if (response.Errors && response.Errors->Refused) CheckInbox();
    return;
  }
  // Answers come in order, so a message that has left the list belongs to an account that a login has
  // replaced since: its balances are not the ones on show.
  InboxData* message = FindMessage(messages, id);
  if (!message || message->isClaimed) return;
  message->isClaimed = true;
  CollectItems(message->rewards.currencies.coins, message->rewards.currencies.flowers,
               message->rewards.items);
  BadgeIconUpdate();
  _popupDetails->Refresh(*message);
  _popup->UpdateVisual();
}

void InboxManager::Popup_ReadAndClaimAllClick(InboxPopup& /*sender*/) { ReadAndClaimAllMessages(); }

void InboxManager::ReadAndClaimAllMessages() {
  ClaimAllPlan plan = PlanClaimAll(messages);
  std::erase_if(plan.ids,
                [this](const std::string& id) { return std::ranges::find(claiming, id) != claiming.end(); });
  if (plan.ids.empty()) return;
  claiming.insert(claiming.end(), plan.ids.begin(), plan.ids.end());
  GlobalPopup::Instance->LoadingShow();
  Networking::NetworkManager::Instance->ReadAndClaimAllMessages(
      plan.ids,
      {this, [this, plan](const Networking::INetworkResponse& response) { OnClaimedAll(plan, response); }});
}

void InboxManager::OnClaimedAll(const ClaimAllPlan& plan, const Networking::INetworkResponse& response) {
  for (const std::string& id : plan.ids) std::erase(claiming, id);
  GlobalPopup::Instance->LoadingHide();
  if (response.HasErrors) {
    // The messages stay as they were, so that they can be collected again.
    Quorin::Debugger::Error("Failed to read all messages. " + response.ErrorMessage());
    return;
  }
  // Only what is still unclaimed here is shown as paid: a fetch may have shown some of it meanwhile.
  int coins = 0;
  int flowers = 0;
  std::vector<std::string> items;
  for (const std::string& id : plan.ids) {
    InboxData* message = FindMessage(messages, id);
    if (!message) continue;
    message->isRead = true;
    if (message->isClaimed) continue;
    message->isClaimed = true;
    coins += message->rewards.currencies.coins;
    flowers += message->rewards.currencies.flowers;
    items.insert(items.end(), message->rewards.items.begin(), message->rewards.items.end());
  }
  CollectItems(coins, flowers, items);
  BadgeIconUpdate();
  _popup->UpdateVisual();
  if (const InboxData* shown = FindMessage(messages, _popupDetails->ShownId()))
    _popupDetails->Refresh(*shown);
}

void InboxManager::CollectItems(int coins, int flowers, const std::vector<std::string>& items) {
  std::vector<Reward> rewards;
  if (coins > 0) rewards.push_back({"Coins", coins});
  if (flowers > 0) rewards.push_back({"Flowers", flowers});
  for (const auto& [name, count] : CountNames(items)) {
    // The backend pays the power-ups among the items and only shows the other kinds that it knows.
    if (const auto payout = PayoutOf(name); payout && *payout != Payout::Powerup) continue;
    rewards.push_back({name, count});
  }
  PayRewards(rewards, {.flight = Flight{nullptr, kFlightAfter}, .backing = Backing::Granted});
  // The wallet shows the loading overlay for what the backend has granted; nothing is left to wait for.
  if (coins > 0 || flowers > 0) GlobalPopup::Instance->LoadingHide();
}
