/*
 * Offers coins for watching a video, up to a daily number that the settings can change.
 * ReadSettings takes the terms, starts a new day if one is due and loads the count of watched
 * videos. Play shows the ad, and Pay, its reward callback, adds the coins and stores the new
 * count.
 */
#include "bingo/lobby/coins_video_button.h"

#include <fmt/core.h>
#include "backend/documents/document_date.h"
#include "backend/documents/network_data.h"
#include "bingo/lobby/lobby_rules.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/system/prefs.h"
#include "engine/system/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "player/player_prefs_keys.h"
#include "player/wallet/currency_manager.h"
#include "shell/analytics/game_analytics_manager.h"
#include "shell/dialogs/dialogue_popups.h"
#include "store/ads/admanager.h"

namespace {

using engine::Prefs;
using engine::Time;

const engine::Registration<CoinsVideoButton> kRegistration("CoinsVideoButton");

const Source kSource{.reason = Reason::CoinsLobbyVideo, .place = Place::reward, .item = Item::videoAd};
constexpr float kFlyInDelay = 0.25F;

}  // namespace

void CoinsVideoButton::ReadSettings(const Networking::NetworkData& settings) {
  const Networking::NetworkData terms = settings.Child("lobbyCoinsRewardedVideo");
  // A term absent from the settings keeps the value it had.
  videoCoinReward = terms.GetInt("videoCoinReward").value_or(videoCoinReward);
  maxVideosPerDay = terms.GetInt("videoMaxCountPerDay").value_or(maxVideosPerDay);
  // This may set the stored count to 0, so it has to come before the count is read.
  StartNewDayIfDue();
  watchedVideos = Prefs::GetInt(PlayerPrefsKeys::WatchedLobbyVideos);
  videoCoinRewardTXT->SetNumber(videoCoinReward);
  Refresh();
}

void CoinsVideoButton::StartNewDayIfDue() {
  const auto stored = Networking::ReadDate(Prefs::GetString(PlayerPrefsKeys::LastWatchedLobbyVideosDate));
  const std::time_t start =
      VideoDayStart(stored, static_cast<std::time_t>(Time::UnixSeconds()), Time::LocalOffsetSeconds());
  // Still the same video day, so the count stands.
  if (start == stored) return;
  Prefs::SetInt(PlayerPrefsKeys::WatchedLobbyVideos, 0);
  // Storing the start of the day, not the current time, lets the comparison above hold for the
  // rest of that day.
  Prefs::SetString(PlayerPrefsKeys::LastWatchedLobbyVideosDate, Networking::WriteDate(start));
}

void CoinsVideoButton::ShowRemaining(int remainingVideos) {
  availableVideosCountTXT->SetNumber(remainingVideos);
  // At 0 or below the button is both hidden and disabled.
  rewardedVideoBTN->SetActive(remainingVideos > 0);
  rewardedVideoBTN->SetInteractable(remainingVideos > 0);
}

void CoinsVideoButton::Play() {
  Admanager::Instance->ShowRewardedAd({this, &CoinsVideoButton::Pay}, {this, &CoinsVideoButton::Refresh},
                                      {this, &CoinsVideoButton::Refresh},
                                      ToString(Admanager::RewardType::CoinRewarded), noAdsUIE);
}

void CoinsVideoButton::Pay() {
  // The coins are added at once, before the player answers the popup. The flight after OK is
  // marked fake because it only shows coins that were already paid; a real one would pay twice.
  CurrencyManager::Instance->AddCoins(videoCoinReward, kSource, /*hidden=*/true);
  const auto flyCoinsIn = [this] {
    CurrencyManager::Instance->AddCoinsWithAnimation(
        videoCoinReward, {rewardedVideoBTN->GetNode(), kFlyInDelay}, kSource, /*fake=*/true);
  };
  DialoguePopups::Instance->OpenOKPopup(
      "Reward Received", Phrase("You have received {0} Coins.", videoCoinReward), {this, flyCoinsIn});
  // The count goes up in memory and in the preferences together, so a restart on the same day does
  // not give the videos back.
  Prefs::SetInt(PlayerPrefsKeys::WatchedLobbyVideos, ++watchedVideos);
  Refresh();
  GameAnalyticsManager::Instance->RecordGA_DesignEvent(GA_DesignEventType::dailyReward, "DailyCoinsVideo",
                                                       GA_DesignEventAction::claimed);
}
