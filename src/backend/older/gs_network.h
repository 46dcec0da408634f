#pragma once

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
/// operations answer with an error. An operation that is one event stands here with its attributes.
class GSNetwork final : public Network {
 public:
  bool TraceMessages() const override;
  void SetTraceMessages(bool trace) override;
  bool IsConnected() const override;
  /// Always empty.
  Networking::PlayerInfo PlayerInfo() const override { return {}; }
  INetworkSettings& GetSettings() override { return _networkSettings; }
  void Initialize() override;
  void HardReset() override;

  // Logins and links.
  void GuestAuthentication(AuthenticationCallback callback) override;
  void FacebookAuthentication(const std::string& token, bool isForceSwitch,
                              FacebookCallback callback) override;
  void LinkFacebookAccount(const std::string& token, bool isForceSwitch, FacebookCallback callback) override {
    FacebookAuthentication(token, isForceSwitch, callback);
  }
  void SignInWithAppleConnect(const std::string& userId, const std::string& displayName,
                              const std::string& token, const std::string& clientId, bool errorOnSwitch,
                              ResponseCallback callback) override;
  void RegisterFacebookConnect(ResponseCallback callback) override {
    SendEvent("RegisterFacebookConnect", {}, callback);
  }
  void UnlinkGuestAccount(UnlinkCallback callback) override { Unsupported(callback); }
  void UnlinkFacebookAccount(UnlinkCallback callback) override { Unsupported(callback); }
  void UnlinkAppleAccount(UnlinkCallback callback) override { Unsupported(callback); }

  // The account.
  void GetOnlineSettings(ResponseCallback callback) override;
  void GetAccountDetails(AccountDetailsCallback callback) override;
  void ResetPlayerData(ResponseCallback callback) override;
  void ChangeUserDetails(const std::string& displayName, ResponseCallback callback) override {
    SendRequest("ChangeUserDetailsRequest", {{"displayName", displayName}}, callback);
  }
  void SavePlayerSettings(const NetworkRequestData&, ResponseCallback callback) override {
    Unsupported(callback);
  }
  void SavePlayerSource(const std::string& source, ResponseCallback callback) override {
    SendEvent("SavePlayerSource", {{"source", source}}, callback);
  }
  void SavePlayerLevel(int xp, int level, ResponseCallback callback) override {
    SendEvent("SavePlayerLevel", {{"xp", xp}, {"level", level}}, callback);
  }
  void GetLevelMaxXPAndRewards(int level, ResponseCallback callback) override {
    SendEvent("GetLevelMaxXPAndRewards", {{"level", level}}, callback);
  }
  void SaveTrackedData(const NetworkRequestData& trackedData, ResponseCallback callback) override {
    SendEvent("SaveTrackedData", {{"trackedData", trackedData}}, callback);
  }
  void SaveHOGProgress(int roomIndex, const NetworkRequestData& roomData,
                       ResponseCallback callback) override {
    SendEvent("SaveHOGProgress", {{"roomIndex", roomIndex}, {"roomData", roomData}}, callback);
  }
  void SavePowerupsCollection(const std::vector<NetworkRequestData>& powerups,
                              ResponseCallback callback) override {
    SendEvent("SavePowerupsCollection",
              {{"powerups", NetworkList::Of(NetworkList::Kind::Document, powerups)}}, callback);
  }
  void ModifyPowerups(const std::vector<NetworkRequestData>&, ResponseCallback callback) override {
    Unsupported(callback);
  }

  // Cosmetics, by slot index.
  void SavePlayerSelectedAvatar(int selectedAvatar, ResponseCallback callback) override {
    SendEvent("SavePlayerSelectedAvatar", {{"selectedAvatar", selectedAvatar}}, callback);
  }
  void SavePlayerAvatars(const NetworkRequestData&, ResponseCallback callback) override {
    Unsupported(callback);
  }
  void SavePlayerDaubers(const NetworkRequestData& daubersData, ResponseCallback callback) override {
    SendEvent("SavePlayerDaubers", {{"daubersData", daubersData}}, callback);
  }
  void SavePlayerFrames(const NetworkRequestData& framesData, ResponseCallback callback) override {
    SendEvent("SavePlayerFrames", {{"framesData", framesData}}, callback);
  }
  void SavePlayerCustomAvatar(const std::string& url, ResponseCallback callback) override {
    SendEvent("SavePlayerCustomAvatar", {{"url", url}}, callback);
  }

  // Currencies and purchases; a `code` is "COINS" or "FLOWERS".
  void AddCurrency(int amount, const std::string& code, ResponseCallback callback) override {
    SendEvent("AddCurrency", {{"currencyShortCode", code}, {"amount", amount}}, callback);
  }
  void DeductCurrency(int amount, const std::string& code, ResponseCallback callback) override {
    SendEvent("DeductCurrency", {{"currencyShortCode", code}, {"amount", amount}}, callback);
  }
  void VirtualPurchase(const std::string& itemId, const std::string& catalog, int amount,
                       const std::string& code, PurchaseCallback callback) override;
  void RealPurchase(const std::string& product, const std::string& productName,
                    const platform::StorePurchase& args, PurchaseCallback callback) override;
  void SavePlayerItem(const std::string&, const std::string&, ResponseCallback callback) override {
    Unsupported(callback);
  }

