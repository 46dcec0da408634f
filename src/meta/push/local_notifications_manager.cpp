/*
 * Plans four notices with the platform when the game goes away and settles them when it returns.
 * Start loads the notice numbers that an earlier run left in the prefs, login reads the returning
 * player's settings, and the first showing of the lobby registers the channels and settles the old
 * notices. After that a pause schedules and a resume settles, as long as the player has
 * notifications on. The four identifiers, mirrored in the prefs, link these steps; 0 means that
 * nothing is outstanding.
 */
#include "meta/push/local_notifications_manager.h"

#include "meta/missions/missions_manager.h"

#include "backend/online_game_settings.h"
#include "bingo/powerups/powerup_storage.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu.h"
#include "engine/system/application.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/services.h"
#include "engine/system/time.h"
#include "meta/daily/daily_rewards.h"
#include "platform/notifications/local_notifications.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "player/wallet/currency_manager.h"
#include "shell/dialogs/dialogue_popups.h"
#include "shell/localization/localization_manager.h"

namespace {

// Each key holds the number of the last notice of its kind, so that a later run can still find it.
// Renaming one would strand a notice stored under the old name.
constexpr const char* kAbsenceKey = "ABSENCE_NOTIFICATION_ID";
constexpr const char* kFlowersKey = "DAILYFLOWERS_NOTIFICATION_ID";
constexpr const char* kDailyRewardsKey = "DAILYREWARDS_NOTIFICATION_ID";
constexpr const char* kMissionKey = "MISSION_NOTIFICATION_ID";
constexpr float kFlightAfter = 0.2F;

const Source kRewardSource{
    .reason = Reason::ReturningPlayerReward, .place = Place::reward, .item = Item::ReturningPlayerReward};

std::string FlowersText(int flowers) {
  std::string text = Translate("Claim your {0} flowers now !");
  // Only the first mark is replaced, and a translation without one is shown as it stands. The
  // key's own wording with 12 flowers gives "Claim your 12 flowers now !".
  if (const auto mark = text.find("{0}"); mark != std::string::npos)
    text.replace(mark, 3, std::to_string(flowers));
  return text;
}

platform::LocalNotifications& Notices() { return engine::Services::Get<platform::LocalNotifications>(); }

// Registration and scheduling both take the channel's id from here, so the two cannot drift apart.
const char* ChannelName(LocalNotificationsManager::ChannelIDs channel) {
  using enum LocalNotificationsManager::ChannelIDs;
  switch (channel) {
    case returningPlayerChannel:
      return "returningPlayerChannel";
    case dailyFlowersChannel:
      return "dailyFlowersChannel";
    case missionChannel:
      return "missionChannel";
    case dailyRewardsChannel:
      return "dailyRewardsChannel";
  }
  // Reached only by a value outside the enum.
  return "";
}

}  // namespace

// A pref that was never written counts as on; a stored value other than 1 counts as off.
bool LocalNotificationsManager::isNotificationSettingsEnabled() {
  return engine::Prefs::GetInt(PlayerPrefsKeys::SettingsNotificationsOn, 1) == 1;
}

void LocalNotificationsManager::Start() {
  initialized = false;
  ReturningPlayerNotification = {};
  // A missing pref gives 0, which CheckNotificationStatus and CancelIfScheduled both skip.
  returningPlayerIdentifier = engine::Prefs::GetInt(kAbsenceKey, 0);
  dailyFlowersIdentifier = engine::Prefs::GetInt(kFlowersKey, 0);
  dailyRewardsIdentifier = engine::Prefs::GetInt(kDailyRewardsKey, 0);
  missionEndIdentifier = engine::Prefs::GetInt(kMissionKey, 0);
  LobbyMenu->OnShow.Subscribe(this, &LocalNotificationsManager::OnLobbyShown);
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, &LocalNotificationsManager::OnPlayerLogin);
  engine::Application::OnPause.Subscribe(this, [this](bool pausing) {
    // A repeated report of the same state is dropped, so each change runs its handler once. The
    // quit handler below also relies on `paused` being right.
    if (pausing == paused) return;
    paused = pausing;
    if (pausing) {
      OnAppPaused();
    } else {
      OnAppResumed();
    }
  });
  // Closing the window is the desktop's way of going away for good.
  engine::Application::OnQuit.Subscribe(this, [this] {
    // A game that quits while paused has already scheduled its notices. Doing it again would count
    // the absence from a later moment.
    if (!paused) OnAppPaused();
  });
}

