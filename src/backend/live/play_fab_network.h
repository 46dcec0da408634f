#pragma once

#include <map>
#include <memory>
#include <optional>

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

/// The live backend client. An operation that is one call stands here, so that this header is the table of
/// calls and their keys; logins are in logins.cpp and the other longer ones in play_fab_network.cpp.
class PlayFabNetwork final : public Network {
 public:
  /// Seconds between two attempts of a login's profile step.
  static constexpr float REQUEST_INTERVAL = 5;

  bool TraceMessages() const override { return _traceMessages; }
  void SetTraceMessages(bool trace) override { _traceMessages = trace; }
  bool IsConnected() const override;
  Networking::PlayerInfo PlayerInfo() const override { return _playerInfo; }
  INetworkSettings& GetSettings() override { return _networkSettings; }
  void Initialize() override;
  void HardReset() override {}

  // Logins and links.
  void GuestAuthentication(AuthenticationCallback callback) override;
  void FacebookAuthentication(const std::string& token, bool isForceSwitch,
                              FacebookCallback callback) override;
  void LinkFacebookAccount(const std::string& token, bool isForceSwitch, FacebookCallback callback) override;
  void SignInWithAppleConnect(const std::string& userId, const std::string& displayName,
                              const std::string& token, const std::string& clientId, bool errorOnSwitch,
                              ResponseCallback callback) override;
  void RegisterFacebookConnect(ResponseCallback) override {}
  void UnlinkGuestAccount(UnlinkCallback callback) override { Unlink("device", callback); }
  void UnlinkFacebookAccount(UnlinkCallback callback) override { Unlink("social", callback); }
  void UnlinkAppleAccount(UnlinkCallback callback) override { Unlink("platform", callback); }

