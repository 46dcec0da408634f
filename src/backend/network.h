#pragma once

#include <string>
#include <vector>

#include "backend/results.h"
#include "engine/scene/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace platform {
struct StorePurchase;
}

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

  // Logins and links.
  /// Signs in to the account of this device, creating it if need be.
  virtual void GuestAuthentication(AuthenticationCallback callback) = 0;
  /// Signs in to the account that owns the social identity, creating it if need be.
  virtual void FacebookAuthentication(const std::string& token, bool isForceSwitch,
                                      FacebookCallback callback) = 0;
  /// With `isForceSwitch`, links the identity or reports the `Player` who has it; without, switches to that
  /// one.
  virtual void LinkFacebookAccount(const std::string& token, bool isForceSwitch,
                                   FacebookCallback callback) = 0;
  virtual void SignInWithAppleConnect(const std::string& userId, const std::string& displayName,
                                      const std::string& token, const std::string& clientId,
                                      bool errorOnSwitch, ResponseCallback callback) = 0;
  /// Answers "firstTime". The live client never answers.
  virtual void RegisterFacebookConnect(ResponseCallback callback) = 0;
  virtual void UnlinkGuestAccount(UnlinkCallback callback) = 0;
  virtual void UnlinkFacebookAccount(UnlinkCallback callback) = 0;
  virtual void UnlinkAppleAccount(UnlinkCallback callback) = 0;

  // The account.
  virtual void GetOnlineSettings(ResponseCallback callback) = 0;
  virtual void GetAccountDetails(AccountDetailsCallback callback) = 0;
  virtual void ResetPlayerData(ResponseCallback callback) = 0;
  virtual void ChangeUserDetails(const std::string& displayName, ResponseCallback callback) = 0;
  virtual void SavePlayerSettings(const NetworkRequestData& data, ResponseCallback callback) = 0;
  virtual void SavePlayerSource(const std::string& source, ResponseCallback callback) = 0;
  /// The live client queues this with the lifetime totals, and never answers.
  virtual void SavePlayerLevel(int xp, int level, ResponseCallback callback) = 0;
  virtual void GetLevelMaxXPAndRewards(int level, ResponseCallback callback) = 0;
  virtual void SaveTrackedData(const NetworkRequestData& trackedData, ResponseCallback callback) = 0;
  virtual void SaveHOGProgress(int roomIndex, const NetworkRequestData& roomData,
                               ResponseCallback callback) = 0;
  /// Replaces the collection.
  virtual void SavePowerupsCollection(const std::vector<NetworkRequestData>& powerups,
                                      ResponseCallback callback) = 0;
  /// Adds to the collection.
  virtual void ModifyPowerups(const std::vector<NetworkRequestData>& powerups, ResponseCallback callback) = 0;

  // Cosmetics, by slot index.
  virtual void SavePlayerSelectedAvatar(int selectedAvatar, ResponseCallback callback) = 0;
  virtual void SavePlayerAvatars(const NetworkRequestData& avatarData, ResponseCallback callback) = 0;
  virtual void SavePlayerDaubers(const NetworkRequestData& daubersData, ResponseCallback callback) = 0;
  virtual void SavePlayerFrames(const NetworkRequestData& framesData, ResponseCallback callback) = 0;
  virtual void SavePlayerCustomAvatar(const std::string& url, ResponseCallback callback) = 0;

  // Currencies and purchases; a `code` is "COINS" or "FLOWERS".
  virtual void AddCurrency(int amount, const std::string& code, ResponseCallback callback) = 0;
  virtual void DeductCurrency(int amount, const std::string& code, ResponseCallback callback) = 0;
  /// Buys a catalogue item; the backend takes the price by itself.
  virtual void VirtualPurchase(const std::string& itemId, const std::string& catalog, int amount,
                               const std::string& code, PurchaseCallback callback) = 0;
  /// Has the store's receipt checked and its content granted.
  virtual void RealPurchase(const std::string& product, const std::string& productName,
                            const platform::StorePurchase& args, PurchaseCallback callback) = 0;
  virtual void SavePlayerItem(const std::string& itemID, const std::string& catalogID,
                              ResponseCallback callback) = 0;

  // Quests, the mission and the album.
  virtual void GetQuests(const std::string& questType, ResponseCallback callback) = 0;
  virtual void SaveAllDailyQuests(const NetworkRequestData& data, ResponseCallback callback) = 0;
  virtual void SaveAllWeeklyQuests(const NetworkRequestData& data, ResponseCallback callback) = 0;
  virtual void SaveDailyQuest(const NetworkRequestData& data, ResponseCallback callback) = 0;
  virtual void SaveWeeklyQuest(const NetworkRequestData& data, ResponseCallback callback) = 0;
  virtual void SaveQuestGlobalRewardProgress(int progress, ResponseCallback callback) = 0;
  virtual void SaveMissionProgress(const std::string& id, const NetworkRequestData& data,
                                   ResponseCallback callback) = 0;
  virtual void SaveCardsProgress(const NetworkRequestData& data, ResponseCallback callback) = 0;

  // The daily bonus.
  virtual void GetAvailableDailyRewards(ResponseCallback callback) = 0;
  virtual void TakenFlowersReward(int flowersTaken, int minutesToFillOneFlower,
                                  ResponseCallback callback) = 0;
  virtual void TakeDailyReward(const std::string& reward, ResponseCallback callback) = 0;

  // Friends and leaderboards.
  virtual void GetGameFriends(FriendsCallback callback) = 0;
  virtual void SubmitToDailyLeaderboard(int score, int avatar, int frame, const std::string& customAvatarURL,
                                        ResponseCallback callback) = 0;
  virtual void GetTodayLeaderboard(ResponseCallback callback) = 0;
  virtual void GetSocialLeaderboardData(const std::string& code, LeaderboardCallback callback) = 0;

  // The inbox and push messages.
  virtual void GetMessages(ResponseCallback callback) = 0;
  virtual void ReadMessage(const std::string& id, ResponseCallback callback) = 0;
  virtual void ClaimMessage(const std::string& id, ResponseCallback callback) = 0;
  virtual void ReadAndClaimAllMessages(const std::vector<std::string>& ids, ResponseCallback callback) = 0;
  virtual void RegisterPushNotification(const std::string& token, ResponseCallback callback) = 0;

  // Limited-time events.
  virtual void GetEventData(const std::string& id, ResponseCallback callback) = 0;
  virtual void SaveEventData(const std::string& id, const NetworkRequestData& data,
                             ResponseCallback callback) = 0;
  virtual void RemoveEventData(const std::string& id, ResponseCallback callback) = 0;
  virtual void GetDownloadable(const std::string& code, DownloadableCallback callback) = 0;

  // Calls by name.
  /// Runs any server function.
  virtual void ExecuteScript(const std::string& functionName, const NetworkData& parameters,
                             ResponseCallback callback) = 0;
  /// Records a player event called `functionName`.
  virtual void WriteServerData(const std::string& functionName, const NetworkData& datas,
                               ResponseCallback callback) = 0;
  virtual void ExceptionHandler(const std::string& source, ResponseCallback callback) = 0;
};

/// The base of both backend clients.
class Network : public engine::Component, public INetwork {
 protected:
  virtual void OnMessageReceived(const MessageEventArgs& args) { Listener.Raise(args); }
  virtual void OnAuthenticated(const std::string& id, AuthenticationType type) {
    Authenticated.Raise(id, type);
  }
};

}  // namespace Networking
