#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "store/booster/second_ticker.h"

/// The free booster's card, and its wait until the end of the server's day. It is active only while its tab
/// is in view, and catches up when it comes back.
class FreeBoosterItem final : public engine::Component {
 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnFocus(bool focused);

  void BoughtFreeProduct();
  /// Starts the wait if today's free booster is taken.
  void CheckDay();
  void IntervalTime(int elapsed);
  /// Ends the wait when its time is up.
  void CheckForFreeProduct();

  Field<ui::Text> timerTXT{this, "timerTXT"};
  Field<Node> waitingBg{this, "waitingBg"};
  SecondTicker ticker;
  int timer = 0;
  bool isActive = false;
};
