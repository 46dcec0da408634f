/*
 * Logs a player in with a device id, a Facebook token or an Apple credential, and restores the
 * last login at start. A good answer goes through `AcceptLogin`, which sets `_playerInfo`, and
 * ends in `CompleteLogin`, which fetches the profile and calls `OnAuthenticated` before the
 * caller's callback. The steps are asynchronous, so the lambdas carry copies of what the next step
 * needs. The stored `PlayerPrefsData` record links one run to the next: logins write it, and
 * `Initialize` reads its type to choose how to restore. Linking can probe an identity in a side
 * session, which leaves the signed-in one alone.
 */
#include "backend/live/play_fab_network.h"
#include "backend/live/player_prefs_data.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/services.h"
#include "platform/backend/hosted_backend.h"
#include "platform/signin/platform_sign_in.h"
#include "platform/social/social_network.h"
#include "shell/launch/game_utilities.h"

namespace Networking {
namespace {

using enum AuthenticationType;

platform::SocialNetwork& Social() { return engine::Services::Get<platform::SocialNetwork>(); }

template <class Result>
Result Failed(const protocol::Answer& failure) {
  Result result;
  result.SetErrors(GetErrors(failure));
  return result;
}

/// The device id of the last login; empty when there is none of the game's form.
std::string RecordedDeviceId() {
  std::string recorded = PlayerPrefsData::Load().value_or(PlayerPrefsData()).deviceID;
  if (recorded.empty() || GameUtilities::IsDeviceID(recorded)) return recorded;
  engine::Log::Error("The last login's device id is not of the game's form, so it is not used.");
  return "";
}

}  // namespace

std::string PlayFabNetwork::GetID() {
  std::string id = GameUtilities::GetDeviceID();
  if (id.empty()) id = RecordedDeviceId();
  return id.empty() ? GameUtilities::SetRandomDeviceID() : id;
}

// The four fields are written together, so arguments left at their defaults go into the record as
// empty text. A Facebook or Apple login passes no device id, so `RecordedDeviceId` finds none
// after it.
void PlayFabNetwork::SavePlayerPrefs(AuthenticationType type, const std::string& id, const std::string& token,
                                     const std::string& deviceID) {
  PlayerPrefsData{type, id, token, deviceID}.Save();
}

// Tells only that a login record is stored, not that a session is open or that the record can be
// read.
bool PlayFabNetwork::IsConnected() const { return !engine::Prefs::GetString(PlayerPrefsData::kKey).empty(); }

std::vector<std::pair<std::string, bool>> PlayFabNetwork::DeviceLogins() {
  const std::string kept = GameUtilities::GetDeviceID();
  const std::string recorded = RecordedDeviceId();
  if (kept.empty() || recorded.empty() || kept == recorded) {
    const std::string id = !kept.empty() ? kept : recorded;
    return {{id.empty() ? GameUtilities::SetRandomDeviceID() : id, true}};
  }
  // The ids stay out of the log: each opens an account.
  engine::Log::Warning("The device file and the last login hold two device ids; each is tried in turn.");
  // With A in the device file and B in the record, this tries A, then B, then A again with leave
  // to create. Creating on the first try could open an empty account for A while B's still holds
  // the player's progress.
  return {{kept, false}, {recorded, false}, {kept, true}};
}

void PlayFabNetwork::GuestAuthentication(AuthenticationCallback callback) {
  // The id is a guest's only credential, so it stays out of the log.
  engine::Log::Info("GetDeviceId.. ");
  LogInWithDevice(DeviceLogins(), 0, callback);
}

void PlayFabNetwork::LogInWithDevice(std::vector<std::pair<std::string, bool>> logins, std::size_t next,
                                     AuthenticationCallback callback) {
  const auto [deviceId, mayCreate] = logins.at(next);
  const auto onAnswer = [=, this](const protocol::Answer& answer) {
    // Only a missing account moves on to the next id. Any other failure ends the chain with an
    // error, so that it cannot lead to a new account for a player who already has one.
    if (answer.error == protocol::Error::AccountNotFound && next + 1 < logins.size()) {
      if (logins[next + 1].second) {
        engine::Log::Warning("Neither device id opens an account, so the device file's makes a new one.");
      }
      return LogInWithDevice(logins, next + 1, callback);
    }
    if (!answer.Ok()) return callback(Failed<AuthenticationData>(answer));
    const FacebookAuthenticationData result = AcceptLogin(answer);
    // Only a login tells which id is good: until one has worked, neither copy is written over.
    if (GameUtilities::GetDeviceID() != deviceId) GameUtilities::SetDeviceID(deviceId);
    SavePlayerPrefs(Guest, result.ID, "", deviceId);
    CompleteLogin(result, Guest, {this, callback});
  };
  Backend().LoginWithDevice(deviceId, mayCreate, {this, onAnswer});
}

void PlayFabNetwork::FacebookAuthentication(const std::string& token, bool, FacebookCallback callback) {
  const auto onAnswer = [=, this](const protocol::Answer& answer) {
    if (!answer.Ok()) return callback(Failed<FacebookAuthenticationData>(answer));
    // `AcceptLogin` runs here, as the capture is made, not when `complete` is called. The
    // `isNewPlayer` test below relies on that, for it reads the `_playerInfo` set by this login.
    const auto complete = [=, this, result = AcceptLogin(answer)] {
      CompleteLogin(result, Facebook, callback);
    };
    if (!_playerInfo.isNewPlayer) return complete();
    AdoptFacebookDisplayName({this, complete});
  };
  Backend().LoginWithIdentity(token, true, {this, onAnswer});
}

void PlayFabNetwork::SignInWithAppleConnect(const std::string& userId, const std::string& displayName,
                                            const std::string& token, const std::string&, bool,
                                            ResponseCallback callback) {
  const auto onAnswer = [=, this](const protocol::Answer& answer) {
    if (!answer.Ok()) return callback(Failed<NetworkResponse>(answer));
    // The response parameter is ignored, so a rename that fails does not stop the login.
    const auto complete = [=, this, result = AcceptLogin(answer)](const INetworkResponse&) {
      const auto onLogin = [callback](const IFacebookAuthenticationData&) { callback({}); };
      CompleteLogin(result, Apple, {this, onLogin});
    };
    // `RestoreAppleLogin` needs both values at the next start: the id to ask for the credential's
    // state, the token to log in again.
    SavePlayerPrefs(Apple, userId, token);
    if (!_playerInfo.isNewPlayer) return complete({});
    _playerInfo.displayName = displayName;
    ChangeUserDetails(displayName, {this, complete});
  };
  Backend().LoginWithIdentity(token, true, {this, onAnswer});
}

FacebookAuthenticationData PlayFabNetwork::AcceptLogin(const protocol::Answer& answer) {
  const NetworkRequestData login(answer.body);
  FacebookAuthenticationData result;
  result.ID = login.GetString("PlayerId").value_or("");
  result.Token = login.GetString("Ticket").value_or("");
  result.IsNewPlayer = login.GetBoolean("NewlyCreated").value_or(false);
  // Assigning a whole new value clears what an earlier player left in the other fields, such as
  // the display name, which stays empty until a later step fills it.
  _playerInfo = {.id = result.ID, .isNewPlayer = result.IsNewPlayer};
  return result;
}

void PlayFabNetwork::CompleteLogin(FacebookAuthenticationData result, AuthenticationType type,
                                   FacebookCallback callback) {
  const auto onProfile = [=, this](const AuthenticationModel& profile) {
    // The Facebook record is written after the profile has come, while the guest and Apple paths
    // have written theirs before this step. It holds the type alone, since `RestoreFacebookLogin`
    // takes the token from the social network.
    if (type == Facebook) SavePlayerPrefs(Facebook);
    _playerInfo.displayName = profile.displayName;
    FacebookAuthenticationData completed = result;
    completed.ScriptData = profile.Document();
    // `_playerInfo` has its name before the announcement, so a listener can read it there; the
    // caller's callback comes last.
    OnAuthenticated(completed.ID, type);
    callback(completed);
  };
  GetPlayerProfile(nullptr, result.IsNewPlayer, {this, onProfile});
}

void PlayFabNetwork::GetPlayerProfile(Session side, bool newlyCreated, ProfileCallback callback,
                                      float delay) {
  const auto answered = [=, this](const INetworkResponse& response) {
    // A failure schedules the whole step again with no limit on attempts, so the callback never
    // sees an error.
    if (response.HasErrors) return GetPlayerProfile(side, newlyCreated, callback, REQUEST_INTERVAL);
    callback(AuthenticationModel::Of(*response.ScriptData));
  };
  // The lambda holds `side` by value, which keeps a side session alive through the wait and the
  // retries.
  Invoke(delay, [=, this] {
    ExecuteCloudScript(side ? *side : Backend(), "GetPlayerProfile", {{"NewlyCreated", newlyCreated}},
                       {this, answered});
  });
}

void PlayFabNetwork::LinkFacebookAccount(const std::string& token, bool isForceSwitch,
                                         FacebookCallback callback) {
  if (!isForceSwitch) return FacebookAuthentication(token, false, callback);

  const auto reportConflict = [callback](const AuthenticationModel& other) {
    FacebookAuthenticationData conflict;
    conflict.Player = NetworkPlayer{.Level = other.level};
    conflict.SetErrors(Errors{.Message = "This ID is already linked to another account.", .Refused = true});
    callback(conflict);
  };
  // The probe has a session of its own, so that saves made meanwhile still go to the signed-in account.
  const Session probe = Backend().OpenSideSession();
  // The probe may not create an account, so asking leaves none behind. If the token opens account
  // B while A is signed in, B's level is reported with the conflict. If it opens A itself, or the
  // login fails for whatever reason, `LinkIdentity` goes ahead and its own answer decides.
  const auto onAnswer = [=, this](const protocol::Answer& answer) {
    if (answer.Ok() && NetworkRequestData(answer.body).GetString("PlayerId") != _playerInfo.id) {
      GetPlayerProfile(probe, false, {this, reportConflict});
    } else {
      LinkIdentity(token, callback);
    }
  };
  probe->LoginWithIdentity(token, false, {this, onAnswer});
}

void PlayFabNetwork::LinkIdentity(const std::string& token, FacebookCallback callback) {
  const auto onLink = [=, this](const INetworkResponse& link) {
    FacebookAuthenticationData result;
    result.SetErrors(link.Errors);
    // A refused link leaves the stored record as it was; only a successful one turns it into a
    // Facebook record for the next start.
    if (result.HasErrors) return callback(result);
    const auto then = [=] {
      SavePlayerPrefs(Facebook);
      callback(result);
    };
    AdoptFacebookDisplayName({this, then});
  };
  Call("LinkIdentity", {{"Token", token}}, {this, onLink});
}

void PlayFabNetwork::AdoptFacebookDisplayName(engine::Callback<> then) {
  const auto onName = [=, this](const std::string& name) {
    ChangeUserDetails(name, {this, [then](const INetworkResponse&) { then(); }});
  };
  GetFacebookDisplayName({this, onName});
}

void PlayFabNetwork::GetFacebookDisplayName(engine::Callback<const std::string&> callback) {
  // A failed query gives an empty name instead of an error, so the steps waiting on it still run.
  const auto onGraph = [callback](const platform::SocialResult& result) {
    const NetworkRequestData user(result.json);
    callback(result.Ok()
                 ? user.GetString("first_name").value_or("") + " " + user.GetString("last_name").value_or("")
                 : "");
  };
  Social().GraphGet("me?fields=first_name,last_name", {this, onGraph});
}

void PlayFabNetwork::Unlink(const std::string& provider, UnlinkCallback callback) {
  const auto onAnswer = [callback](const protocol::Answer& answer) {
    if (!answer.Ok()) PlayfabUnlinkErrorCallBack(answer);
    callback(answer.Ok());
  };
  Backend().Call("Unlink", NetworkRequestData().AddString("Provider", provider).JSON(), {this, onAnswer});
}

void PlayFabNetwork::PlayfabUnlinkErrorCallBack(const protocol::Answer& error) {
  engine::Log::Info("Error Unlink : " + error.message);
}

void PlayFabNetwork::Initialize() {
  if (!engine::Prefs::HasKey(PlayerPrefsData::kKey)) return;
  const std::optional<PlayerPrefsData> record = PlayerPrefsData::Load();
  if (!record) {
    // A frame later, when the login screen has started to listen.
    Invoke(0, [this] { OnAuthenticated("", Guest); });
  } else if (record->type == Guest) {
    GuestAuthentication({this, [this](const IAuthenticationData&) { OnAuthenticated("", Guest); }});
  } else if (record->type == Facebook) {
    Social().Initialize({this, [this] { RestoreFacebookLogin(); }});
  } else {
    // Every type other than Guest and Facebook ends up here, so a new one needs a branch of its
    // own above.
    RestoreAppleLogin(*record);
  }
}

void PlayFabNetwork::RestoreFacebookLogin() {
  const auto login = [this](const platform::SocialResult&) {
    if (!Social().IsLoggedIn()) return OnAuthenticated("", Facebook);
    Social().ActivateApp();
    const auto onLogin = [this](const IFacebookAuthenticationData& result) {
      // Only a failure is announced here, since `CompleteLogin` has already announced a success.
      if (result.HasErrors) OnAuthenticated("", Facebook);
    };
    FacebookAuthentication(Social().CurrentAccessToken().token, true, {this, onLogin});
  };
  if (Social().IsLoggedIn()) return login({});
  Social().LogInWithReadPermissions({"public_profile", "email", "user_friends"}, {this, login});
}

void PlayFabNetwork::RestoreAppleLogin(const PlayerPrefsData& record) {
  const auto login = [this](const platform::PlatformCredential& credential) {
    if (!credential.Ok()) return OnAuthenticated("", Apple);
    const auto onAnswer = [this](const INetworkResponse& result) {
      if (result.HasErrors) OnAuthenticated("", Apple);
    };
    SignInWithAppleConnect(credential.userId, credential.displayName, credential.identityToken, "", false,
                           {this, onAnswer});
  };
  auto& signIn = engine::Services::Get<platform::PlatformSignIn>();
  // `[=]` copies the record itself, though `record` is a reference. The copy is needed because the
  // record is a local of `Initialize` and may be gone when the state arrives.
  const auto onState = [=, this, &signIn](platform::CredentialState state) {
    if (state == platform::CredentialState::Authorized)
      return login({.userId = record.id, .identityToken = record.token});
    signIn.Login({this, login});
  };
  signIn.GetCredentialState(record.id, {this, onState});
}

}  // namespace Networking