void LocalNotificationsManager::OnPlayerLogin(const Networking::IAccountDetailsData& /*details*/,
                                              bool explicitLinking) {
  // Linking an account by hand keeps whatever settings were read before.
  if (explicitLinking) return;
  std::string problem;
  // ReturningPlayerReward pays the amounts read here, so this has to happen before the lobby
  // settles an old notice; until then they are all 0.
  ReturningPlayerNotification = ReadReturningPlayer(OnlineGameSettings::Document(), problem);
  // A complete entry that merely switches the notice off leaves `problem` empty and is not logged.
  if (!problem.empty()) engine::Log::Info("The returning player's notice stays off: " + problem + ".");
}

void LocalNotificationsManager::OnLobbyShown() {
  // The exchange returns the old value, so only the first showing gets past this line. It also
  // opens the gate for OnAppPaused and OnAppResumed.
  if (std::exchange(initialized, true)) return;
  CreateNotificationChannel(ChannelIDs::returningPlayerChannel, "Logged Off Notification Channel");
  CreateNotificationChannel(ChannelIDs::dailyFlowersChannel, "Daily Flowers Notification Channel");
  CreateNotificationChannel(ChannelIDs::dailyRewardsChannel, "Daily Rewards Notification Channel");
  CreateNotificationChannel(ChannelIDs::missionChannel, "Mission Notification Channel");
  // Only this notice has something to pay; the other three pass a null action and are just
  // forgotten. The player's setting is not asked here, so notices from an earlier run are settled
  // even if it has since been turned off.
  CheckNotificationStatus(returningPlayerIdentifier, kAbsenceKey,
                          &LocalNotificationsManager::ReturningPlayerReward);
  CheckNotificationStatus(missionEndIdentifier, kMissionKey, nullptr);
  CheckNotificationStatus(dailyFlowersIdentifier, kFlowersKey, nullptr);
  CheckNotificationStatus(dailyRewardsIdentifier, kDailyRewardsKey, nullptr);
}

// Each block cancels the earlier notice of its kind before it schedules a new one, because
// SendNotification overwrites the identifier and the old notice could then no longer be found.
void LocalNotificationsManager::OnAppPaused() {
  if (!isNotificationSettingsEnabled() || !initialized) return;
  // The fire times below are Unix seconds, and all are judged against this one reading of the
  // clock.
  const double now = engine::Time::UnixSeconds();
  const auto& notice = ReturningPlayerNotification;
  if (notice.enabled) {
    CancelIfScheduled(returningPlayerIdentifier);
    SendNotification(notice.title, notice.bodyText, now + notice.AbsenceSeconds(),
                     ChannelIDs::returningPlayerChannel, returningPlayerIdentifier, kAbsenceKey, "");
  }

  const DailyRewards& daily = *DailyRewards::Instance;
  // This is a point in time, not a duration, so it is compared with `now` as it is. A refill that
  // is already due gets no notice.
  const double full = daily.GetTimeToFullyChargeFlowers();
  CancelIfScheduled(dailyFlowersIdentifier);
  if (full > now) {
    SendNotification(Translate("Daily Flowers Fully charged"), FlowersText(daily.GetTotalFlowersCount()),
                     full, ChannelIDs::dailyFlowersChannel, dailyFlowersIdentifier, kFlowersKey,
                     "flower_large_icon");
  }

  // Here the call gives a duration, so it is added to `now` first. With 3600 seconds left the
  // notice fires in an hour; with 0 left the sum equals `now` and nothing is scheduled.
  const double rewards = now + daily.TimeUntilNextReward();
  CancelIfScheduled(dailyRewardsIdentifier);
  if (rewards > now) {
    SendNotification(Translate("Daily Rewards Available"),
                     Translate("Login to claim your daily rewards, free spin, daily coins and more !"),
                     rewards, ChannelIDs::dailyRewardsChannel, dailyRewardsIdentifier, kDailyRewardsKey, "");
  }

  // A day before the mission's end; now, which is never scheduled, when no mission runs or that moment
  // passed.
  const double missionEnd = MissionsManager::Instance->GetTimeOneDayBeforeMissionEnds();
  CancelIfScheduled(missionEndIdentifier);
  if (missionEnd > now) {
    SendNotification(Translate("Mission ends in 24 hours !"),
                     Translate("Play and finish it to get awesome rewards !"), missionEnd,
                     ChannelIDs::missionChannel, missionEndIdentifier, kMissionKey, "");
  }
}

// The counterpart of OnAppPaused, behind the same guard. The absence notice may pay its reward
// here as well as in the lobby, when the game was only paused and not closed.
void LocalNotificationsManager::OnAppResumed() {
  if (!isNotificationSettingsEnabled() || !initialized) return;
  CheckNotificationStatus(returningPlayerIdentifier, kAbsenceKey,
                          &LocalNotificationsManager::ReturningPlayerReward);
  CheckNotificationStatus(dailyFlowersIdentifier, kFlowersKey, nullptr);
  CheckNotificationStatus(missionEndIdentifier, kMissionKey, nullptr);
  CheckNotificationStatus(dailyRewardsIdentifier, kDailyRewardsKey, nullptr);
}

