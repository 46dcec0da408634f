#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "backend/cosmetic_catalog.h"
#include "backend/documents/network_json.h"
#include "backend/live/answers.h"
#include "backend/live/order_marks.h"
#include "backend/network.h"

namespace platform {
class HostedBackend;
}

namespace Networking {

struct PlayerPrefsData;

class PlayFabNetworkSettings final : public INetworkSettings {
 public:
  bool PreviewBuild() const override { return _previewBuild; }
  void SetPreviewBuild(bool previewBuild) override { _previewBuild = previewBuild; }

 private:
  bool _previewBuild = false;
};

/// The live backend client. A call of the table is the server function of its name, with its parameters under
/// the table's keys, unless `Send` names another call for it or it has a body below; logins are in logins.cpp
/// and the other longer ones in play_fab_network.cpp.
class PlayFabNetwork final : public Network {
 public:
  /// Seconds between two attempts of a login's profile step.
  static constexpr float REQUEST_INTERVAL = 5;

  /// The calls of the table that this client spells in a way of its own.
  static std::vector<std::string_view> SpelledCalls();

  bool TraceMessages() const override { return _traceMessages; }
  void SetTraceMessages(bool trace) override { _traceMessages = trace; }
  bool IsConnected() const override;
  Networking::PlayerInfo PlayerInfo() const override { return _playerInfo; }
  INetworkSettings& GetSettings() override { return _networkSettings; }
  void Initialize() override;
  void HardReset() override {}

  // The calls that each client writes itself, those that are more than one server function, and `Send` for
  // the others.
#include "backend/network_own_calls.inc"
  void RegisterFacebookConnect(ResponseCallback) override {}
  void UnlinkGuestAccount(UnlinkCallback callback) override { Unlink("device", callback); }
  void UnlinkFacebookAccount(UnlinkCallback callback) override { Unlink("social", callback); }
  void UnlinkAppleAccount(UnlinkCallback callback) override { Unlink("platform", callback); }

  void GetOnlineSettings(ResponseCallback callback) override;
  void ResetPlayerData(ResponseCallback callback) override;
  void SavePlayerLevel(int xp, int level, ResponseCallback callback) override;
  void SavePowerupsCollection(const std::vector<NetworkRequestData>& powerups,
                              ResponseCallback callback) override {
    Run("SavePowerupsCollection", _orderMarks.OnCollection({{"Data", ListText(powerups)}}), callback);
  }
  void ModifyPowerups(const std::vector<NetworkRequestData>& powerups, ResponseCallback callback) override {
    Run("ModifyPowerups", _orderMarks.OnPowerupsAdded({{"Data", ListText(powerups)}}), callback);
  }

  // Cosmetics, by slot index.
  void SavePlayerSelectedAvatar(int selectedAvatar, ResponseCallback callback) override {
    SaveSelection("SavePlayerSelectedAvatar", CosmeticKind::Avatar, selectedAvatar, callback);
  }
  void SavePlayerAvatars(const NetworkRequestData& avatarData, ResponseCallback callback) override {
    SaveSelection("SavePlayerAvatars", CosmeticKind::Avatar, avatarData.GetInt("selectedAvatar"), callback);
  }
  void SavePlayerDaubers(const NetworkRequestData& daubersData, ResponseCallback callback) override {
    SaveSelection("SavePlayerDaubers", CosmeticKind::Dauber, daubersData.GetInt("selectedDauber"), callback);
  }
  void SavePlayerFrames(const NetworkRequestData& framesData, ResponseCallback callback) override {
    SaveSelection("SavePlayerFrames", CosmeticKind::Frame, framesData.GetInt("selectedFrame"), callback);
  }

  // Currencies and purchases; a `code` is "COINS" or "FLOWERS".
  void AddCurrency(int amount, const std::string& code, ResponseCallback callback) override {
    Call("AddCurrency", _orderMarks.OnCurrency({{"Currency", BackendCurrency(code)}, {"Amount", amount}}),
         callback);
  }
  void DeductCurrency(int amount, const std::string& code, ResponseCallback callback) override {
    Call("SubtractCurrency", {{"Currency", BackendCurrency(code)}, {"Amount", amount}}, callback);
  }
  void ExceptionHandler(const std::string& source, ResponseCallback callback) override;

