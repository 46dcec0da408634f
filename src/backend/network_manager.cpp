/*
 * Creates the configured backend client at Awake and passes the game's calls on to it. Logins take
 * a detour that records their kind, and cosmetic saves go to three uploaders, which are ticked
 * every frame and flushed when the application quits. Events come back the other way, from the
 * client through this object to its own subscribers. Calls use the client without a check, so
 * Awake must have run first.
 */
#include "backend/network_manager.h"

#include "backend/live/play_fab_network.h"
#include "backend/older/gs_network.h"
#include "engine/system/application.h"
#include "engine/system/config.h"
#include "engine/system/log.h"
#include "engine/system/time.h"

namespace Networking {
namespace {

ClientType ConfiguredClient() {
  const std::string name = engine::Config::Text("/backend/client");
  if (name == "older") return ClientType::GSNetwork;
  // Any name but "older" selects the live client; one that is not "live" either, such as a
  // misspelling, is logged first.
  if (name != "live")
    engine::Log::Error("config.json: the backend client is \"live\" or \"older\", not \"" + name + "\"");
  return ClientType::PlayFabNetwork;
}

}  // namespace

void NetworkManager::Awake() {
  AuthenticationSettings::Type = AuthenticationType::Guest;
  InstantiateNetwork();
  engine::Application::OnQuit.Subscribe(this, &NetworkManager::SendPendingSaves);
}

void NetworkManager::InstantiateNetwork() {
  // A second call keeps the existing client, so its events are not subscribed twice and waiting
  // saves are not lost with their uploaders.
  if (_network) return;
  _networkType = ConfiguredClient();
  Node& node = GetNode().AddChild("client");
  if (_networkType == ClientType::GSNetwork) {
    _network = node.AddComponent<GSNetwork>();
  } else {
    _network = node.AddComponent<PlayFabNetwork>();
  }
  _network->GetSettings().SetPreviewBuild(engine::Config::Flag("/backend/preview"));
  _network->Authenticated.Subscribe(
      this, [this](const std::string& id, AuthenticationType type) { Network_Authenticated(id, type); });
  _network->Listener.Subscribe(this, [this](const MessageEventArgs& args) { Network_Listener(args); });
  // The uploaders are built on the client, so they can only be created after it.
  _framesProfileNetworkManager = std::make_unique<FramesProfileNetworkManager>(*_network);
  _avatarsProfileNetworkManager = std::make_unique<AvatarsProfileNetworkManager>(*_network);
  _daubersProfileNetworkManager = std::make_unique<DaubersProfileNetworkManager>(*_network);
}

void NetworkManager::Update() {
  for (ProfileNetworkManager* uploader : Uploaders()) uploader->Tick(engine::Time::Delta());
}

void NetworkManager::SendPendingSaves() {
  // Otherwise a cosmetic chosen in the last seconds would be back to the old one at the next login.
  for (ProfileNetworkManager* uploader : Uploaders()) uploader->Send();
}

void NetworkManager::DropPendingSaves() {
  // The uploaders are emptied before the event is raised, so its handlers run when these saves are
  // already gone.
  for (ProfileNetworkManager* uploader : Uploaders()) uploader->Drop();
  PendingSavesDropped.Raise();
}

std::array<ProfileNetworkManager*, 3> NetworkManager::Uploaders() const {
  return {_framesProfileNetworkManager.get(), _avatarsProfileNetworkManager.get(),
          _daubersProfileNetworkManager.get()};
}

void NetworkManager::SetTraceMessages(bool trace) {
  _network->SetTraceMessages(trace);
  // Two calls with true make one pushed message reach `Listener` twice. A false at zero changes
  // nothing, so the count cannot go negative.
  if (trace) ++_messageRelays;
  if (!trace && _messageRelays > 0) --_messageRelays;
}

void NetworkManager::Network_Listener(const MessageEventArgs& args) {
  // The count is copied when the loop starts, so a handler that switches tracing affects the next
  // message, not this one.
  for (int relays = _messageRelays; relays > 0; --relays) Listener.Raise(args);
}

void NetworkManager::Network_Authenticated(const std::string& id, AuthenticationType type) {
  // Set before the event is raised, so that handlers already read the new kind.
  AuthenticationSettings::Type = type;
  Authenticated.Raise(id, type);
}

template <class Result>
engine::Callback<const Result&> NetworkManager::NotingLogin(AuthenticationType type,
                                                            engine::Callback<const Result&> callback) {
  return {this, [=](const Result& result) {
            // A failed login leaves the earlier kind in place. The note comes before the callback,
            // which may read it.
            if (!result.HasErrors) AuthenticationSettings::Type = type;
            callback(result);
          }};
}

// An overload for one call beats the forwarding template only while its parameters match the
// arguments exactly. Where one needs a conversion, the template wins and the call goes straight to
// the client, without the extra step.
void NetworkManager::Forward(calls::GuestAuthentication, AuthenticationCallback callback) {
  _network->GuestAuthentication(NotingLogin(AuthenticationType::Guest, callback));
}

void NetworkManager::Forward(calls::FacebookAuthentication, const std::string& token, bool isForceSwitch,
                             FacebookCallback callback) {
  _network->FacebookAuthentication(token, isForceSwitch, NotingLogin(AuthenticationType::Facebook, callback));
}

void NetworkManager::Forward(calls::LinkFacebookAccount, const std::string& token, bool isForceSwitch,
                             FacebookCallback callback) {
  engine::Log::Info("LinkedFacebook");
  _network->LinkFacebookAccount(token, isForceSwitch, NotingLogin(AuthenticationType::Facebook, callback));
}

void NetworkManager::Forward(calls::SignInWithAppleConnect, const std::string& userId,
                             const std::string& displayName, const std::string& token,
                             const std::string& clientId, bool errorOnSwitch, ResponseCallback callback) {
  _network->SignInWithAppleConnect(userId, displayName, token, clientId, errorOnSwitch,
                                   NotingLogin(AuthenticationType::Apple, callback));
}

void NetworkManager::Forward(calls::UnlinkFacebookAccount, UnlinkCallback callback) {
  const auto onAnswer = [callback](bool unlinked) {
    engine::Log::Info(std::string("Unlinkfacebook response : ") + (unlinked ? "True" : "False"));
    callback(unlinked);
  };
  _network->UnlinkFacebookAccount({this, onAnswer});
}

void NetworkManager::Forward(calls::SavePlayerAvatars, const NetworkRequestData& avatarData,
                             ResponseCallback callback) {
  // The callback goes along with the data, because the uploader and not this method decides when
  // the client is called.
  _avatarsProfileNetworkManager->SetData(avatarData, callback);
}

void NetworkManager::Forward(calls::SavePlayerDaubers, const NetworkRequestData& daubersData,
                             ResponseCallback callback) {
  _daubersProfileNetworkManager->SetData(daubersData, callback);
}

void NetworkManager::Forward(calls::SavePlayerFrames, const NetworkRequestData& framesData,
                             ResponseCallback callback) {
  _framesProfileNetworkManager->SetData(framesData, callback);
}

}  // namespace Networking
