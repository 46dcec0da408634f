/*
 * Gives the rest of the game one access point to the player, and passes nearly all work on to
 * parts for login, level, profile, cosmetics, totals and hidden objects. A login enters through
 * Authenticate, which starts a LoginRun; that run later returns through ExtractPlayerData, which
 * spreads the account document over the parts. The order there matters, since lists are loaded
 * after the import and selections are applied after the loading. The remaining methods mostly
 * forward one call, and some add a save or a filter.
 */
#include "player/player_manager.h"

#include "backend/network_manager.h"
#include "bingo/rooms/game_manager.h"
#include "engine/loading/registration.h"
#include "engine/system/log.h"
#include "engine/system/services.h"
#include "meta/quests/quests_manager.h"
#include "platform/social/social_network.h"
#include "player/account/account_profile.h"
#include "player/account/attribution_source.h"
#include "player/account/hidden_object_saves.h"
#include "player/answer_logs.h"
#include "player/cosmetics/photo_download.h"
#include "player/cosmetics/player_cosmetics.h"
#include "player/level/player_level.h"
#include "player/login/login_sequence.h"
#include "player/login/social_identity.h"
#include "player/profile/calendar.h"
#include "player/totals/player_totals.h"
#include "shell/analytics/analytics_manager.h"
#include "shell/analytics/analytics_tracker.h"

using namespace Networking;
using engine::Picture;

namespace {

const engine::Registration<PlayerManager> kRegistration("PlayerManager");

const char* NameOf(AuthenticationType type) {
  // Any type other than Guest and Facebook is reported as Apple, so a new type needs a line of its
  // own.
  if (type == AuthenticationType::Guest) return "Guest";
  return type == AuthenticationType::Facebook ? "Facebook" : "Apple";
}

}  // namespace

// login and level are bound by name as fields, while the other parts are created and owned here
// and live as long as the manager.
PlayerManager::PlayerManager()
    : login(this, "login"),
      level(this, "level"),
      profile(std::make_unique<AccountProfile>()),
      cosmetics(std::make_unique<PlayerCosmetics>()),
      attribution(std::make_unique<AttributionSource>()),
      totals(std::make_unique<PlayerTotals>()),
      hiddenObjects(std::make_unique<HiddenObjectSaves>()) {}

// Defaulted here because unique_ptr can destroy a part only where its type is complete, as the
// includes above make it.
PlayerManager::~PlayerManager() = default;

// Other classes reach the manager through Instance, so none may use it before this has run.
void PlayerManager::Awake() { Instance = this; }

void PlayerManager::Start() {
  attribution->Start();
  NetworkManager::Instance->Initialize();
  // When the network layer gives up its pending saves, the hidden object saves still waiting here
  // are dropped with them.
  NetworkManager::Instance->PendingSavesDropped.Subscribe(this, &PlayerManager::DropWaitingHOGSaves);
}

// Logging in.

void PlayerManager::Authenticate(AuthenticationType authenticationType, bool explicitLinking,
                                 bool forceSwitch, bool /*retryIfFailed*/,
                                 engine::Callback<const std::string&> onFailure,
                                 AccountDetailsCallback onSuccess, bool skipGuestAuth,
                                 bool skipSpecificAuth) {
  // Filled by position, so the order must match the fields of LoginRequest; swapping two of the
  // bools would still compile. The retryIfFailed argument goes unused.
  login->Begin({authenticationType, explicitLinking, forceSwitch, skipGuestAuth, skipSpecificAuth, onFailure,
                onSuccess});
}

bool PlayerManager::IsLoggedIn() const { return login->IsLoggedIn(); }
bool PlayerManager::IsAdmin() const { return login->IsAdmin(); }
// Signs out of the social network only; the flag behind IsLoggedIn is not touched here.
void PlayerManager::FBLogout() { engine::Services::Get<platform::SocialNetwork>().LogOut(); }

// The account.

void PlayerManager::ExtractPlayerData(const IAccountDetailsData& accountDetails, bool isNewPlayer) {
  const OptionalData& document = accountDetails.ScriptData;
  // The profile takes the optional document even when it is empty; the parts below need a real one
  // and keep their state without it.
  profile->Import(document);
  if (document) {
    level->Import(*document);
    hiddenObjects->Import(*document, static_cast<int>(GameManager::Instance->allRoomsProperties.size()),
                          NetworkManager::Instance->PlayerInfo().id);
    cosmetics->Import(*document);
    totals->Import(document->Child("trackedData"));
  }
  // The loading follows the cosmetics import and comes before the selections below, which read
  // their index from these lists.
  LoadAvatars();
  LoadDaubers();
  LoadFrames();
  GetCurrentLevelMaxXPAndRewards();
  UpdateLevelSlot();
  // Handing the current index back is not idle: it runs Select and then a save. Each import
  // therefore writes the avatars and frames again, but not the daubers, which are only loaded.
  SetCurSelectedAvatar(GetCurSelectedAvatarIndex());
  SetCurSelectedFrameIndex(GetCurSelectedFrameIndex());
  RecordSocialIdentity();
  // Reported for new players only, under the type held in AuthenticationSettings.
  if (isNewPlayer) AnalyticsTracker::Instance->UserLogin(NameOf(AuthenticationSettings::Type));
}

