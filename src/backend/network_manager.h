#pragma once

#include <array>
#include <memory>
#include <optional>

#include "backend/network.h"
#include "backend/profile_network_manager.h"
#include "shell/foundations/singleton_behaviour.h"

namespace Networking {

/// The two backend clients.
enum class ClientType { PlayFabNetwork, GSNetwork };

/// The game's one way to the backend. It creates the client that config.json names and forwards the
/// operations of `INetwork`, which describes them. On the way it notes the kind of each login and batches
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
  void DropPendingSaves();

  // Logins and links.
  void GuestAuthentication(AuthenticationCallback callback = {});
  void FacebookAuthentication(const std::string& token, bool isForceSwitch, FacebookCallback callback = {});
  void LinkFacebookAccount(const std::string& token, bool isForceSwitch, FacebookCallback callback = {});
  void SignInWithAppleConnect(const std::string& userId, const std::string& displayName,
                              const std::string& token, const std::string& clientId, bool errorOnSwitch,
                              ResponseCallback callback = {});
  void RegisterFacebookConnect(ResponseCallback callback = {}) {
    _network->RegisterFacebookConnect(callback);
  }
  void UnlinkGuestAccount(UnlinkCallback callback = {}) { _network->UnlinkGuestAccount(callback); }
  void UnlinkFacebookAccount(UnlinkCallback callback = {});
  void UnlinkAppleAccount(UnlinkCallback callback = {}) { _network->UnlinkAppleAccount(callback); }

  // The account.
  void GetOnlineSettings(ResponseCallback callback = {}) { _network->GetOnlineSettings(callback); }
  void GetAccountDetails(AccountDetailsCallback callback = {}) { _network->GetAccountDetails(callback); }
  void ResetPlayerData(ResponseCallback callback = {}) { _network->ResetPlayerData(callback); }
  void ChangeUserDetails(const std::string& displayName, ResponseCallback callback = {}) {
    _network->ChangeUserDetails(displayName, callback);
  }
  void SavePlayerSettings(const NetworkRequestData& data, ResponseCallback callback = {}) {
    _network->SavePlayerSettings(data, callback);
  }
  void SavePlayerSource(const std::string& source, ResponseCallback callback = {}) {
    _network->SavePlayerSource(source, callback);
  }
  void SavePlayerLevel(int xp, int level, ResponseCallback callback = {}) {
    _network->SavePlayerLevel(xp, level, callback);
  }
  void GetLevelMaxXPAndRewards(int level, ResponseCallback callback = {}) {
    _network->GetLevelMaxXPAndRewards(level, callback);
  }
  void SaveTrackedData(const NetworkRequestData& trackedData, ResponseCallback callback = {}) {
    _network->SaveTrackedData(trackedData, callback);
  }
  void SaveHOGProgress(int roomIndex, const NetworkRequestData& roomData, ResponseCallback callback = {}) {
    _network->SaveHOGProgress(roomIndex, roomData, callback);
  }
  void SavePowerupsCollection(const std::vector<NetworkRequestData>& powerups,
                              ResponseCallback callback = {}) {
    _network->SavePowerupsCollection(powerups, callback);
  }
  void ModifyPowerups(const std::vector<NetworkRequestData>& powerups, ResponseCallback callback = {}) {
    _network->ModifyPowerups(powerups, callback);
  }

  // Cosmetics, by slot index. Of several avatars, daubers or frames saves in a row, only the last is sent and
  // answered.
  void SavePlayerSelectedAvatar(int selectedAvatar, ResponseCallback callback = {}) {
    _network->SavePlayerSelectedAvatar(selectedAvatar, callback);
  }
  void SavePlayerAvatars(const NetworkRequestData& avatarData, ResponseCallback callback = {});
  void SavePlayerDaubers(const NetworkRequestData& daubersData, ResponseCallback callback = {});
  void SavePlayerFrames(const NetworkRequestData& framesData, ResponseCallback callback = {});
  void SavePlayerCustomAvatar(const std::string& url, ResponseCallback callback = {}) {
    _network->SavePlayerCustomAvatar(url, callback);
  }

  // Currencies and purchases; a `code` is "COINS" or "FLOWERS".
  void AddCurrency(int amount, const std::string& code, ResponseCallback callback = {}) {
    _network->AddCurrency(amount, code, callback);
  }
  void DeductCurrency(int amount, const std::string& code, ResponseCallback callback = {}) {
    _network->DeductCurrency(amount, code, callback);
  }
  void VirtualPurchase(const std::string& itemId, const std::string& catalog, int amount,
                       const std::string& code, PurchaseCallback callback = {}) {
    _network->VirtualPurchase(itemId, catalog, amount, code, callback);
  }
  void RealPurchase(const std::string& product, const std::string& productName,
                    const platform::StorePurchase& args, PurchaseCallback callback = {}) {
    _network->RealPurchase(product, productName, args, callback);
  }
  void SavePlayerItem(const std::string& itemID, const std::string& catalogID,
                      ResponseCallback callback = {}) {
    _network->SavePlayerItem(itemID, catalogID, callback);
  }