  // The account.
  void GetOnlineSettings(ResponseCallback callback) override;
  void GetAccountDetails(AccountDetailsCallback callback) override;
  void ResetPlayerData(ResponseCallback callback) override;
  void ChangeUserDetails(const std::string& displayName, ResponseCallback callback) override {
    Call("SetDisplayName", {{"DisplayName", displayName}}, callback);
  }
  void SavePlayerSettings(const NetworkRequestData& data, ResponseCallback callback) override {
    Run("SavePlayerSettings", {{"data", data.JSON()}}, callback);
  }
  void SavePlayerSource(const std::string& source, ResponseCallback callback) override {
    Run("AddTags", {{"tag", source}}, callback);
  }
  void SavePlayerLevel(int xp, int level, ResponseCallback callback) override;
  void GetLevelMaxXPAndRewards(int level, ResponseCallback callback) override {
    Run("GetLevelMaxXPAndRewards", {{"Level", level}}, callback);
  }
  void SaveTrackedData(const NetworkRequestData& trackedData, ResponseCallback callback) override {
    Run("SaveTrackedData", {{"Data", trackedData.JSON()}}, callback);
  }
  void SaveHOGProgress(int roomIndex, const NetworkRequestData& roomData,
                       ResponseCallback callback) override {
    Run("SaveHOGProgress", {{"RoomIndex", roomIndex}, {"Data", roomData.JSON()}}, callback);
  }
  void SavePowerupsCollection(const std::vector<NetworkRequestData>& powerups,
                              ResponseCallback callback) override {
    Run("SavePowerupsCollection", _orderMarks.OnCollection({{"Data", ListText(powerups)}}), callback);
  }
  void ModifyPowerups(const std::vector<NetworkRequestData>& powerups, ResponseCallback callback) override {
    Run("ModifyPowerups", {{"Data", ListText(powerups)}}, callback);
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
  void SavePlayerCustomAvatar(const std::string& url, ResponseCallback callback) override {
    Call("SetAvatarUrl", {{"Url", url}}, callback);
  }

  // Currencies and purchases; a `code` is "COINS" or "FLOWERS".
  void AddCurrency(int amount, const std::string& code, ResponseCallback callback) override {
    Call("AddCurrency", _orderMarks.OnCurrency({{"Currency", BackendCurrency(code)}, {"Amount", amount}}),
         callback);
  }
  void DeductCurrency(int amount, const std::string& code, ResponseCallback callback) override {
    Call("SubtractCurrency", {{"Currency", BackendCurrency(code)}, {"Amount", amount}}, callback);
  }
  void VirtualPurchase(const std::string& itemId, const std::string& catalog, int amount,
                       const std::string& code, PurchaseCallback callback) override;
  void RealPurchase(const std::string& product, const std::string& productName,
                    const platform::StorePurchase& args, PurchaseCallback callback) override;
  void SavePlayerItem(const std::string& itemID, const std::string& catalogID,
                      ResponseCallback callback) override {
    Run("SavePlayerItem", {{"Id", itemID}, {"catalog", catalogID}}, callback);
  }

  // Quests, the mission and the album.
  void GetQuests(const std::string& questType, ResponseCallback callback) override {
    Run("GetQuests", {{"QuestType", questType}}, callback);
  }
  void SaveAllDailyQuests(const NetworkRequestData& data, ResponseCallback callback) override {
    Run("SaveAllDailyQuests", {{"Data", data.JSON()}}, callback);
  }
  void SaveAllWeeklyQuests(const NetworkRequestData& data, ResponseCallback callback) override {
    Run("SaveAllWeeklyQuests", {{"Data", data.JSON()}}, callback);
  }
  void SaveDailyQuest(const NetworkRequestData& data, ResponseCallback callback) override {
    Run("SaveDailyQuest", {{"Data", data.JSON()}}, callback);
  }
  void SaveWeeklyQuest(const NetworkRequestData& data, ResponseCallback callback) override {
    Run("SaveWeeklyQuest", {{"Data", data.JSON()}}, callback);
  }
  void SaveQuestGlobalRewardProgress(int progress, ResponseCallback callback) override {
    Run("SaveQuestGlobalRewardProgress", {{"Progress", progress}}, callback);
  }
  void SaveMissionProgress(const std::string& id, const NetworkRequestData& data,
                           ResponseCallback callback) override {
    Run("SaveMissionProgress", {{"ID", id}, {"Data", data.JSON()}}, callback);
  }
  void SaveCardsProgress(const NetworkRequestData& data, ResponseCallback callback) override {
    Run("SaveCardsProgress", {{"Data", data.JSON()}}, callback);
  }

  // The daily bonus.
  void GetAvailableDailyRewards(ResponseCallback callback) override {
    Run("GetAvailableDailyRewards", {}, callback);
  }
  void TakenFlowersReward(int flowersTaken, int minutesToFillOneFlower, ResponseCallback callback) override {
    Run("TakenFlowersReward",
        {{"FlowersTaken", flowersTaken}, {"MinutesToFillOneFlower", minutesToFillOneFlower}}, callback);
  }
  void TakeDailyReward(const std::string& reward, ResponseCallback callback) override {
    Run("TakeDailyReward", {{"Reward", reward}}, callback);
  }

  // Friends and leaderboards.
  void GetGameFriends(FriendsCallback callback) override;
  void SubmitToDailyLeaderboard(int score, int avatar, int frame, const std::string& customAvatarURL,
                                ResponseCallback callback) override {
    Run("SubmitToDailyLeaderboard",
        {{"Score", score}, {"Avatar", avatar}, {"Frame", frame}, {"CustomAvatarURL", customAvatarURL}},
        callback);
  }
  void GetTodayLeaderboard(ResponseCallback callback) override { Run("GetTodayLeaderboard", {}, callback); }
  void GetSocialLeaderboardData(const std::string& code, LeaderboardCallback callback) override;

  // The inbox and push messages.
  void GetMessages(ResponseCallback callback) override { Run("GetMessages", {}, callback); }
  void ReadMessage(const std::string& id, ResponseCallback callback) override {
    Run("ReadMessage", {{"ID", id}}, callback);
  }
  void ClaimMessage(const std::string& id, ResponseCallback callback) override {
    Call("UnlockContainer", {{"ItemInstanceId", id}}, callback);
  }
  void ReadAndClaimAllMessages(const std::vector<std::string>& ids, ResponseCallback callback) override {
    Run("ReadAndClaimAllMessages", {{"IDs", NetworkList::Of(NetworkList::Kind::Text, ids)}}, callback);
  }
  void RegisterPushNotification(const std::string& token, ResponseCallback callback) override {
    Call("RegisterPushToken", {{"Token", token}}, callback);
  }

  // Limited-time events.
  void GetEventData(const std::string& id, ResponseCallback callback) override {
    Run("GetEventData", {{"id", id}}, callback);
  }
  void SaveEventData(const std::string& id, const NetworkRequestData& data,
                     ResponseCallback callback) override {
    Run("SaveEventData", {{"id", id}, {"data", data.JSON()}}, callback);
  }
  void RemoveEventData(const std::string& id, ResponseCallback callback) override {
    Run("RemoveEvent", {{"id", id}}, callback);
  }
  void GetDownloadable(const std::string& code, DownloadableCallback callback) override;

  // Calls by name.
  void ExecuteScript(const std::string& functionName, const NetworkData& parameters,
                     ResponseCallback callback) override {
    Run(functionName, *parameters.BaseData(), callback);
  }
  void WriteServerData(const std::string& functionName, const NetworkData& datas,
                       ResponseCallback callback) override {
    Call("WritePlayerEvent", {{"EventName", functionName}, {"Body", datas}}, callback);
  }
  void ExceptionHandler(const std::string& source, ResponseCallback callback) override;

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
