#pragma once

#include <string_view>
#include <vector>
#include "backend/documents/network_value.h"
#include "backend/network.h"

namespace Networking {

class GSNetworkSettings final : public INetworkSettings {
 public:
  bool PreviewBuild() const override { return previewBuild; }
  /// Also tells the older backend.
  void SetPreviewBuild(bool preview) override;

 private:
  bool previewBuild = false;
};

/// The client of the older backend, which knows no inbox, events, unlinking or functions by name: those
/// operations answer with an error. A call that is one event or request is spelled in gs_network.cpp.
class GSNetwork final : public Network {
 public:
  /// The calls of the table that the older backend offers, each spelled as it takes them.
  static std::vector<std::string_view> SpelledCalls();

  bool TraceMessages() const override;
  void SetTraceMessages(bool trace) override;
  bool IsConnected() const override;
  /// Always empty.
  Networking::PlayerInfo PlayerInfo() const override { return {}; }
  INetworkSettings& GetSettings() override { return _networkSettings; }
  void Initialize() override;
  void HardReset() override;

  // The calls that each client writes itself, those that are more than one event, and `Send` for the others.
#include "backend/network_own_calls.inc"
  void GetOnlineSettings(ResponseCallback callback) override;
  void ResetPlayerData(ResponseCallback callback) override;

 protected:
  /// Sends the event or the request that the older backend has for the call, or answers with an error.
  void Send(const CallRequest& request, ResponseCallback callback) override;

 private:
  void Awake() override;
  void OnGSAutoAuthenticate(const std::string& id);
  void OnScriptMessageReceived(const std::string& message);

  void SendEvent(const std::string& key, const NetworkMap& attributes, ResponseCallback callback);
  void SendRequest(const std::string& name, const NetworkMap& fields, ResponseCallback callback);
  /// Sends a typed request and hands on its whole answer.
  void Ask(const std::string& name, const NetworkMap& fields, engine::Callback<const NetworkData&> callback);
  void Unsupported(ResponseCallback callback);

  GSNetworkSettings _networkSettings;
};

}  // namespace Networking