void LocalNotificationsManager::CreateNotificationChannel(ChannelIDs channelID,
                                                          const std::string& description) {
  // One string serves as both id and name, so only the description tells the channels apart in
  // words.
  Notices().RegisterChannel({.id = ChannelName(channelID),
                             .name = ChannelName(channelID),
                             .description = description,
                             .importance = 3});
}

// `identifier` and `key` must belong to the same kind of notice: the first is the member that this
// run uses, the second the place of the copy that outlives it.
void LocalNotificationsManager::SendNotification(const std::string& title, const std::string& text,
                                                 double time, ChannelIDs channelID, int& identifier,
                                                 const char* key, const std::string& largeIcon) {
  identifier = Notices().Schedule({.title = title,
                                   .text = text,
                                   .largeIcon = largeIcon,
                                   .channel = ChannelName(channelID),
                                   .fireTime = time});
  // Stored right away, since the game may be closed while it is paused and the next run needs the
  // number.
  engine::Prefs::SetInt(key, identifier);
}

// Leaves the member and its pref as they are. SendNotification replaces both, or the next
// CheckNotificationStatus clears them.
void LocalNotificationsManager::CancelIfScheduled(int identifier) {
  if (identifier > 0 && Notices().StatusOf(identifier) == platform::LocalNotifications::Status::Scheduled)
    Notices().Cancel(identifier);
}

void LocalNotificationsManager::CheckNotificationStatus(
    int& identifier, const char* key, void (LocalNotificationsManager::*onDeliverAction)()) {
  if (identifier <= 0) return;
  using Status = platform::LocalNotifications::Status;
  platform::LocalNotifications& notices = Notices();
  // `identifier` is set to 0 before the last call that needs the number, hence the copy.
  const int id = identifier;
  switch (notices.StatusOf(id)) {
    case Status::Scheduled:
    // A notice whose fate is unknown is dropped like a waiting one, and its action does not run.
    case Status::Unknown:
      notices.Cancel(id);
      notices.Remove(id);
      break;
    case Status::Delivered:
      // Forgotten before it pays, so that nothing can pay it twice.
      identifier = 0;
      engine::Prefs::SetInt(key, 0);
      if (onDeliverAction) (this->*onDeliverAction)();
      notices.Remove(id);
      return;
    case Status::Unavailable:
      // The number is kept, so that a later check can ask again.
      return;
  }
  identifier = 0;
  engine::Prefs::SetInt(key, 0);
}

void LocalNotificationsManager::ReturningPlayerReward() {
  const auto& reward = ReturningPlayerNotification;
  // The settings' amounts are not checked for sign when they are read. A value of -5 becomes 0
  // here, and is then neither credited nor named in the text.
  const int flowers = std::max(reward.flowers, 0);
  const int coins = std::max(reward.coins, 0);
  const int powerups = std::max(reward.powerups, 0);
  CurrencyManager& wallet = *CurrencyManager::Instance;
  // The reward is credited before the popup opens, so it does not wait for the player's answer.
  if (flowers > 0) wallet.AddFlowers(flowers, kRewardSource, /*hidden=*/true);
  if (coins > 0) wallet.AddCoins(coins, kRewardSource, /*hidden=*/true);
  if (powerups > 0)
    PowerupStorage::Instance->AddRandomPowerups({.common = powerups}, kRewardSource, /*hidden=*/true);
  // The spaces are added around the translated words, so the translations need none of their own.
  const std::string text = ReturningPlayerText(flowers, coins, powerups,
                                               {.received = Translate("You have received") + " ",
                                                .flowers = " " + Translate("Flowers"),
                                                .coins = " " + Translate("Coins"),
                                                .powerups = " " + Translate("Powerups")});
  // With nothing paid there is nothing to announce, and no popup opens.
  if (text.empty()) return;
  // The callback keeps copies of the three amounts, because the locals are gone by the time the
  // player answers.
  DialoguePopups::Instance->OpenOKPopup(reward.rewardTitle, Phrase(text, ""),
                                        {this, [flowers, coins, powerups] {
                                           CurrencyManager& purse = *CurrencyManager::Instance;
                                           if (flowers > 0)
                                             purse.FlyIn(CurrencyType::Flowers, flowers,
                                                         {nullptr, kFlightAfter});
                                           if (coins > 0)
                                             purse.FlyIn(CurrencyType::Coins, coins, {nullptr, kFlightAfter});
                                           if (powerups > 0)
                                             PowerupStorage::Instance->AddRandomPowerupsWithAnimation(
                                                 {.common = 10}, {nullptr, kFlightAfter}, {}, /*fake=*/true);
                                         }});
}

namespace {
const engine::Registration<LocalNotificationsManager> kRegistration("LocalNotificationsManager");
}  // namespace