  // Quests, the mission and the album.
  void GetQuests(const std::string&, ResponseCallback callback) override { Unsupported(callback); }
  void SaveAllDailyQuests(const NetworkRequestData& data, ResponseCallback callback) override {
    SendEvent("SaveAllQuests", {{"quests", data}}, callback);
  }
  void SaveAllWeeklyQuests(const NetworkRequestData& data, ResponseCallback callback) override {
    SendEvent("SaveAllWeeklyQuests", {{"weeklyQuests", data}}, callback);
  }
  void SaveDailyQuest(const NetworkRequestData& data, ResponseCallback callback) override {
    SendEvent("SaveQuest", {{"quest", data}}, callback);
  }
  void SaveWeeklyQuest(const NetworkRequestData& data, ResponseCallback callback) override {
    SendEvent("SaveWeeklyQuest", {{"weeklyQuest", data}}, callback);
  }
  void SaveQuestGlobalRewardProgress(int progress, ResponseCallback callback) override {
    SendEvent("SaveQuestGlobalRewardProgress", {{"progress", progress}}, callback);
  }
  void SaveMissionProgress(const std::string& id, const NetworkRequestData& data,
                           ResponseCallback callback) override {
    SendEvent("SaveMissionProgress", {{"missionID", id}, {"progress", data}}, callback);
  }
  void SaveCardsProgress(const NetworkRequestData& data, ResponseCallback callback) override {
    SendEvent("SaveCardsProgress", {{"data", data}}, callback);
  }

  // The daily bonus.
  void GetAvailableDailyRewards(ResponseCallback callback) override {
    SendEvent("GetAvailableDailyRewards", {}, callback);
  }
  void TakenFlowersReward(int flowersTaken, int minutesToFillOneFlower, ResponseCallback callback) override {
    SendEvent("TakenFlowersReward",
              {{"flowersTaken", flowersTaken}, {"minutesToFillOneFlower", minutesToFillOneFlower}}, callback);
  }
  void TakeDailyReward(const std::string& reward, ResponseCallback callback) override {
    SendEvent("TakeDailyReward", {{"reward", reward}}, callback);
  }

  // Friends and leaderboards.
  void GetGameFriends(FriendsCallback callback) override;
  void SubmitToDailyLeaderboard(int score, int avatar, int frame, const std::string& customAvatarURL,
                                ResponseCallback callback) override {
    SendEvent("SubmitToDailyLeaderboard",
              {{"score", score}, {"avatar", avatar}, {"frame", frame}, {"customAvatarURL", customAvatarURL}},
              callback);
  }
  void GetTodayLeaderboard(ResponseCallback callback) override {
    SendEvent("GetTodayLeaderboard", {}, callback);
  }
  void GetSocialLeaderboardData(const std::string& code, LeaderboardCallback callback) override;

  // The inbox and push messages.
  void GetMessages(ResponseCallback callback) override { Unsupported(callback); }
  void ReadMessage(const std::string&, ResponseCallback callback) override { Unsupported(callback); }
  void ClaimMessage(const std::string&, ResponseCallback callback) override { Unsupported(callback); }
  void ReadAndClaimAllMessages(const std::vector<std::string>&, ResponseCallback callback) override {
    Unsupported(callback);
  }
  void RegisterPushNotification(const std::string&, ResponseCallback callback) override {
    Unsupported(callback);
  }

  // Limited-time events.
  void GetEventData(const std::string&, ResponseCallback callback) override { Unsupported(callback); }
  void SaveEventData(const std::string&, const NetworkRequestData&, ResponseCallback callback) override {
    Unsupported(callback);
  }
  void RemoveEventData(const std::string&, ResponseCallback callback) override { Unsupported(callback); }
  void GetDownloadable(const std::string& code, DownloadableCallback callback) override;

  // Calls by name.
  void ExecuteScript(const std::string&, const NetworkData&, ResponseCallback callback) override {
    Unsupported(callback);
  }
  void WriteServerData(const std::string&, const NetworkData&, ResponseCallback callback) override {
    Unsupported(callback);
  }
  void ExceptionHandler(const std::string&, ResponseCallback callback) override { Unsupported(callback); }

 private:
  void Awake() override;
  void OnGSAutoAuthenticate(const std::string& id);
  void OnScriptMessageReceived(const std::string& message);

  void SendEvent(const std::string& key, const NetworkMap& attributes, ResponseCallback callback);
  void SendRequest(const std::string& name, const NetworkMap& fields, ResponseCallback callback);
  /// Sends a typed request and hands on its whole answer.
  void Ask(const std::string& name, const NetworkMap& fields, engine::Callback<const NetworkData&> callback);
  void Unsupported(ResponseCallback callback);
  void Unsupported(UnlinkCallback callback);

  GSNetworkSettings _networkSettings;
};

}  // namespace Networking
