/*
 * Holds one table of preference keys and, at its end, the functions that build the per-room ones.
 * Most constants are whole keys; some are pieces that become a key only when joined, and the notes
 * on those groups give the pattern. The text on the right is what identifies a stored value: a
 * constant can be renamed freely, but with a changed text the game no longer finds what is already
 * on a device. Two constants with the same text would share one value, so a new entry needs a text
 * not used here yet.
 */
#pragma once

#include <string>

/// The names under which the game keeps its values in the local preferences.
namespace PlayerPrefsKeys {

// Backend access.
inline constexpr const char* PLAYER_PREF_PLAYFAB_AUTH_KEY = "PlayFab.Authentication";

// Wallet.
inline constexpr const char* Coins = "COINS";
inline constexpr const char* Flowers = "FLOWERS";

// Login.
inline constexpr const char* LoginsCount = "LOGINS_COUNT";
// A separate key from LOGINS_COUNT, despite the similar name: a count written under one is not
// seen under the other.
inline constexpr const char* PlayerLoginCount = "PLAYERLOGINCOUNT";
inline constexpr const char* AgreedOnPrivacyPolicy = "PLAYER_AGREED_ON_PRIVACY_POLICY";
inline constexpr const char* AppleTokenString = "APPLE_TOKEN_STRING";
inline constexpr const char* AppleUserIDString = "APPLE_USERID_STRING";

// Profile and level.
inline constexpr const char* PlayerName = "PLAYER_NAME";
inline constexpr const char* PlayerLevel = "PLAYER_LEVEL";
inline constexpr const char* PlayerXP = "PLAYER_XP";
inline constexpr const char* FBLastShareTime = "FB_LAST_SHARE_TIME";

// Lifetime totals.
inline constexpr const char* PlayerTotalRoundsPlayed = "PLAYER_TOTAL_ROUNDS_PLAYED";
inline constexpr const char* PlayerTotalCards = "PLAYER_TOTAL_CARDS";
inline constexpr const char* PlayerTotalBingos = "PLAYER_TOTAL_BINGOS";
// The mixed case belongs to the key, so it must not be brought into line with the capitals of its
// neighbours.
inline constexpr const char* PlayerTotalHOGObjects = "PLAYER_TOTAL_HOGObjects";
inline constexpr const char* PlayerTotalCoinsSpent = "PLAYER_TOTAL_COINS_SPENT";
inline constexpr const char* PlayerTotalFlowersSpent = "PLAYER_TOTAL_FLOWERS_SPENT";
inline constexpr const char* PlayerTotalCoinsReceived = "PLAYER_TOTAL_COINS_RECEIVED";
inline constexpr const char* PlayerTotalFlowersReceived = "PLAYER_TOTAL_FLOWERS_RECEIVED";
inline constexpr const char* PlayerTotalPowerupsUsed = "PLAYER_TOTAL_POWERUPS_USED";
inline constexpr const char* PlayerTotalMissionsCompleted = "PLAYER_TOTAL_MISSIONS_COMPLETED";

// Cosmetics.
inline constexpr const char* CurSelectedDauberIndex = "CUR_SELECTED_DAUBER_INDEX";
// Each kind of cosmetic has two keys, one for the selected index and one for the unlocked list.
// PlayerManager reads both in one call per kind, so a new kind needs both.
inline constexpr const char* UnlockedDaubers = "UNLOCKED_DAUBERS";
inline constexpr const char* CurSelectedAvatarIndex = "CUR_SELECTED_AVATAR_INDEX";
inline constexpr const char* UnlockedAvatars = "UNLOCKED_AVATARS";
inline constexpr const char* CurSelectedFrameIndex = "CUR_SELECTED_FRAME_INDEX";
inline constexpr const char* UnlockedFrames = "UNLOCKED_FRAMES";

// Hidden objects: the pieces of the per-room keys.
inline constexpr const char* RoomPrefix = "ROOM_";
// The room suffixes bring their own leading underscore, because InRoom puts nothing between the
// room number and the suffix. Without it, room 2 would give "ROOM_2HOG_COLLECTED_OBJECTS".
inline constexpr const char* HOGCollectedObjects = "_HOG_COLLECTED_OBJECTS";
inline constexpr const char* HOGCollectedStars = "_HOG_COLLECTED_STARS";
inline constexpr const char* HOGCompletedPages = "_HOG_COMPLETED_PAGES";
inline constexpr const char* HOGCurPageCollectedObjects = "_HOG_CURRENT_PAGE_COLLECTED_OBJECTS";
inline constexpr const char* HOGRemainingHints = "_HOG_REMAINING_HINTS";
/// The account whose progress in the room the backend has yet to confirm.
inline constexpr const char* HOGUnsaved = "_HOG_UNSAVED";
/// The index of a completed room, until its reward is claimed.
inline constexpr const char* HOGUnclaimedRoom = "HOG_UNCLAIMED_ROOM";

// Power-ups: joined as POWERUP_<id>_COUNT.
inline constexpr const char* Powerup = "POWERUP";
// Unlike the room suffixes, neither piece carries an underscore, so the code that joins them has
// to add both, before and after the id.
inline constexpr const char* PowerupCountPostfix = "COUNT";

// Hint and auto-daub timers: joined as <helper key>_END_TIME.
inline constexpr const char* HintHelperKey = "HINT_HELPER";
// Both helpers share one postfix, which gives HINT_HELPER_END_TIME and AUTO_DAUB_HELPER_END_TIME.
// The two timers stay apart only through this first piece.
inline constexpr const char* AutoDaubHelperKey = "AUTO_DAUB_HELPER";
inline constexpr const char* HelperEndTimePostfix = "END_TIME";

// Card selection, the round, the lobby and the tutorial.
inline constexpr const char* FreeAutoDaubs = "FREE_AUTO_DAUBS";
inline constexpr const char* PlayerCardsCount = "PLAYER_CARDS_COUNT_PREFS";
inline constexpr const char* BetLevelUpgradeHint = "betLevelUpgradeHint";
inline constexpr const char* PlayerCardsNavigator = "PLAYER_CARDS_NAVIGATOR_PREF";
inline constexpr const char* bingoWINRate = "BINGO_GAME_WIN_RATE";
// The text of the key above is the beginning of this one. Lookups by the full key keep them apart,
// but a search by prefix would find both.
inline constexpr const char* bingoWINRateLimitCount = "BINGO_GAME_WIN_RATE_LIMIT_COUNT";
inline constexpr const char* WatchedLobbyVideos = "WATCHED_LOBBY_VIDEOS";
inline constexpr const char* LastWatchedLobbyVideosDate = "LAST_WATCHED_LOBBY_VIDEOS_DATE";
inline constexpr const char* TutorialStep = "TUTORIAL_STEP";
inline constexpr const char* HOGTutorial = "HOG_TUTORIAL";
inline constexpr const char* ReturnToMainMenuTutorial = "RETURN_TO_MAIN_MENU_TUTORIAL";

// Settings and start-up.
inline constexpr const char* SettingsMusicOn = "SETTINGS_MUSIC_ON";
inline constexpr const char* SettingsSFXOn = "SETTINGS_SFX_ON";
inline constexpr const char* SettingsAnnouncer = "SETTINGS_ANNOUNCER";
inline constexpr const char* SettingsAnnouncerSpeed = "SETTINGS_ANNOUNCER_SPEED";
inline constexpr const char* SettingsNotificationsOn = "SETTINGS_NOTIFICATION_ON";
inline constexpr const char* SelectedLanguage = "SELECTED_LANGUAGE";
// Constant and key differ here in more than case: the key ends in "_PUP_Showed". Search for the
// text, not the constant, when looking for the value on a device.
inline constexpr const char* ChangedCallerSpeed = "changedCallerSpeed_PUP_Showed";
inline constexpr const char* AnalyticsConsent = "ANALYTICS_CONSENT";
inline constexpr const char* AdsConsent = "ADS_CONSENT";
inline constexpr const char* ConsentAgreed = "CONSENT_AGREED";
inline constexpr const char* SkippedUpdateDate = "SKIPPED_UPDATE_DATE";

// Daily bonus, missions, the album and notifications.
inline constexpr const char* ReturningPlayerNotificationID = "ABSENCE_NOTIFICATION_ID";
inline constexpr const char* DailyFlowersNotificationID = "DAILYFLOWERS_NOTIFICATION_ID";
inline constexpr const char* DailyRewardsNotificationID = "DAILYREWARDS_NOTIFICATION_ID";
inline constexpr const char* MissionNotificationID = "MISSION_NOTIFICATION_ID";
inline constexpr const char* NativeNotifShown = "NATIVENOTIF_SHOWN";
inline constexpr const char* FirebaseTokenString = "FIREBASE_TOKEN_STRING";
inline constexpr const char* LastReceivedMission = "LAST_RECEIVED_MISSION";
inline constexpr const char* MissionStartDate = "MISSION_START_DATE";
// The spelling is the same in the constant and in the stored key. Correcting the text would make
// the game look under a new key and miss the old value.
inline constexpr const char* DuplicateRewardAvaliable = "DUPLICATE_REWARD_AVALIABLE";
inline constexpr const char* FirstTimeOpeningCollectibles = "FIRST_TIME_OPENING_COLLECTIBLES";
inline constexpr const char* LastRewardPopupDate = "rewardPopUpDate";
// The short names SkipCount and ClaimCount say little at the place of use; their keys tie them to
// the reward popup, together with rewardPopUpDate.
inline constexpr const char* SkipCount = "rewardPopUpSkipCount";
inline constexpr const char* ClaimCount = "rewardPopUpClaimCount";
inline constexpr const char* LocalEpochDay = "LOCALEPOCH_DAY";

// Store.
inline constexpr const char* EndTimeofDay = "SHOP_BOOSTER_END_OF_DAY";
// Shares the SHOP_BOOSTER prefix with the end of day above, whose constant does not mention the
// booster.
inline constexpr const char* ShopBoosterOpened = "SHOP_BOOSTER_OPENED";
inline constexpr const char* ShopBoosterWelcomePUP = "SHOP_BOOSTER_WELCOME_PUP";
inline constexpr const char* offerPopupShown = "OFFER_POPUP_SHOWN";

// Limited-time events.
inline constexpr const char* eventPopupShown = "EVENT_POPUP_SHOWN";
inline constexpr const char* ClickerGameProgressBar = "CLICKERGAME_PROGRESSBAR";
inline constexpr const char* ClickerGameEventID = "CLICKERGAME_EVENTID";
inline constexpr const char* ClickerGameFirstPlayTime = "CLICKERGAME_FIRSTPLAY_TIME";
inline constexpr const char* CocktailGameFirstPlayTime = "COCKTAILGAME_FIRSTPLAY_TIME";

/// The key of one room's value, such as "ROOM_2_HOG_COLLECTED_STARS".
inline std::string InRoom(int roomIndex, const char* suffix) {
  // The number goes through std::to_string first, so that the sum is made of strings; adding an
  // int to the prefix would move the pointer instead. The index is not checked: -1 gives "ROOM_-1"
  // and the suffix, a key like any other.
  return RoomPrefix + std::to_string(roomIndex) + suffix;
}
// These wrappers keep the suffixes in one place, so that readers and writers of a room's value
// agree on its key. Room 2 gives "ROOM_2_HOG_COLLECTED_OBJECTS" here.
inline std::string GetHOGCollectedObjectsInRoom(int roomIndex) {
  return InRoom(roomIndex, HOGCollectedObjects);
}
inline std::string GetHOGCollectedStarsInRoom(int roomIndex) { return InRoom(roomIndex, HOGCollectedStars); }
inline std::string GetHOGCompletedPagesInRoom(int roomIndex) { return InRoom(roomIndex, HOGCompletedPages); }
inline std::string GetHOGCurPageCollectedObjectsInRoom(int roomIndex) {
  return InRoom(roomIndex, HOGCurPageCollectedObjects);
}
inline std::string GetHOGRemainingHintsInRoom(int roomIndex) { return InRoom(roomIndex, HOGRemainingHints); }
// The key names the room but not the account, which is the stored value. Each room therefore has
// one such entry, and marking it for another account replaces the first.
inline std::string GetHOGUnsavedRoom(int roomIndex) { return InRoom(roomIndex, HOGUnsaved); }

}  // namespace PlayerPrefsKeys