// These four return references into the profile, so a caller that needs the old value after a
// change must copy it.
const std::string& PlayerManager::PlayerName() const { return profile->PlayerName; }
const std::string& PlayerManager::UserID() const { return profile->userID; }
const std::string& PlayerManager::CreationDate() const { return profile->creationDate; }
const std::string& PlayerManager::GetLoginDate() const { return profile->loginDate; }

void PlayerManager::ChangePlayerName(const std::string& newName, bool localOnly, ResponseCallback callback) {
  // The local path never calls the callback. A sequence that waits for an answer must pass false
  // for localOnly, as LoginRun does.
  if (localOnly) {
    profile->KeepName(newName);
  } else {
    profile->ChangeName(newName, callback);
  }
}

void PlayerManager::SavePlayerSettings(const std::string& key, const std::string& id) {
  profile->SavePlayerSettings(key, id);
}

void PlayerManager::SaveHOGProgressToGameSparks(int curRoomIndex) {
  // Uses the same player id that ExtractPlayerData gives to the import, so saving and loading
  // refer to one player.
  hiddenObjects->Save(curRoomIndex, NetworkManager::Instance->PlayerInfo().id);
}

void PlayerManager::DropWaitingHOGSaves() { hiddenObjects->DropWaiting(); }

void PlayerManager::GetQuests() { QuestsManager::Instance->FetchQuests(); }

void PlayerManager::SetFirstOpenUserProperties() {
  engine::Log::Info("Setting first log properties");
  // Sends one analytics property for each pair that CohortProperties derives from the date.
  for (const auto& [name, value] : CohortProperties(LocalDate()))
    AnalyticsManager::SetPlayerProperty(name, value);
}

void PlayerManager::SetProfileLanguage() { profile->SendLanguage(); }

// Level and experience.

int PlayerManager::Level() const { return PlayerLevel::Level(); }
// Level and XP are static reads on PlayerLevel, whereas the calls below go through the level field
// and need it to be set.
int PlayerManager::XP() const { return PlayerLevel::XP(); }
int PlayerManager::LevelMaxXP() const { return level->LevelMaxXP(); }
bool PlayerManager::AddXP(int xp, bool fake) { return level->AddXP(xp, fake); }
void PlayerManager::GetCurrentLevelMaxXPAndRewards() { level->GetCurrentLevelMaxXPAndRewards(); }
// The argument has no effect; the slot is updated the same way for either value.
void PlayerManager::UpdateLevelSlot(bool /*immediate*/) { level->UpdateLevelSlot(); }
void PlayerManager::GetMaxLevel() { level->GetMaxLevel(); }

// Lifetime totals.

PlayerTrackedData PlayerManager::GetTrackedData() const { return totals->Totals(); }
// Record takes the total to raise and the amount. Rounds, power-ups and missions add 1 per call;
// cards, bingos, objects, coins and flowers add the number given.
void PlayerManager::RecordRoundPlayed() { totals->Record(&PlayerTrackedData::TotalRoundsPlayed, 1); }
void PlayerManager::RecordCardsUsage(int cards) { totals->Record(&PlayerTrackedData::TotalCards, cards); }
void PlayerManager::RecordBingoCollection(int bingos) {
  totals->Record(&PlayerTrackedData::TotalBingos, bingos);
}
void PlayerManager::RecordPowerupUsed() { totals->Record(&PlayerTrackedData::TotalPowerupsUsed, 1); }
void PlayerManager::RecordMissionCompleted() {
  totals->Record(&PlayerTrackedData::TotalMissionsCompleted, 1);
}

void PlayerManager::RecordHOGObjectCollection(int hogObjects) {
  totals->Record(&PlayerTrackedData::TotalHOGObjects, hogObjects);
}

void PlayerManager::RecordCoinsReceived(int coins) {
  totals->Record(&PlayerTrackedData::TotalCoinsReceived, coins);
}

void PlayerManager::RecordFlowersReceived(int flowers) {
  totals->Record(&PlayerTrackedData::TotalFlowersReceived, flowers);
}

void PlayerManager::RecordCoinsSpent(int coins) {
  // Zero and negative amounts are left out: 50 is recorded, 0 and -50 are not. The methods for
  // received amounts have no such filter.
  if (coins > 0) totals->Record(&PlayerTrackedData::TotalCoinsSpent, coins);
}

void PlayerManager::RecordFlowersSpent(int flowers) {
  // The same filter as for coins spent.
  if (flowers > 0) totals->Record(&PlayerTrackedData::TotalFlowersSpent, flowers);
}

// Cosmetics.

