/*
 * Speaks the older backend's protocol, in which a call is either a named event or a typed request,
 * both with JSON attributes. Calls that differ only in spelling go through `Send`, which looks
 * them up in a table; those that need other fields, extra values or a follow-up step have a body
 * of their own. Answers arrive as JSON text and are turned into results on the way to the
 * callback. The backend object is a shared service that also holds the trace and preview flags,
 * and its sign-ins and pushed messages are passed on as this client's events.
 */
#include "backend/older/gs_network.h"

#include <map>
#include <string_view>
#include <vector>

#include "backend/leaderboard_rows.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/services.h"
#include "platform/backend/older_backend.h"
#include "platform/store/store_purchase.h"

namespace Networking {
namespace {

// Sent with the friends leaderboard request only; today's leaderboard goes through the table
// without a count.
constexpr int kLeaderboardEntries = 25;

/// How the older backend spells a call of the table: an event, or else a typed request, with its own keys for
/// the call's parameters in their order.
struct OlderSpelling {
  // May differ from the call's own name: SaveDailyQuest is sent as "SaveQuest", and
  // SaveAllDailyQuests as "SaveAllQuests".
  std::string_view name;
  // Matched to the parameters by position alone, so swapping two keys would send each value under
  // the other's name without an error.
  std::vector<std::string_view> keys;
  bool request = false;
};

/// The calls that the older backend offers as one event or request, by the table's name.
const std::map<std::string_view, OlderSpelling>& OlderSpellings() {
  // Built on the first use and kept until the program ends. The views point at string literals, so
  // they stay valid as long.
  static const std::map<std::string_view, OlderSpelling> spellings = {
      {"RegisterFacebookConnect", {"RegisterFacebookConnect", {}}},
      {"ChangeUserDetails", {"ChangeUserDetailsRequest", {"displayName"}, true}},
      {"SavePlayerSource", {"SavePlayerSource", {"source"}}},
      {"SavePlayerLevel", {"SavePlayerLevel", {"xp", "level"}}},
      {"GetLevelMaxXPAndRewards", {"GetLevelMaxXPAndRewards", {"level"}}},
      {"SaveTrackedData", {"SaveTrackedData", {"trackedData"}}},
      {"SaveHOGProgress", {"SaveHOGProgress", {"roomIndex", "roomData"}}},
      {"SavePowerupsCollection", {"SavePowerupsCollection", {"powerups"}}},
      {"SavePlayerSelectedAvatar", {"SavePlayerSelectedAvatar", {"selectedAvatar"}}},
      {"SavePlayerDaubers", {"SavePlayerDaubers", {"daubersData"}}},
      {"SavePlayerFrames", {"SavePlayerFrames", {"framesData"}}},
      {"SavePlayerCustomAvatar", {"SavePlayerCustomAvatar", {"url"}}},
      {"AddCurrency", {"AddCurrency", {"amount", "currencyShortCode"}}},
      {"DeductCurrency", {"DeductCurrency", {"amount", "currencyShortCode"}}},
      {"SaveAllDailyQuests", {"SaveAllQuests", {"quests"}}},
      {"SaveAllWeeklyQuests", {"SaveAllWeeklyQuests", {"weeklyQuests"}}},
      {"SaveDailyQuest", {"SaveQuest", {"quest"}}},
      {"SaveWeeklyQuest", {"SaveWeeklyQuest", {"weeklyQuest"}}},
      {"SaveQuestGlobalRewardProgress", {"SaveQuestGlobalRewardProgress", {"progress"}}},
      {"SaveMissionProgress", {"SaveMissionProgress", {"missionID", "progress"}}},
      {"SaveCardsProgress", {"SaveCardsProgress", {"data"}}},
      {"GetAvailableDailyRewards", {"GetAvailableDailyRewards", {}}},
      {"TakenFlowersReward", {"TakenFlowersReward", {"flowersTaken", "minutesToFillOneFlower"}}},
      {"TakeDailyReward", {"TakeDailyReward", {"reward"}}},
      {"SubmitToDailyLeaderboard",
       {"SubmitToDailyLeaderboard", {"score", "avatar", "frame", "customAvatarURL"}}},
      {"GetTodayLeaderboard", {"GetTodayLeaderboard", {}}},
  };
  return spellings;
}

/// A parameter as the older backend takes it: documents as objects, lists as lists.
struct OlderValue {
  // The two list overloads name the kind of their elements, which an empty list could not show. On
  // an equal match they are preferred to the template below, which takes the remaining types by
  // implicit conversion.
  NetworkValue operator()(const std::vector<NetworkRequestData>& documents) const {
    return NetworkList::Of(NetworkList::Kind::Document, documents);
  }
  NetworkValue operator()(const std::vector<std::string>& texts) const {
    return NetworkList::Of(NetworkList::Kind::Text, texts);
  }
  template <class T>
  NetworkValue operator()(const T& value) const {
    return value;
  }
};

platform::OlderBackend& Backend() { return engine::Services::Get<platform::OlderBackend>(); }

/// The outcome and the script data of an answer.
template <class Result>
Result GetNetworkResponse(const NetworkData& answer) {
  Result result;
  // The presence of an "error" object is what makes an answer a failure; its whole JSON text is
  // kept as the error.
  if (const OptionalData error = answer.GetData("error")) result.SetErrors(Errors{error->JSON()});
  result.ScriptData = answer.GetData("scriptData");
  return result;
}

NetworkPlayer ReadPlayer(const NetworkData& player) {
  // Shared by logins and the friends list. The level is one step down, in the player's own script
  // data, and a player without one reads as level 0.
  return {.Online = player.GetBoolean("online").value_or(false),
          .Level = player.Child("scriptData").GetInt("level").value_or(0),
          .DisplayName = player.GetString("displayName").value_or("")};
}

FacebookAuthenticationData ReadLogin(const NetworkData& answer) {
  auto result = GetNetworkResponse<FacebookAuthenticationData>(answer);
  result.ID = answer.GetString("userId").value_or("");
  result.Token = answer.GetString("authToken").value_or("");
  result.IsNewPlayer = answer.GetBoolean("newPlayer").value_or(false);
  // Without a "switchSummary" in the answer, `Player` keeps its default.
  if (const OptionalData other = answer.GetData("switchSummary")) result.Player = ReadPlayer(*other);
  return result;
}

}  // namespace

std::vector<std::string_view> GSNetwork::SpelledCalls() {
  std::vector<std::string_view> calls;
  // The names come out sorted, as the map keeps them, and remain valid after the return because
  // they view the static table's literals.
  for (const auto& [call, spelling] : OlderSpellings()) calls.push_back(call);
  return calls;
}

// Writes both this object's copy and the shared backend's flag, so that the two agree.
void GSNetworkSettings::SetPreviewBuild(bool preview) { Backend().previewBuild = previewBuild = preview; }

void GSNetwork::Awake() {
  // Both subscriptions have to be in place before `Initialize` starts the backend, or a sign-in
  // raised during the start could be missed.
  Backend().SignedIn.Subscribe(this, [this](const std::string& id) { OnGSAutoAuthenticate(id); });
  Backend().ScriptMessage.Subscribe(this,
                                    [this](const std::string& message) { OnScriptMessageReceived(message); });
}

bool GSNetwork::TraceMessages() const { return Backend().traceMessages; }
void GSNetwork::SetTraceMessages(bool trace) { Backend().traceMessages = trace; }
void GSNetwork::Initialize() { Backend().Start(); }
void GSNetwork::HardReset() { Backend().Reset(); }

bool GSNetwork::IsConnected() const {
  // Reads the preferences and not the backend, so it can answer before the start. Both values are
  // needed: a token without a user id counts as no stored login.
  return !engine::Prefs::GetString(platform::OlderBackend::kAuthTokenKey).empty() &&
         !engine::Prefs::GetString(platform::OlderBackend::kUserIdKey).empty();
}

void GSNetwork::OnGSAutoAuthenticate(const std::string& id) {
  engine::Log::Info("---------OnGSAutoAuthenticate----------");
  // The backend's event carries only an id, so the login is reported as a guest's.
  OnAuthenticated(id, AuthenticationType::Guest);
}

void GSNetwork::OnScriptMessageReceived(const std::string& message) {
  // With tracing off, the message is dropped before it is parsed.
  if (TraceMessages()) OnMessageReceived({NetworkData(*NetworkRequestData(message).BaseData())});
}

void GSNetwork::SendEvent(const std::string& key, const NetworkMap& attributes, ResponseCallback callback) {
  const auto onAnswer = [callback](const std::string& answer) {
    callback(GetNetworkResponse<NetworkResponse>(NetworkRequestData(answer)));
  };
  Backend().SendEvent(key, NetworkData(attributes).JSON(), {this, onAnswer});
}

// Hands over the whole answer, for callers that need fields beside the script data, such as
// "userId" or "friends". `SendRequest` builds on it and keeps only the error and the script data.
void GSNetwork::Ask(const std::string& name, const NetworkMap& fields,
                    engine::Callback<const NetworkData&> callback) {
  const auto onAnswer = [callback](const std::string& answer) { callback(NetworkRequestData(answer)); };
  Backend().SendRequest(name, NetworkData(fields).JSON(), {this, onAnswer});
}

void GSNetwork::SendRequest(const std::string& name, const NetworkMap& fields, ResponseCallback callback) {
  Ask(name, fields, {this, [callback](const NetworkData& answer) {
                       callback(GetNetworkResponse<NetworkResponse>(answer));
                     }});
}

void GSNetwork::Unsupported(ResponseCallback callback) {
  NetworkResponse response;
  // Nothing is sent to the backend. The caller gets an ordinary response with its errors set, so
  // it can treat this like any other failed call.
  response.SetErrors(Errors{.Message = "The older backend does not offer this operation.", .Refused = true});
  Invoke(0, [=] { callback(response); });
}

void GSNetwork::Send(const CallRequest& request, ResponseCallback callback) {
  const auto found = OlderSpellings().find(request.name);
  if (found == OlderSpellings().end()) return Unsupported(callback);
  const OlderSpelling& spelling = found->second;
  // Checked before the loop, which uses one index for both lists. With three parameters for two
  // keys the last would be dropped silently, and with one parameter the loop would read past the
  // end.
  if (spelling.keys.size() != request.parameters.size()) {
    engine::Log::Error("The older backend's spelling of " + std::string(request.name) + " has " +
                       std::to_string(spelling.keys.size()) + " keys for " +
                       std::to_string(request.parameters.size()) + " parameters");
    return Unsupported(callback);
  }
  NetworkMap attributes;
  for (std::size_t i = 0; i < spelling.keys.size(); ++i) {
    // For DeductCurrency with 50 and "X", this gives "amount" 50 and then "currencyShortCode" "X".
    attributes.Set(spelling.keys[i], std::visit(OlderValue(), request.parameters[i].value));
  }
  if (spelling.request) return SendRequest(std::string(spelling.name), attributes, callback);
  SendEvent(std::string(spelling.name), attributes, callback);
}

void GSNetwork::GuestAuthentication(AuthenticationCallback callback) {
  // Uses `Ask` because the user id and the auth token stand at the top of the answer, outside the
  // script data.
  Ask("DeviceLoginRequest", {},
      {this, [callback](const NetworkData& answer) { callback(ReadLogin(answer)); }});
}

void GSNetwork::FacebookAuthentication(const std::string& token, bool isForceSwitch,
                                       FacebookCallback callback) {
  // Despite its name, callers set the flag to ask for the conflict check.
  Ask("SocialConnectRequest", {{"accessToken", token}, {"errorOnSwitch", isForceSwitch}},
      {this, [callback](const NetworkData& answer) { callback(ReadLogin(answer)); }});
}

void GSNetwork::LinkFacebookAccount(const std::string& token, bool isForceSwitch, FacebookCallback callback) {
  // Linking and logging in are the same request to this backend, so a change to one changes both.
  FacebookAuthentication(token, isForceSwitch, callback);
}

void GSNetwork::SignInWithAppleConnect(const std::string& userId, const std::string&, const std::string&,
                                       const std::string& clientId, bool errorOnSwitch,
                                       ResponseCallback callback) {
  const auto onAnswer = [callback](const INetworkResponse& response) {
    callback(OutcomeOf<NetworkResponse>(response));
  };
  // The value passed as the user id travels as "authorizationCode". The display name and the token
  // are not sent.
  SendRequest("SignInWithAppleConnectRequest",
              {{"authorizationCode", userId}, {"clientId", clientId}, {"errorOnSwitch", errorOnSwitch}},
              {this, onAnswer});
}

void GSNetwork::ExecuteScript(const std::string&, const NetworkData&, ResponseCallback callback) {
  Unsupported(callback);
}

void GSNetwork::GetOnlineSettings(ResponseCallback callback) {
  // Has its own body because both attributes come from the application itself; the call has no
  // parameters that the table could map to keys.
  SendEvent("GetGameSettings", {{"gameVersion", engine::Application::Version()}, {"platform", kPlatformName}},
            callback);
}

void GSNetwork::GetAccountDetails(AccountDetailsCallback callback) {
  const auto onAnswer = [callback](const NetworkData& answer) {
    auto details = GetNetworkResponse<AccountDetialsData>(answer);
    details.DisplayName = answer.GetString("displayName").value_or("");
    details.Currencies = answer.GetData("currencies");
    callback(details);
  };
  Ask("AccountDetailsRequest", {}, {this, onAnswer});
}

void GSNetwork::ResetPlayerData(ResponseCallback callback) {
  const auto onAnswer = [callback](const INetworkResponse& response) {
    // The local session is reset only once the server has confirmed, and before the callback,
    // which therefore runs with the session already gone. After a failure the player stays signed
    // in.
    if (!response.HasErrors) Backend().Reset();
    callback(response);
  };
  SendEvent("ResetPlayerData", {}, {this, onAnswer});
}

void GSNetwork::VirtualPurchase(const std::string& itemId, const std::string&, int amount,
                                const std::string& code, PurchaseCallback callback) {
  // A purchase here is only a deduction of currency. The item is not sent to the backend but put
  // into the result, whether the deduction worked or not.
  const auto answer = [=](const INetworkResponse& deduction) {
    auto purchase = OutcomeOf<PurchasedResponse>(deduction);
    purchase.ID = itemId;
    callback(purchase);
  };
  // Nothing to deduct means no request: for an amount of 0 the callback runs before this method
  // returns. Callers must be ready for that.
  if (amount <= 0) return answer({});
  DeductCurrency(amount, code, {this, answer});
}

void GSNetwork::RealPurchase(const std::string& product, const std::string& productName,
                             const platform::StorePurchase& args, PurchaseCallback callback) {
  // The store's price is in micros, so it is divided to give "paidAmount" in units of the
  // currency.
  const NetworkMap attributes = {{"product", product},
                                 {"productName", productName},
                                 {"paidAmount", args.priceMicros / platform::StorePurchase::kMicrosPerUnit},
                                 {"paidCurrency", args.isoCurrencyCode}};
  SendEvent("RealPurchaseMade", attributes,
            {this, [=](const INetworkResponse& response) { callback({response, product}); }});
}

void GSNetwork::GetGameFriends(FriendsCallback callback) {
  const auto onAnswer = [callback](const NetworkData& answer) {
    auto result = GetNetworkResponse<GameFriendsResponse>(answer);
    // The friends are read from the top of the answer, which is why this goes through `Ask`.
    for (const NetworkData& player : answer.Children("friends")) result.Friends.push_back(ReadPlayer(player));
    callback(result);
  };
  Ask("FriendsRequest", {}, {this, onAnswer});
}

void GSNetwork::GetSocialLeaderboardData(const std::string& code, LeaderboardCallback callback) {
  const auto onAnswer = [callback](const INetworkResponse& response) {
    callback({response, ReadLeaderboardRows(*response.ScriptData)});
  };
  // The rows are taken from the script data, so `SendRequest` is enough here.
  SendRequest("FriendsLeaderboardRequest", {{"shortCode", code}, {"entryCount", kLeaderboardEntries}},
              {this, onAnswer});
}

void GSNetwork::GetDownloadable(const std::string& code, DownloadableCallback callback) {
  const auto onAnswer = [=](const INetworkResponse& response) {
    DownloadableResponse result{response};
    for (const NetworkData& entry : response.ScriptData->Children("urls")) {
      // The answer may list several entries, so they are matched by id. If two carry the same id,
      // the later one wins; if none matches, `Url` keeps its default, and a match without a url
      // gives an empty one.
      if (entry.GetString("id") == code) result.Url = entry.GetString("url").value_or("");
    }
    callback(result);
  };
  SendRequest("DownloadableRequest", {{"shortCode", code}}, {this, onAnswer});
}

}  // namespace Networking
