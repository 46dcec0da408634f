#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>

#include "backend/network.h"
#include "backend/profile_network_manager.h"
#include "shell/foundations/singleton_behaviour.h"

namespace Networking {

/// One type a call of the table, naming the contract's operation, so that the facade can pick by call.
namespace calls {
#define NETWORK_CALL(Answer, Name, ...)             \
  struct Name {                                     \
    static constexpr auto Member = &INetwork::Name; \
  };
#define NETWORK_OWN_CALL NETWORK_CALL
#include "backend/network_calls.inc"
#undef NETWORK_CALL
#undef NETWORK_OWN_CALL
}  // namespace calls

/// The two backend clients.
enum class ClientType { PlayFabNetwork, GSNetwork };

/// The game's one way to the backend. It creates the client that config.json names and forwards the calls
/// of network_calls.inc, which describes them. On the way it notes the kind of each login and batches
/// cosmetic saves.
class NetworkManager final : public Quorin::SingletonBehaviour<NetworkManager> {
 public:
  engine::Event<const MessageEventArgs&> Listener;
  engine::Event<const std::string&, AuthenticationType> Authenticated;

  /// None until the client exists.
  std::optional<ClientType> NetworkType() const { return _networkType; }
  bool IsConnected() const { return _network && _network->IsConnected(); }
  bool TraceMessages() const { return _network->TraceMessages(); }
  /// Each true adds one relay of pushed messages to `Listener`, and each false takes one away.
  void SetTraceMessages(bool trace);
  Networking::PlayerInfo PlayerInfo() const { return _network->PlayerInfo(); }
  INetworkSettings& GetSettings() { return _network->GetSettings(); }
  void Initialize() { _network->Initialize(); }
  void HardReset() { _network->HardReset(); }

  /// Sends at once, or forgets, the cosmetic saves that wait.
  void SendPendingSaves();
  /// Forgets the cosmetic saves that wait, and raises `PendingSavesDropped` for the features' own.
  void DropPendingSaves();
  /// The player's data is being wiped: saves that still wait must not reach the server.
  engine::Event<> PendingSavesDropped;

  // The calls, each forwarded to the client as its line in network_calls.inc says.
#define NETWORK_CALL(Answer, Name, Parameters, Arguments, ...)  \
  void Name(NETWORK_LEADING Parameters Answer callback = {}) {  \
    Forward(calls::Name(), NETWORK_LEADING Arguments callback); \
  }
#define NETWORK_OWN_CALL NETWORK_CALL
#include "backend/network_calls.inc"
#undef NETWORK_CALL
#undef NETWORK_OWN_CALL

 private:
  void Awake() override;
  void Update() override;
  void InstantiateNetwork();
  std::array<ProfileNetworkManager*, 3> Uploaders() const;
  void Network_Authenticated(const std::string& id, AuthenticationType type);
  void Network_Listener(const MessageEventArgs& args);

  /// Hands a call on to the client as it is.
  template <class Call, class... Arguments>
  void Forward(Call, Arguments&&... arguments) {
    ((*_network).*Call::Member)(std::forward<Arguments>(arguments)...);
  }
  // The calls that the facade does more with. A login notes its kind on success.
  void Forward(calls::GuestAuthentication, AuthenticationCallback callback);
  void Forward(calls::FacebookAuthentication, const std::string& token, bool isForceSwitch,
               FacebookCallback callback);
  void Forward(calls::LinkFacebookAccount, const std::string& token, bool isForceSwitch,
               FacebookCallback callback);
  void Forward(calls::SignInWithAppleConnect, const std::string& userId, const std::string& displayName,
               const std::string& token, const std::string& clientId, bool errorOnSwitch,
               ResponseCallback callback);
  void Forward(calls::UnlinkFacebookAccount, UnlinkCallback callback);
  // Of several avatars, daubers or frames saves in a row, only the last is sent and answered.
  void Forward(calls::SavePlayerAvatars, const NetworkRequestData& avatarData, ResponseCallback callback);
  void Forward(calls::SavePlayerDaubers, const NetworkRequestData& daubersData, ResponseCallback callback);
  void Forward(calls::SavePlayerFrames, const NetworkRequestData& framesData, ResponseCallback callback);

  /// Wraps a login's callback so that a success is first noted in `AuthenticationSettings::Type`.
  template <class Result>
  engine::Callback<const Result&> NotingLogin(AuthenticationType type,
                                              engine::Callback<const Result&> callback);

  engine::Ref<Network> _network;
  std::optional<ClientType> _networkType;
  int _messageRelays = 0;
  std::unique_ptr<ProfileNetworkManager> _framesProfileNetworkManager;
  std::unique_ptr<ProfileNetworkManager> _avatarsProfileNetworkManager;
  std::unique_ptr<ProfileNetworkManager> _daubersProfileNetworkManager;
};

}  // namespace Networking
