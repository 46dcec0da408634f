#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/results.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "player/player_events.h"
#include "player/totals/player_tracked_data.h"

class AccountProfile;
class AttributionSource;
class HiddenObjectSaves;
class LoginSequence;
class PlayerCosmetics;
class PlayerLevel;
class PlayerTotals;

/// The signed-in player: the one door to the login, the profile, the level, the lifetime totals and the
/// cosmetics. Each of those is the work of a collaborator in a folder beside this file.
class PlayerManager final : public engine::Component {
 public:
  using PlayerTrackedData = ::PlayerTrackedData;
  using Picture = engine::Picture;

  static inline Ref<PlayerManager> Instance;

  /// Ends every successful login: the account's details, and whether it was a link made from inside the game.
  engine::Event<const Networking::IAccountDetailsData&, bool> OnPlayerLogin;
  /// Carries the new level.
  IntEvent OnLevelUp;
  /// Carries the experience added, and true.
  IntBoolEvent OnXPAdded;
  /// Follows every answer to a name change, successful or not.
  engine::Event<> OnNicknameChanged;

  PlayerManager();
  ~PlayerManager() override;

  // Logging in.
  /// Starts a login, or with `explicitLinking` a link, and returns at once. `onFailure` gets an error code; a
  /// failed login is not retried. A link that ends in another account starts the game afresh instead of
  /// answering.
  void Authenticate(Networking::AuthenticationType authenticationType, bool explicitLinking, bool forceSwitch,
                    bool retryIfFailed, engine::Callback<const std::string&> onFailure,
                    engine::Callback<const Networking::IAccountDetailsData&> onSuccess,
                    bool skipGuestAuth = false, bool skipSpecificAuth = false);
  bool IsLoggedIn() const;
  bool IsAdmin() const;
  /// Signs out of the social network, and of nothing else.
  void FBLogout();

  // The account.
  /// Replaces the profile and its local keys with what the backend holds.
  void ExtractPlayerData(const Networking::IAccountDetailsData& accountDetails, bool isNewPlayer);
  const std::string& PlayerName() const;
  const std::string& UserID() const;
  /// Milliseconds since 1970 as decimal text, or empty.
  const std::string& CreationDate() const;
  const std::string& GetLoginDate() const;
  /// With `localOnly` the backend is not told and `callback` is not called.
  void ChangePlayerName(const std::string& newName, bool localOnly,
                        engine::Callback<const Networking::INetworkResponse&> callback = {});
  /// Stores one text in the account's settings on the backend.
  void SavePlayerSettings(const std::string& key, const std::string& id);
  /// Sends a room's hidden-object progress, as its local keys hold it, to the backend: at once, or after the
  /// save of a room that is on its way.
  void SaveHOGProgressToGameSparks(int curRoomIndex);
  /// Forgets the hidden-object saves that wait for their turn.
  void DropWaitingHOGSaves();
  /// Fills the quest lists from the backend.
  void GetQuests();
  /// Gives analytics today's date as the player's cohort.
  void SetFirstOpenUserProperties();
  /// Tells the hosted backend the language of this device.
  void SetProfileLanguage();

  // Level and experience.
  int Level() const;
  /// The experience earned within the level.
  int XP() const;
  /// The experience that finishes the level last asked about; 0 until the backend has said.
  int LevelMaxXP() const;
  /// Finishes one level at most, pays its rewards and tells whether it did. A `fake` addition carries no
  /// surplus over.
  bool AddXP(int xp, bool fake = false);
  void GetCurrentLevelMaxXPAndRewards();
  /// Shows the level and the experience on the header's badge.
  void UpdateLevelSlot(bool immediate = true);
  /// For developers: jumps to level 100, without rewards.
  void GetMaxLevel();

  // Lifetime totals.
  PlayerTrackedData GetTrackedData() const;
  void RecordRoundPlayed();
  void RecordCardsUsage(int cards);
  void RecordBingoCollection(int bingos);
  void RecordHOGObjectCollection(int hogObjects);
  void RecordCoinsSpent(int coins);
  void RecordFlowersSpent(int flowers);
  void RecordCoinsReceived(int coins);
  void RecordFlowersReceived(int flowers);
  void RecordPowerupUsed();
  void RecordMissionCompleted();

  // Cosmetics, by their index in the shop. An index outside a list stands for its first item.
  int GetCurSelectedAvatarIndex() const;
  int GetCurSelectedDauberIndex() const;
  int GetCurSelectedFrameIndex() const;
  void SetCurSelectedAvatar(int avatarIndex);
  void SetCurSelectedDauberIndex(int dauberIndex);
  void SetCurSelectedFrameIndex(int frameIndex);
  const std::vector<int>& GetUnlockedAvatars() const;
  const std::vector<int>& GetUnlockedDaubers() const;
  const std::vector<int>& GetUnlockedFrames() const;
  void AddUnlockedAvatar(int aIndex);
  void AddUnlockedDauber(int dIndex);
  void AddUnlockedFrame(int fIndex);
  /// Read a kind's selection and unlocked list from its local keys.
  void LoadAvatars();
  void LoadDaubers();
  void LoadFrames();
  /// Hand a kind's stored unlocked list and selection to its uploader, which sends the newest within seconds.
  void SaveAvatarsToPlayFab();
  void SaveDaubersToGameSparks();
  void SaveFrames();

  /// The player's photo while avatar 0 is selected and there is one.
  Picture GetCurSelectedAvatar() const;
  Picture GetCurSelectedFrame() const;
  /// The selected dauber's special mark, its plain mark, and its mark on a winning line.
  Picture GetCurSelectedDauber() const;
  Picture GetCurSelectedFlatDauber() const;
  Picture GetCurSelectedWinningDauber() const;
  std::vector<Picture> GetAllAvatars() const;
  Picture GetAvatar(int avatarIndex) const;
  Picture GetFrame(int frameIndex) const;
  int GetRandomAvatarIndex() const;
  int GetRandomFrameIndex() const;
  Picture GetRandomAvatar() const { return GetAvatar(GetRandomAvatarIndex()); }
  Picture GetRandomFrame() const { return GetFrame(GetRandomFrameIndex()); }

  /// The downloaded photo, or no picture.
  Picture GetCustomAvatar() const;
  /// The photo's address; "-" or empty when there is none.
  const std::string& GetCustomAvatarURL() const;
  void SetCurSelectedAvatarURL(const std::string& avatarURL);
  /// Fetches a portrait over http or https, and ends after calling one of the callbacks.
  static Sequence DownloadImage(std::string url, engine::Callback<> onError,
                                engine::Callback<Picture> onSuccess);

  // The collaborators, for the rest of this folder.
  AccountProfile& Profile() const { return *profile; }
  PlayerCosmetics& Cosmetics() const { return *cosmetics; }

 private:
  void Awake() override;
  void Start() override;

  Field<LoginSequence> login;
  Field<PlayerLevel> level;
  std::unique_ptr<AccountProfile> profile;
  std::unique_ptr<PlayerCosmetics> cosmetics;
  std::unique_ptr<AttributionSource> attribution;
  std::unique_ptr<PlayerTotals> totals;
  std::unique_ptr<HiddenObjectSaves> hiddenObjects;
};
