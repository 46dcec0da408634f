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

}  // namespace

std::string PlayFabNetwork::GetID() {
  std::string id = GameUtilities::GetDeviceID();
  if (id.empty()) id = PlayerPrefsData::Load().value_or(PlayerPrefsData()).deviceID;
  return id.empty() ? GameUtilities::SetRandomDeviceID() : id;
}

void PlayFabNetwork::SavePlayerPrefs(AuthenticationType type, const std::string& id, const std::string& token,
                                     const std::string& deviceID) {
  PlayerPrefsData{type, id, token, deviceID}.Save();
}

bool PlayFabNetwork::IsConnected() const { return !engine::Prefs::GetString(PlayerPrefsData::kKey).empty(); }

void PlayFabNetwork::GuestAuthentication(AuthenticationCallback callback) {
  const std::string deviceId = GetDeviceId();
  // The id is a guest's only credential, so it stays out of the log.
  engine::Log::Info("GetDeviceId.. ");
  const auto onAnswer = [=, this](const protocol::Answer& answer) {
    if (!answer.Ok()) return callback(Failed<AuthenticationData>(answer));
    const FacebookAuthenticationData result = AcceptLogin(answer);
    SavePlayerPrefs(Guest, result.ID, "", deviceId);
    CompleteLogin(result, Guest, {this, callback});
  };
  Backend().LoginWithDevice(deviceId, {this, onAnswer});
}

void PlayFabNetwork::FacebookAuthentication(const std::string& token, bool, FacebookCallback callback) {
  const auto onAnswer = [=, this](const protocol::Answer& answer) {
    if (!answer.Ok()) return callback(Failed<FacebookAuthenticationData>(answer));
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
    const auto complete = [=, this, result = AcceptLogin(answer)](const INetworkResponse&) {
      const auto onLogin = [callback](const IFacebookAuthenticationData&) { callback({}); };
      CompleteLogin(result, Apple, {this, onLogin});
    };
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
  _playerInfo = {.id = result.ID, .isNewPlayer = result.IsNewPlayer};
  return result;
}

void PlayFabNetwork::CompleteLogin(FacebookAuthenticationData result, AuthenticationType type,
                                   FacebookCallback callback) {
  const auto onProfile = [=, this](const AuthenticationModel& profile) {
    if (type == Facebook) SavePlayerPrefs(Facebook);
    _playerInfo.displayName = profile.displayName;
    FacebookAuthenticationData completed = result;
    completed.ScriptData = profile.Document();
    OnAuthenticated(completed.ID, type);
    callback(completed);
  };
  GetPlayerProfile(nullptr, result.IsNewPlayer, {this, onProfile});
}

void PlayFabNetwork::GetPlayerProfile(Session side, bool newlyCreated, ProfileCallback callback,
                                      float delay) {
  const auto answered = [=, this](const INetworkResponse& response) {
    if (response.HasErrors) return GetPlayerProfile(side, newlyCreated, callback, REQUEST_INTERVAL);
    callback(AuthenticationModel::Of(*response.ScriptData));
  };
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
    RestoreAppleLogin(*record);
  }
}

void PlayFabNetwork::RestoreFacebookLogin() {
  const auto login = [this](const platform::SocialResult&) {
    if (!Social().IsLoggedIn()) return OnAuthenticated("", Facebook);
    Social().ActivateApp();
    const auto onLogin = [this](const IFacebookAuthenticationData& result) {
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
  const auto onState = [=, this, &signIn](platform::CredentialState state) {
    if (state == platform::CredentialState::Authorized)
      return login({.userId = record.id, .identityToken = record.token});
    signIn.Login({this, login});
  };
  signIn.GetCredentialState(record.id, {this, onState});
}

}  // namespace Networking