  // Quests, the mission and the album.
  void GetQuests(const std::string& questType, ResponseCallback callback = {}) {
    _network->GetQuests(questType, callback);
  }
  void SaveAllDailyQuests(const NetworkRequestData& data, ResponseCallback callback = {}) {
    _network->SaveAllDailyQuests(data, callback);
  }
  void SaveAllWeeklyQuests(const NetworkRequestData& data, ResponseCallback callback = {}) {
    _network->SaveAllWeeklyQuests(data, callback);
  }
  void SaveDailyQuest(const NetworkRequestData& data, ResponseCallback callback = {}) {
    _network->SaveDailyQuest(data, callback);
  }
  void SaveWeeklyQuest(const NetworkRequestData& data, ResponseCallback callback = {}) {
    _network->SaveWeeklyQuest(data, callback);
  }
  void SaveQuestGlobalRewardProgress(int progress, ResponseCallback callback = {}) {
    _network->SaveQuestGlobalRewardProgress(progress, callback);
  }
  void SaveMissionProgress(const std::string& id, const NetworkRequestData& data,
                           ResponseCallback callback = {}) {
    _network->SaveMissionProgress(id, data, callback);
  }
  void SaveCardsProgress(const NetworkRequestData& data, ResponseCallback callback = {}) {
    _network->SaveCardsProgress(data, callback);
  }

  // The daily bonus.
  void GetAvailableDailyRewards(ResponseCallback callback = {}) {
    _network->GetAvailableDailyRewards(callback);
  }
  void TakenFlowersReward(int flowersTaken, int minutesToFillOneFlower, ResponseCallback callback = {}) {
    _network->TakenFlowersReward(flowersTaken, minutesToFillOneFlower, callback);
  }
  void TakeDailyReward(const std::string& reward, ResponseCallback callback = {}) {
    _network->TakeDailyReward(reward, callback);
  }

  // Friends and leaderboards.
  void GetGameFriends(FriendsCallback callback = {}) { _network->GetGameFriends(callback); }
  void SubmitToDailyLeaderboard(int score, int avatar, int frame, const std::string& customAvatarURL,
                                ResponseCallback callback = {}) {
    _network->SubmitToDailyLeaderboard(score, avatar, frame, customAvatarURL, callback);
  }
  void GetTodayLeaderboard(ResponseCallback callback = {}) { _network->GetTodayLeaderboard(callback); }
  void GetSocialLeaderboardData(const std::string& code, LeaderboardCallback callback = {}) {
    _network->GetSocialLeaderboardData(code, callback);
  }

  // The inbox and push messages.
  void GetMessages(ResponseCallback callback = {}) { _network->GetMessages(callback); }
  void ReadMessage(const std::string& id, ResponseCallback callback = {}) {
    _network->ReadMessage(id, callback);
  }
  void ClaimMessage(const std::string& id, ResponseCallback callback = {}) {
    _network->ClaimMessage(id, callback);
  }
  void ReadAndClaimAllMessages(const std::vector<std::string>& ids, ResponseCallback callback = {}) {
    _network->ReadAndClaimAllMessages(ids, callback);
  }
  void RegisterPushNotification(const std::string& token, ResponseCallback callback = {}) {
    _network->RegisterPushNotification(token, callback);
  }

  // Limited-time events.
  void GetEventData(const std::string& id, ResponseCallback callback = {}) {
    _network->GetEventData(id, callback);
  }
  void SaveEventData(const std::string& id, const NetworkRequestData& data, ResponseCallback callback = {}) {
    _network->SaveEventData(id, data, callback);
  }
  void RemoveEventData(const std::string& id, ResponseCallback callback = {}) {
    _network->RemoveEventData(id, callback);
  }
  void GetDownloadable(const std::string& code, DownloadableCallback callback = {}) {
    _network->GetDownloadable(code, callback);
  }

  // Calls by name.
  void ExecuteScript(const std::string& functionName, const NetworkData& parameters,
                     ResponseCallback callback = {}) {
    _network->ExecuteScript(functionName, parameters, callback);
  }
  void WriteServerData(const std::string& functionName, const NetworkData& datas,
                       ResponseCallback callback = {}) {
    _network->WriteServerData(functionName, datas, callback);
  }
  void ExceptionHandler(const std::string& source, ResponseCallback callback = {}) {
    _network->ExceptionHandler(source, callback);
  }

 private:
  void Awake() override;
  void Update() override;
  void InstantiateNetwork();
  std::array<ProfileNetworkManager*, 3> Uploaders() const;
  void Network_Authenticated(const std::string& id, AuthenticationType type);
  void Network_Listener(const MessageEventArgs& args);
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
