#pragma once

#include <string>
#include <vector>

#include "backend/call_request.h"
#include "backend/results.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace platform {
struct StorePurchase;
}

/// The parameters of a call with a comma after them, or nothing where there are none: `(int a)` gives
/// `int a,`. The call tables append the answer's callback with it.
#define NETWORK_LEADING(...) __VA_ARGS__ __VA_OPT__(, )

namespace Networking {

using ResponseCallback = engine::Callback<const INetworkResponse&>;
using AuthenticationCallback = engine::Callback<const IAuthenticationData&>;
using FacebookCallback = engine::Callback<const IFacebookAuthenticationData&>;
using AccountDetailsCallback = engine::Callback<const IAccountDetailsData&>;
using PurchaseCallback = engine::Callback<const IPurchasedResponse&>;
using FriendsCallback = engine::Callback<const IGameFriendsResponse&>;
using LeaderboardCallback = engine::Callback<const ILeaderboardResponse&>;
using DownloadableCallback = engine::Callback<const IDownloadableResponse&>;
using UnlinkCallback = engine::Callback<bool>;

/// The platform's name in requests for the online settings.
inline constexpr const char* kPlatformName = "Linux";

/// The settings of a backend client.
class INetworkSettings {
 public:
  virtual ~INetworkSettings() = default;
  virtual bool PreviewBuild() const = 0;
  virtual void SetPreviewBuild(bool previewBuild) = 0;
};

/// What the game asks of a backend.
///
/// An operation reads its arguments at once and calls back once, on the main thread, whether it worked or
/// not. A failure is a result with `HasErrors`, never an exception. Any callback may be empty.
class INetwork {
 public:
  virtual ~INetwork() = default;

  /// A message that the backend pushed, while `TraceMessages` is on.
  engine::Event<const MessageEventArgs&> Listener;
  /// A login has ended with this player id; the id is empty when a stored login could not be restored.
  engine::Event<const std::string&, AuthenticationType> Authenticated;

  virtual bool TraceMessages() const = 0;
  virtual void SetTraceMessages(bool trace) = 0;
  /// True when there is a stored login for `Initialize` to restore.
  virtual bool IsConnected() const = 0;
  virtual Networking::PlayerInfo PlayerInfo() const = 0;
  virtual INetworkSettings& GetSettings() = 0;
  /// Restores the stored login, if there is one, and answers through `Authenticated`.
  virtual void Initialize() = 0;
  /// Forgets the session on this device.
  virtual void HardReset() = 0;

  /// The calls, each declared by its line in network_calls.inc.
#define NETWORK_CALL(Answer, Name, Parameters, Arguments, ...) \
  virtual void Name(NETWORK_LEADING Parameters Answer callback) = 0;
#define NETWORK_OWN_CALL NETWORK_CALL
#include "backend/network_calls.inc"
#undef NETWORK_CALL
#undef NETWORK_OWN_CALL
};

/// The base of both backend clients. It makes each call of the table that the client has no body of its own
/// for into a `CallRequest`, which the client spells in its protocol.
class Network : public engine::Component, public INetwork {
 public:
#define NETWORK_CALL(Answer, Name, Parameters, Arguments, ...)                                     \
  void Name(NETWORK_LEADING Parameters Answer callback) override {                                 \
    Send(CallRequest::Of(#Name, std::tuple(__VA_ARGS__), std::tie Arguments), Answered(callback)); \
  }
#define NETWORK_OWN_CALL(Answer, Name, Parameters, Arguments)
#include "backend/network_calls.inc"
#undef NETWORK_CALL
#undef NETWORK_OWN_CALL

 protected:
  /// Makes a call of the table and answers with the backend's document, or with an error where this client
  /// does not offer the call.
  virtual void Send(const CallRequest& request, ResponseCallback callback) = 0;

  virtual void OnMessageReceived(const MessageEventArgs& args) { Listener.Raise(args); }
  virtual void OnAuthenticated(const std::string& id, AuthenticationType type) {
    Authenticated.Raise(id, type);
  }

 private:
  static ResponseCallback Answered(ResponseCallback callback) { return callback; }
  /// An unlink has worked when its call has.
  ResponseCallback Answered(UnlinkCallback callback) {
    return {this, [callback](const INetworkResponse& response) { callback(!response.HasErrors); }};
  }
};

}  // namespace Networking
