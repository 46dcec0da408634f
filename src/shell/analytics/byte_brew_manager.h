#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace platform {
struct StorePurchase;
}

/// Wraps the behaviour-analytics service, whose parameters are all texts. Events raised before it is
/// initialised are dropped.
class ByteBrewManager final : public engine::Component {
 public:
  /// A key and its value; a number is written out.
  struct Parameter {
    Parameter(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}
    Parameter(std::string key, int value) : Parameter(std::move(key), std::to_string(value)) {}
    Parameter(std::string key, float value) : Parameter(std::move(key), fmt::format("{}", value)) {}

    std::string key, value;
  };
  using Parameters = std::vector<Parameter>;
  enum class Progress { Started, Completed };

  /// The player's id, or a text that says there is none.
  static std::string UserID();
  /// The pairs as "key=value;key=value;".
  static std::string ParseEventValues(const Parameters& values);

  /// Sends the event with the player's id and variant added.
  void NewCustomEvent(const std::string& eventName, Parameters parameters = {});
  /// Sends a progression event whose stage is the given pairs.
  void NewProgressionEvent(Progress status, const std::string& environment, const Parameters& stage);
  void RecordBuissnessEvent(const platform::StorePurchase& product, const std::string& cartType);

  // Progress, as a progression event whose stage names the player (the tutorial's does not) and as a custom
  // event.
  void RoundStart(int room, int cards, int betLevel);
  void CustomRoundStart(int room, int cards, int betLevel);
  void RoundEnd(int room, int powerupsCount, int cardsCount, int bingos, int betLevel, float winRate,
                float totalWinRate);
  void CustomRoundEnd(int room, int powerupsCount, int cardsCount, int bingos, int betLevel, float winRate,
                      float totalWinRate);
  void LevelUp(int level);
  void CustomLevelUp(int level);
  void TutorialComplete(const std::string& step);
  void CustomTutorialComplete(const std::string& step);

  // Custom events of the game's own.
  /// An event with no parameters of its own.
  void NormalEvent(const std::string& eventName);
  void PopupOpen(const std::string& pupName);
  void ClickShopTab(const std::string& tabName);
  void HogRoomCompleted(int room);
  /// A flow of currency; `itemType` is the game-analytics item type's name.
  void ResourceEventSource(const std::string& currency, int amount, const std::string& itemType,
                           const std::string& itemID);
  void ResourceEventSink(const std::string& currency, int amount, const std::string& itemType,
                         const std::string& itemID);

  void UserLogin(const std::string& loginType);
  void QuestComplete(const std::string& questID, const std::string& questType);
  void RecordRewarded(const std::string& type);
  void OnAnyMenuOpened(const std::string& screenName);
  void PushNotification(const std::string& authorization);
  void RateUs(int rate);
  void ClearData();
  void AccountDeletion();
  void CallerSpeedChange(const std::string& type);
  void CallerVoiceChanged(const std::string& type);
  void DailyLoginReward(int day);
  void DailyFlowers(int day, int flowers);
  void DailyCoins(int day, int coins);
  void DailyVideo(int day);
  void DailySpin(int amount, float pickRate, const std::string& rewardType);
  /// A limited-time event's own events, named after it.
  void EventStart(const std::string& eventName, int userLevel);
  void EventComplete(const std::string& eventName, int userLevel, int eventLevel);
  void EventRoundComplete(const std::string& eventName, int userLevel, int eventLevel);

  // The events that describe the player's state.
  void RealPurchase(const platform::StorePurchase& product, const std::string& cardType);
  void ShopFreeBooster(const std::string& itemID);
  void OutOfPowerup();
  void OutOfCoin();
  void OutOfFlower();

 private:
  void Start() override;
  void OnPlayerLogin();
  /// The stage of a progression event that names the player.
  void NewPlayerProgressionEvent(Progress status, const std::string& environment, const Parameters& stage);
  void SendWithPlayerState(const std::string& eventName, const Parameters& details = {},
                           bool withRounds = true);

  /// The player's A/B variant.
  std::string variantName = "NoVariant";
};
