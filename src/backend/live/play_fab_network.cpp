/*
 * Sends the game's calls to the backend along two routes: `Run` calls a server function and
 * `Query` one of the backend's own calls, and both turn the answer into a response before the
 * callback. `Send` picks the route by name for calls without a body of their own. A store purchase
 * has a fixed order: validate the receipt, gather the granted items, record the purchase, then
 * call back while `_orderMarks` holds the order, so that the saves made there carry it. Fresh
 * account details clear the collection's marks, and download addresses are kept in `_urls` once
 * fetched.
 */
#include "backend/live/play_fab_network.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "backend/leaderboard_rows.h"
#include "backend/receipts/google_purchase.h"
#include "backend/tracked_manager.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/services.h"
#include "engine/system/time.h"
#include "platform/backend/hosted_backend.h"
#include "platform/store/store_purchase.h"
#include "shell/foundations/debugger.h"

namespace Networking {
namespace {

// Store prices come in millionths of a currency unit, so a cent is 10,000 of them: 4.99 arrives as
// 4,990,000 and is sent as 499.
constexpr std::int64_t kMicrosPerCent = platform::StorePurchase::kMicrosPerUnit / 100;

/// A call of the table that the live backend knows by another name, or as one of its own calls rather than
/// a server function.
struct LiveName {
  std::string_view call;
  std::string_view name;
  bool backendCall;
};

// `Send` takes the first row whose `call` matches, so a call must not have more than one. A row is
// needed only where the name or the route differs.
constexpr std::array kLiveNames = {
    LiveName{"ChangeUserDetails", "SetDisplayName", true},
    LiveName{"SavePlayerCustomAvatar", "SetAvatarUrl", true},
    LiveName{"SavePlayerSource", "AddTags", false},
    LiveName{"ClaimMessage", "UnlockContainer", true},
    LiveName{"RegisterPushNotification", "RegisterPushToken", true},
    LiveName{"RemoveEventData", "RemoveEvent", false},
    LiveName{"WriteServerData", "WritePlayerEvent", true},
};

/// A parameter as the server takes it: the game's documents as JSON text, lists of them as the text of a
/// list.
struct LiveValue {
  NetworkValue operator()(const NetworkRequestData& document) const { return document.JSON(); }
  NetworkValue operator()(const std::vector<NetworkRequestData>& documents) const {
    return NetworkJson::To(NetworkList::Of(NetworkList::Kind::Document, documents));
  }
  NetworkValue operator()(const std::vector<std::string>& texts) const {
    return NetworkList::Of(NetworkList::Kind::Text, texts);
  }
  // The overloads above are exact matches and win over this template, which passes the remaining
  // parameter types through unchanged.
  template <class T>
  NetworkValue operator()(const T& value) const {
    return value;
  }
};

}  // namespace

platform::HostedBackend& PlayFabNetwork::Backend() {
  return engine::Services::Get<platform::HostedBackend>();
}

// The session is a parameter because `LinkFacebookAccount` reads a profile through a side session;
// `Run` fills in the player's.
void PlayFabNetwork::ExecuteCloudScript(platform::HostedBackend& session, const std::string& functionName,
                                        const NetworkMap& parameters, ResponseCallback callback) {
  Quorin::Debugger::Warm("FunctionName : " + functionName);
  session.Call(functionName, NetworkData(parameters).JSON(),
               {this, [callback](const protocol::Answer& answer) { callback(FunctionResponse(answer)); }});
}

void PlayFabNetwork::Query(const std::string& call, const NetworkMap& parameters, ResponseCallback callback) {
  Backend().Call(call, NetworkData(parameters).JSON(),
                 {this, [callback](const protocol::Answer& answer) { callback(CallResponse(answer)); }});
}

void PlayFabNetwork::Call(const std::string& call, const NetworkMap& parameters, ResponseCallback callback) {
  const auto onAnswer = [callback](const INetworkResponse& response) {
    callback(OutcomeOf<NetworkResponse>(response));
  };
  Query(call, parameters, {this, onAnswer});
}

void PlayFabNetwork::Send(const CallRequest& request, ResponseCallback callback) {
  NetworkMap parameters;
  for (const auto& [key, value] : request.parameters) parameters.Set(key, std::visit(LiveValue(), value));
  // `ClaimMessage` becomes the backend's own call `UnlockContainer`, `RemoveEventData` the server
  // function `RemoveEvent`, and a name with no row runs as the server function of that same name.
  const auto spelling = std::ranges::find(kLiveNames, request.name, &LiveName::call);
  if (spelling == kLiveNames.end()) return Run(std::string(request.name), parameters, callback);
  if (spelling->backendCall) return Call(std::string(spelling->name), parameters, callback);
  Run(std::string(spelling->name), parameters, callback);
}

std::vector<std::string_view> PlayFabNetwork::SpelledCalls() {
  std::vector<std::string_view> calls;
  for (const LiveName& spelling : kLiveNames) calls.push_back(spelling.call);
  return calls;
}

void PlayFabNetwork::GetOnlineSettings(ResponseCallback callback) {
  Run("GetOnlineSettings", {{"GameVersion", engine::Application::Version()}, {"Platform", kPlatformName}},
      callback);
}

void PlayFabNetwork::GetAccountDetails(AccountDetailsCallback callback) {
  const auto onAnswer = [=, this](const INetworkResponse& response) {
    // The marks go before the callback runs, since what it saves next can already start from the
    // backend's power-ups. After a failed answer the old collection is still in play, so its
    // orders stay marked.
    if (!response.HasErrors) _orderMarks.CollectionReloaded();
    callback(ReadAccountDetails(response, _playerInfo.isNewPlayer));
  };
  Run("GetAccountDetails", {{"ID", _playerInfo.id}}, {this, onAnswer});
}

// The server's reset empties the inventory too; revoking first would lose the items when the reset then
// fails.
void PlayFabNetwork::ResetPlayerData(ResponseCallback callback) { Run("ResetPlayerData", {}, callback); }

void PlayFabNetwork::SavePlayerLevel(int xp, int level, ResponseCallback) {
  TrackedManager::Instance->Add({{"XP", xp}, {"Level", level}});
}

void PlayFabNetwork::SaveSelection(const std::string& functionName, CosmeticKind kind,
                                   std::optional<int> index, ResponseCallback callback) {
  // With three slots, index 2 sends that slot's item id, while 3, -1 and no index send empty text.
  // The tests in `known` run left to right, so an absent index is not read.
  const std::vector<CosmeticItem>& slots = CosmeticSlots(kind);
  // An index without a slot is sent as an empty id, which the backend turns down.
  const bool known = index && *index >= 0 && *index < std::ssize(slots);
  Run(functionName, {{"SelectedID", known ? slots[*index].ItemID : ""}}, callback);
}

void PlayFabNetwork::VirtualPurchase(const std::string& itemId, const std::string& catalog, int amount,
                                     const std::string& code, PurchaseCallback callback) {
  const NetworkMap order = {
      {"Catalog", catalog}, {"ItemId", itemId}, {"Price", amount}, {"Currency", BackendCurrency(code)}};
  const auto onAnswer = [=](const INetworkResponse& response) {
    auto purchase = OutcomeOf<PurchasedResponse>(response);
    purchase.ID = itemId;
    AddGrantedItems(purchase, response.ScriptData->Children("Items"), engine::Time::UnixSeconds());
    callback(purchase);
  };
  Query("PurchaseItem", order, {this, onAnswer});
}

void PlayFabNetwork::RealPurchase(const std::string& product, const std::string& productName,
                                  const platform::StorePurchase& args, PurchaseCallback callback) {
  engine::Log::Info("RealPurchase : " + productName);
  const GooglePurchase receipt = GooglePurchase::FromJson(args.receipt);
  // A malformed receipt is refused without asking the backend. `Invoke` puts the refusal off, so
  // that the callback does not run inside this call.
  if (!receipt.IsWellFormed()) {
    PurchasedResponse refusal;
    refusal.ID = product;
    refusal.SetErrors(GetErrors({protocol::Error::BadRequest, "The store's receipt is malformed."}));
    Invoke(0, [=] { callback(refusal); });
    return;
  }
  const NetworkMap proof = {{"CurrencyCode", args.isoCurrencyCode},
                            {"PurchasePrice", args.priceMicros / kMicrosPerCent},
                            {"ReceiptJson", receipt.PayloadData.json},
                            {"Signature", receipt.PayloadData.signature}};
  // `order` copies the transaction id because `args` belongs to the caller and may be gone when
  // the answer comes.
  const auto onValidation = [=, this, order = args.transactionId](const INetworkResponse& validation) {
    auto purchase = OutcomeOf<PurchasedResponse>(validation);
    purchase.ID = product;
    if (purchase.HasErrors) return callback(purchase);
    for (const NetworkData& fulfilment : validation.ScriptData->Children("Fulfillments")) {
      AddGrantedItems(purchase, fulfilment.Children("FulfilledItems"), engine::Time::UnixSeconds());
    }
    purchase.Saved = validation.ScriptData->GetBoolean("Saved");
    RecordPurchase(purchase, order, callback);
  };
  Query("ValidateReceipt", proof, {this, onValidation});
}

void PlayFabNetwork::RecordPurchase(const PurchasedResponse& purchase, const std::string& order,
                                    PurchaseCallback callback) {
  // The content has been granted by now, so a failure here is only logged.
  const auto onAnswer = [=, this](const INetworkResponse& response) {
    // The result keeps the validation's outcome and granted items whatever the server function
    // answers; only the document is taken from `response`.
    PurchasedResponse recorded = purchase;
    recorded.ScriptData = response.ScriptData;
    // The order is marked only while the callback runs, so the saves of the purchase's content
    // must start inside it, not in a later frame.
    _orderMarks.Crediting(order, [&] { callback(recorded); });
  };
  Run("RealPurchase", {{"Product", purchase.ID}}, {this, onAnswer});
}

void PlayFabNetwork::GetGameFriends(FriendsCallback callback) {
  const auto onAnswer = [callback](const INetworkResponse& response) {
    auto result = OutcomeOf<GameFriendsResponse>(response);
    result.Friends = ReadFriends(*response.ScriptData);
    callback(result);
  };
  Query("GetFriends", {}, {this, onAnswer});
}

void PlayFabNetwork::GetSocialLeaderboardData(const std::string& code, LeaderboardCallback callback) {
  const auto onAnswer = [callback](const INetworkResponse& response) {
    auto result = OutcomeOf<NetworkLeaderboardResponse>(response);
    result.Leaderboards = ReadLeaderboardRows(*response.ScriptData);
    callback(result);
  };
  Run("GetSocialLeaderboard", {{"Code", code}}, {this, onAnswer});
}

void PlayFabNetwork::GetDownloadable(const std::string& code, DownloadableCallback callback) {
  // With the addresses at hand the callback runs inside this call. An id that is not among them
  // gives a result with `Url` left at its default and no error set here.
  if (_urls) {
    DownloadableResponse cached;
    if (const auto found = _urls->find(code); found != _urls->end()) cached.Url = found->second;
    return callback(cached);
  }
  const auto onAnswer = [=, this](const INetworkResponse& response) {
    // A failure leaves `_urls` unset, so the next call asks the backend again.
    if (response.HasErrors) return callback(OutcomeOf<DownloadableResponse>(response));
    // Setting the map before the loop counts an empty list as fetched too. Without it the call to
    // `GetDownloadable` below would ask the backend again, on and on. If an id comes twice,
    // `emplace` keeps the first address.
    _urls.emplace();
    for (const NetworkData& entry : response.ScriptData->Children("urls")) {
      _urls->emplace(entry.GetString("id").value_or(""), entry.GetString("url").value_or(""));
    }
    GetDownloadable(code, callback);
  };
  Run("GetDownloadable", {}, {this, onAnswer});
}

void PlayFabNetwork::ExecuteScript(const std::string& functionName, const NetworkData& parameters,
                                   ResponseCallback callback) {
  Run(functionName, *parameters.BaseData(), callback);
}

void PlayFabNetwork::ExceptionHandler(const std::string& source, ResponseCallback callback) {
  // The answer is rebuilt from the response's document alone, so an error in sending the report is
  // not passed on.
  Run("ExceptionHandler", {{"Data", source}},
      {this, [callback](const INetworkResponse& response) { callback({{}, response.ScriptData}); }});
}

}  // namespace Networking
