#pragma once

#include "engine/scene/component.h"
#include "meta/daily/daily_state.h"
#include "meta/daily/flower_refill.h"

class DailyFlowers;
class DoublePaymentVideo;
namespace Networking {
struct INetworkResponse;
}
namespace ui {
class Popup;
}

/// The player's daily bonus: today's settings, the state that the backend keeps, and the server's clock.
/// The calendar, the coins, the flowers, the videos and the wheel are components beside this file. Each pays
/// its claim at once, changes `state` and only reports to the backend.
class DailyRewards final : public engine::Component {
 public:
  static inline Ref<DailyRewards> Instance;

  DailyRewards();

  /// Raised after every fetch, and after the coin, flower, spin and video claims.
  engine::Event<> OnDataUpdated;
  /// Raised once a second with the time until tomorrow's bonus, as text.
  engine::Event<const std::string&> OnResetCountdown;

  /// A failure leaves the state as it was. `onFinish` is told whether it worked.
  void FetchDailyRewardsData(engine::Callback<bool> onFinish = {});
  bool HasFetched() const { return fetched; }
  void RegisterRewardTaken(const std::string& reward);
  void RegisterFlowerRewardTaken(int flowersTaken, int minutesToFillOneFlower);

  // Time, in seconds.
  double ServerNow() const;
  double TimeUntilNextReward() const;
  /// Until the refill's first flower; past already before the first fetch.
  double TimeUntilNextFlowerReward() const { return Refill().ReadyAt(1) - ServerNow(); }
  /// On the device's clock.
  double GetTimeToFullyChargeFlowers() const;

  // Flowers.
  FlowerRefill Refill() const;
  /// False when the settings let no flower grow: there is then nothing to count down to.
  bool HasFlowerCountdown() const { return Refill().Runs(); }
  int FlowersAvailable() const { return fetched ? Refill().Available(ServerNow()) : 0; }
  bool IsRewardAvailable() const { return FlowersAvailable() > 0; }
  int GetTotalFlowersCount() const { return todayReward.flowers; }
  void HideFlowersShortcut();

  // What is left today.
  bool IsSpinAvaliable() const { return state.dailySpinAvailable; }
  bool ExtraSpinAdAvailable() const;
  bool DoublePaymentAdAvailable() const;
  bool CanCollectDailyFreePack() const;

  /// Queues the daily popup after `delay` seconds.
  void OpenDailyRewards(float delay);
  /// Goes on to the wheel while the free spin is left.
  void CloseDailyRewards();
  void OpenSpinningWheel();
  void SpinMade();
  /// Offers the double-payout video, unless a power-up has doubled the round already.
  void OnRoundSummaryShow(bool doublePaymentPowerup);

  DayReward todayReward;
  DailyState state;

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnPlayerLogin();
  /// Tells whether the answer could be used.
  bool Apply(const Networking::INetworkResponse& response);
  void OpenOnceADay();
  void ShowWheel();
  Sequence CountDownToReset();

  Field<ui::Popup> dailyRewardPUP, dailySpinPUP;
  Field<DailyFlowers> flowers;
  Field<DoublePaymentVideo> doublePaymentVideo;
  Setting<float> popupDelay{this, "popupDelay", 1.5F};

  bool fetched = false;
  /// The device's clock minus the server's.
  double serverNowDiffLocalNow = 0;
  int claimsReported = 0;
  SequenceHandle resetCountdown;
};
