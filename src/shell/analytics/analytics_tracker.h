#pragma once

#include <string>

#include "engine/scene/component.h"
#include "shell/analytics/quorin_analytics_manager.h"
#include "shell/analytics/source.h"

class ByteBrewManager;
class FacebookAnalyticsManager;
class FirebaseManager;
class GameAnalyticsManager;
struct WheelRewardData;
namespace ui {
class Menu;
}
namespace platform {
struct StorePurchase;
}

/// The game's analytics vocabulary: one operation for each thing that is measured, fanned out to the services
/// that want it. Nothing here fails or answers.
class AnalyticsTracker final : public engine::Component {
 public:
  static inline engine::Ref<AnalyticsTracker> Instance;

  AnalyticsTracker();

  /// What the services call the wallet's "Coins" and "Flowers"; every other name is power-ups.
  static std::string ServiceCurrency(const std::string& currencyName);

  // The player.
  void GameStart(int days);
  void UserLogin(const std::string& loginType);
  void LevelUp(int level);
  void RecordTutorialEvent(const std::string& tutorialStep);

  // Rounds and hidden objects.
  void RoundStart(int room, int cardCount, int betLevel);
  void RoundEnd(int room, int powerupsCount, int cardsCount, int bingos, int betLevel, float winRate,
                float totalWinRate);
  void CompletedHOGRoom(int room);

  // Balances. A change without a reason or a place is not recorded, nor is a spend of nothing. Only the
  // place and the item of the source reach the services.
  void EarnVirtualCurrency(const std::string& currencyName, int value, const Source& source,
                           const std::string& variant = {});
  void SpendVirtualCurrency(const std::string& currencyName, int value, const std::string& reason,
                            const Source& source);
  /// These two record whatever they are given; `currency` is already the services' lower-case name.
  void RecordResourceEventSource(const std::string& currency, int amount, const Source& source);
  void RecordResourceEventSink(const std::string& currency, int amount, const Source& source);
  void OutOfCoin();
  void OutofFlower();
  void OutOfPowerup();

  // The shop and videos.
  void RecordBuissnessEvent(const platform::StorePurchase& product, const std::string& itemType,
                            const std::string& cartType);
  void RealPurchase(const platform::StorePurchase& product, const std::string& cardType);
  void ShopTabs(const std::string& tabName);
  void ShopFreeBooster(const std::string& itemID);
  void RecordRewarded(const std::string& type);

  // The daily bonus, quests and limited-time events.
  void DailyRewardTaken(int day);
  void TakenDailyFlowers(int day, int flowers);
  void TakenDailyCoins(int day, int coins);
  void DailySpin(const WheelRewardData& data);
  void DailyVideo(int day);
  void RecordQuestPUPShown();
  void RecordQuestCompleted(const std::string& questID, const std::string& questType);
  void QuestCompleted(const std::string& questID, const std::string& questType);
  void EventStart(const std::string& eventName, int userLevel);
  void EventComplete(const std::string& eventName, int userLevel, int eventLevel);
  void EventRoundComplete(const std::string& eventName, int userLevel, int eventLevel);

  // Settings.
  void RateUs(int rate);
  void ClearData();
  void AccountDeletion();
  void CallerSpeedChange(const std::string& type);
  void CallerVoiceChanged(const std::string& type);
  void PushNotification(const std::string& authorization);

  // Events that the caller names: the first two for the events service, the others for the behaviour service.
  void RecordNormalEvent(const std::string& eventName);
  void RecordNormalEventWithParamater(const std::string& eventName, const std::string& paramaterName,
                                      int index);
  void RecordSpecialNormalEvent(const std::string& eventName);
  void PopupOpenedEvent(const std::string& pupName);

  Field<FirebaseManager> firebaseManager;

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnAnyMenuOpened(const ui::Menu& menu);

  Field<FacebookAnalyticsManager> fb;
  Field<GameAnalyticsManager> ga;
  Field<ByteBrewManager> bb;
};