int PlayerManager::GetCurSelectedAvatarIndex() const { return cosmetics->avatars.Selected(); }
int PlayerManager::GetCurSelectedDauberIndex() const { return cosmetics->daubers.Selected(); }
int PlayerManager::GetCurSelectedFrameIndex() const { return cosmetics->frames.Selected(); }
void PlayerManager::SetCurSelectedAvatar(int avatarIndex) {
  // Selects first and saves second, so that the save covers the new choice; the dauber and frame
  // setters keep the same order.
  cosmetics->Select(CosmeticKind::Avatar, avatarIndex);
  SaveAvatarsToPlayFab();
}
void PlayerManager::SetCurSelectedDauberIndex(int dauberIndex) {
  cosmetics->Select(CosmeticKind::Dauber, dauberIndex);
  SaveDaubersToGameSparks();
}
void PlayerManager::SetCurSelectedFrameIndex(int frameIndex) {
  cosmetics->Select(CosmeticKind::Frame, frameIndex);
  SaveFrames();
}
const std::vector<int>& PlayerManager::GetUnlockedAvatars() const { return cosmetics->avatars.Unlocked(); }
const std::vector<int>& PlayerManager::GetUnlockedDaubers() const { return cosmetics->daubers.Unlocked(); }
const std::vector<int>& PlayerManager::GetUnlockedFrames() const { return cosmetics->frames.Unlocked(); }
// Unlocking calls no save here, unlike the setters above, which save with each selection.
void PlayerManager::AddUnlockedAvatar(int aIndex) { cosmetics->avatars.Unlock(aIndex); }
void PlayerManager::AddUnlockedDauber(int dIndex) { cosmetics->daubers.Unlock(dIndex); }
void PlayerManager::AddUnlockedFrame(int fIndex) { cosmetics->frames.Unlock(fIndex); }
void PlayerManager::LoadAvatars() { cosmetics->avatars.Load(); }
void PlayerManager::LoadDaubers() { cosmetics->daubers.Load(); }
void PlayerManager::LoadFrames() { cosmetics->frames.Load(); }
// The three saves work alike, each on its own list; the service names in the methods choose
// nothing here.
void PlayerManager::SaveAvatarsToPlayFab() { cosmetics->avatars.Save(); }
void PlayerManager::SaveDaubersToGameSparks() { cosmetics->daubers.Save(); }
void PlayerManager::SaveFrames() { cosmetics->frames.Save(); }

Picture PlayerManager::GetCurSelectedAvatar() const {
  // Asks the cosmetics as a whole for the player's own picture. GetAvatar asks the avatar list
  // alone, so the two may differ for the same index.
  return cosmetics->OwnPicture(CosmeticKind::Avatar, GetCurSelectedAvatarIndex());
}

Picture PlayerManager::GetCurSelectedDauber() const {
  // The suffix picks a variant of one dauber: "_special" here, none for the flat picture and
  // "_win" for the winning one, all at the same index.
  return cosmetics->daubers.PictureOf(GetCurSelectedDauberIndex(), "_special");
}

Picture PlayerManager::GetCurSelectedFlatDauber() const {
  return cosmetics->daubers.PictureOf(GetCurSelectedDauberIndex());
}

Picture PlayerManager::GetCurSelectedWinningDauber() const {
  return cosmetics->daubers.PictureOf(GetCurSelectedDauberIndex(), "_win");
}

std::vector<Picture> PlayerManager::GetAllAvatars() const {
  std::vector<Picture> allAvatars;
  // An empty picture is added too, so position and avatar index stay equal: with a count of 3 the
  // result holds avatars 0, 1 and 2.
  for (int index = 0; index < cosmetics->avatars.Count(); ++index) allAvatars.push_back(GetAvatar(index));
  return allAvatars;
}

Picture PlayerManager::GetCurSelectedFrame() const { return GetFrame(GetCurSelectedFrameIndex()); }
Picture PlayerManager::GetAvatar(int avatarIndex) const { return cosmetics->avatars.PictureOf(avatarIndex); }
Picture PlayerManager::GetFrame(int frameIndex) const { return cosmetics->frames.PictureOf(frameIndex); }
int PlayerManager::GetRandomAvatarIndex() const { return cosmetics->avatars.RandomIndex(); }
int PlayerManager::GetRandomFrameIndex() const { return cosmetics->frames.RandomIndex(); }
// A login's photo step puts the downloaded picture here.
Picture PlayerManager::GetCustomAvatar() const { return cosmetics->customAvatar; }
const std::string& PlayerManager::GetCustomAvatarURL() const { return cosmetics->customAvatarURL; }
void PlayerManager::SetCurSelectedAvatarURL(const std::string& avatarURL) {
  // Stores the address only; this neither downloads the picture nor selects the photo slot.
  cosmetics->SetPhotoAddress(avatarURL);
}

engine::Sequence PlayerManager::DownloadImage(std::string url, engine::Callback<> onError,
                                              engine::Callback<Picture> onSuccess) {
  // Hands back the download's own sequence for the caller to await. The address is taken by value
  // and moved on, so the caller's string need not outlive the call.
  return DownloadPhoto(std::move(url), onError, onSuccess);
}