 protected:
  /// Runs the server function of the call's name, or makes the backend's own call that stands for it.
  void Send(const CallRequest& request, ResponseCallback callback) override;

 private:
  using Session = std::shared_ptr<platform::HostedBackend>;
  using ProfileCallback = engine::Callback<const AuthenticationModel&>;

  /// The session of the signed-in player.
  static platform::HostedBackend& Backend();

  /// Runs a server function and answers with its document.
  void ExecuteCloudScript(platform::HostedBackend& session, const std::string& functionName,
                          const NetworkMap& parameters, ResponseCallback callback);
  void Run(const std::string& functionName, const NetworkMap& parameters, ResponseCallback callback) {
    ExecuteCloudScript(Backend(), functionName, parameters, callback);
  }
  /// Makes one of the backend's own calls and answers with its outcome alone.
  void Call(const std::string& call, const NetworkMap& parameters, ResponseCallback callback);
  /// Makes one of the backend's own calls and answers with its document.
  void Query(const std::string& call, const NetworkMap& parameters, ResponseCallback callback);

  static std::string GetDeviceId() { return GetID(); }
  /// The device file's identifier, else the stored record's, else a new one.
  static std::string GetID();
  /// The device ids to log in with, in turn, and whether each may make a new account. When the device file
  /// and the stored record hold two good ids that differ, one of them has been changed: each is tried for an
  /// account of its own before the device file's makes a new one.
  static std::vector<std::pair<std::string, bool>> DeviceLogins();
  /// Logs in with the device ids from `next` on, until one opens an account.
  void LogInWithDevice(std::vector<std::pair<std::string, bool>> logins, std::size_t next,
                       AuthenticationCallback callback);
  static void SavePlayerPrefs(AuthenticationType type, const std::string& id = {},
                              const std::string& token = {}, const std::string& deviceID = {});
  /// Asks for the profile every `REQUEST_INTERVAL` until it comes; `side` is none for the player's session.
  void GetPlayerProfile(Session side, bool newlyCreated, ProfileCallback callback, float delay = 0);
  /// Notes who has logged in and gives the login's result so far.
  FacebookAuthenticationData AcceptLogin(const protocol::Answer& answer);
  /// Ends a successful login: runs the profile step and announces the player.
  void CompleteLogin(FacebookAuthenticationData result, AuthenticationType type, FacebookCallback callback);
  void LinkIdentity(const std::string& token, FacebookCallback callback);
  /// Gives the account the player's name on the social network, and goes on whatever the outcome.
  void AdoptFacebookDisplayName(engine::Callback<> then);
  void GetFacebookDisplayName(engine::Callback<const std::string&> callback);
  void RestoreFacebookLogin();
  void RestoreAppleLogin(const PlayerPrefsData& record);
  void Unlink(const std::string& provider, UnlinkCallback callback);
  /// A failed unlink answers false and leaves only this line in the log.
  static void PlayfabUnlinkErrorCallBack(const protocol::Answer& error);

  void SaveSelection(const std::string& functionName, CosmeticKind kind, std::optional<int> index,
                     ResponseCallback callback);
  void RecordPurchase(const PurchasedResponse& purchase, const std::string& order, PurchaseCallback callback);
  static std::string ListText(const std::vector<NetworkRequestData>& documents) {
    return NetworkJson::To(NetworkList::Of(NetworkList::Kind::Document, documents));
  }

  Networking::PlayerInfo _playerInfo;
  /// The addresses of downloadable content by id, once they have been fetched.
  std::optional<std::map<std::string, std::string>> _urls;
  OrderMarks _orderMarks;
  PlayFabNetworkSettings _networkSettings;
  bool _traceMessages = false;
};

}  // namespace Networking
