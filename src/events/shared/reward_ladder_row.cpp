/*
 * Switches the parts of a reward row between the locked, current and claimed looks. ShowLadder
 * picks a look by comparing the row's index with the current round. Each look first drops
 * `animation`, so that a delayed step of an earlier look cannot change the row afterwards.
 */
#include "events/shared/reward_ladder_row.h"

#include "engine/loading/registration.h"

namespace {
const engine::Registration<ClickerGameEventRewardItem> kRegistration("ClickerGameEventRewardItem");

constexpr float kLockedAlpha = 0.5F;
constexpr float kTickDelay = 1.5F;
constexpr float kUnlockDelay = 1.1F, kIndexDelay = 1.0F;
}  // namespace

void ClickerGameEventRewardItem::SetIndex(int number) { rewardIndexText->SetNumber(number); }

void ClickerGameEventRewardItem::ChangeAlpha(float a) { rewardIndexText->GetNode().SetAlpha(a); }

void ClickerGameEventRewardItem::CurrencyText(int reward, int index) {
  if (index < 0 || index >= LabelCount()) return;
  rewardText[index]->SetNumber(reward);
}

void ClickerGameEventRewardItem::LockReward() {
  animation = {};
  ChangeAlpha(kLockedAlpha);
  tickImage->HideImmediate();
  shine->HideImmediate();
  numberImage->HideImmediate();
  lockBG->ShowImmediate();
  lockImage->ShowImmediate();
}

void ClickerGameEventRewardItem::ClaimAll() {
  animation = {};
  shine->HideImmediate();
  lockImage->HideImmediate();
  numberImage->HideImmediate();
  lockBG->HideImmediate();
  tickImage->ShowImmediate();
  ChangeAlpha(1);
}

void ClickerGameEventRewardItem::ClaimedReward(int i, int currentRound, bool push) {
  animation = {};
  ChangeAlpha(1);
  shine->HideImmediate();
  lockImage->HideImmediate();
  numberImage->HideImmediate();
  if (*claimedBg) bgImage->SetPicture(claimedBg);
  // With `currentRound` 3, row 2 is the one just finished: its cover hides with an animation and
  // its tick waits 1.5 seconds. Rows 0 and 1 get their ticks at once.
  if (currentRound == i + 1 && !push) {
    lockBG->Hide();
    tickImage->HideImmediate();
    animation = Run(AnimatingClaim());
    return;
  }
  lockBG->HideImmediate();
  tickImage->ShowImmediate();
}

engine::Sequence ClickerGameEventRewardItem::AnimatingClaim() {
  co_await Wait(kTickDelay);
  tickImage->Show();
}

void ClickerGameEventRewardItem::CurrentReward(int /*currentRound*/, bool push) {
  animation = {};
  tickImage->HideImmediate();
  if (push) {
    shine->HideImmediate();
    lockImage->HideImmediate();
    lockBG->HideImmediate();
    numberImage->ShowImmediate();
    ChangeAlpha(1);
    return;
  }
  lockBG->ShowImmediate();
  numberImage->ShowImmediate();
  lockImage->ShowImmediate();
  animation = Run(AnimatingCurrent());
}

engine::Sequence ClickerGameEventRewardItem::AnimatingCurrent() {
  // The lock gives way to the shine after 1.1 seconds; at 2.1 seconds the shine goes and the label
  // turns opaque. The number image stays throughout.
  co_await Wait(kUnlockDelay);
  lockImage->Hide();
  shine->Show();
  lockBG->Hide();
  co_await Wait(kIndexDelay);
  shine->Hide();
  ChangeAlpha(1);
}

void ShowLadder(const engine::Fields<ClickerGameEventRewardItem>& rows, int count, int currentRound,
                bool push) {
  // A `currentRound` equal to `count` leaves no current row: with both at 3, rows 0 to 2 are
  // claimed. Rows past `count` keep their looks.
  for (int i = 0; i < count && i < static_cast<int>(rows.size()); ++i) {
    ClickerGameEventRewardItem& row = *rows[static_cast<size_t>(i)];
    if (i == currentRound) {
      row.CurrentReward(currentRound, push);
    } else if (i < currentRound) {
      row.ClaimedReward(i, currentRound, push);
    } else {
      row.LockReward();
    }
  }
}
