#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "store/booster/second_ticker.h"

/// Counts the running booster down, and keeps the server's clock going. It is always active.
class AutoHintTimer final : public engine::Component {
 public:
  static inline Ref<AutoHintTimer> Instance;

  /// Seconds as "1d 1h", "1h 01m", "60m", "59s" or "00:00".
  static std::string GetTimeCount(int times);

  /// Sets the countdown, rather than adding to it: the backend's time includes what was left.
  void AddTime(int time);
  void TimeIsReady() { isReady = true; }

 private:
  void Awake() override;
  void Update() override;
  void OnFocus(bool focused);
  void GetTimer();
  void TimeIsUp();
  void ShowTimer();

  Fields<ui::Text> texts{this, "boosterTimeTXT"};
  SecondTicker ticker;
  int timer = 0;
  bool isReady = false;
};
