/*
 * Keeps the lobby's wheel button in step with DailyRewards. A data update redraws it from the two
 * kinds of spin, while the reset countdown only writes the timer's text, even when the timer is
 * hidden, so the text is current once it shows.
 */
#include "engine/loading/registration.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "meta/daily/daily_rewards.h"

namespace {

/// The lobby's way to the wheel: the spins that are left today, or the time until the next one.
class WheelButton final : public engine::Component {
 private:
  void Start() override {
    DailyRewards& daily = *DailyRewards::Instance;
    daily.OnDataUpdated.Subscribe(this, &WheelButton::UpdateSpinningWheelVisuals);
    daily.OnResetCountdown.Subscribe(this, [this](const std::string& left) { spinTimerTXT->SetText(left); });
  }

  void UpdateSpinningWheelVisuals() {
    // Both spins left: the count is 2, with its badge. Only the free one: 1, badge hidden. Only
    // the extra one: 1, with the badge and the extra holder. None: button disabled and timer
    // shown.
    const bool freeSpin = DailyRewards::Instance->IsSpinAvaliable();
    const bool extraSpin = DailyRewards::Instance->ExtraSpinAdAvailable();
    wheelBTN->SetInteractable(freeSpin || extraSpin);
    spinOpenLabel->SetActive(freeSpin || extraSpin);
    spinTimer->SetActive(!freeSpin && !extraSpin);
    spinCountTXT->SetNumber(int{freeSpin} + int{extraSpin});
    spinCountBadge->SetActive(extraSpin);
    extraSpinButtonHolder->SetActive(!freeSpin && extraSpin);
  }

  Field<ui::Button> wheelBTN{this, "wheelBTN"};
  Field<Node> spinOpenLabel{this, "spinOpenLabel"};
  Field<Node> spinTimer{this, "spinTimer"};
  Field<ui::Text> spinTimerTXT{this, "spinTimerTXT"};
  Field<Node> spinCountBadge{this, "spinCountBadge"};
  Field<ui::Text> spinCountTXT{this, "spinCountTXT"};
  Field<Node> extraSpinButtonHolder{this, "extraSpinButtonHolder"};
};

const engine::Registration<WheelButton> kRegistration("WheelButton");

}  // namespace
