#include "bingo/summary/round_summary_menu.h"

#include "bingo/lobby/lobby_menu.h"
#include "bingo/rooms/game_manager.h"
#include "bingo/round/bingo_manager.h"
#include "bingo/summary/summary_display.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/ui/image.h"
#include "events/events_manager.h"
#include "meta/daily/daily_rewards.h"
#include "shell/dialogs/stackable_popups_manager.h"

namespace {

const engine::Registration<RoundSummaryMenu> kRegistration("RoundSummaryMenu",
                                                           {{"FastForward", &RoundSummaryMenu::FastForward}});

constexpr float kPauseAfterDisplay = 1.5F;
constexpr float kPauseAfterVideo = 2.5F;

}  // namespace

void RoundSummaryMenu::Start() {
  myMenu->OnShow.Subscribe(this, &RoundSummaryMenu::OnMenuShow);
  // However the screen is left, nothing of it may go on behind the next one.
  myMenu->OnHide.Subscribe(this, [this] {
    showingRewardsCardsEnum.Stop();
    display->Settle();
    fastForwardUIE->Hide();
    StackablePopupsManager::Instance->Unfreeze();
  });
  BingoManager::Instance->SessionCompleted.Subscribe(this,
                                                     [this](auto... /*counts*/) { roundIsUnpaid = true; });
}

void RoundSummaryMenu::OnMenuShow() {
  ShowEventWidgets();
  const engine::Picture& backdrop = GameManager::Instance->GetCurrentRoom().HOGRoomImage;
  Background->SetPicture(backdrop);
  Background->SetActive(bool(backdrop));
  fastForwardUIE->Show();
  RewardPlayer();
}

void RoundSummaryMenu::ShowEventWidgets() {
  const auto& events = *Quorin::Event::EventsManager::Instance;
  for (const Quorin::Event::Events& event : events.activeEventList) {
    const bool playing = event.eventState == Quorin::Event::Events::EventState::PLAYING;
    if (event.name == events.cocktailEventName) {
      cocktailEventEndObj->SetActive(playing);
      cocktailEventCard->SetActive(playing);
    } else if (event.name == events.clickerEventName) {
      eventProgressBar->SetActive(playing);
    }
  }
}

void RoundSummaryMenu::RewardPlayer() {
  if (!std::exchange(roundIsUnpaid, false)) return;
  // A level-up queues its popup during the payment.
  StackablePopupsManager::Instance->Freeze();
  const BingoManager& round = *BingoManager::Instance;
  receipt = PayRound(round.GetSessionRewards(), round.GetPlayerBingosCount());
  videoIsUnpaid = true;
  summaryAnimationComplete = false;
  const bool doublePayout = round.GetSessionRewards().PayoutMultiplier > 0;
  DailyRewards::Instance->OnRoundSummaryShow(doublePayout);
  display->Prepare(receipt);
  showingRewardsCardsEnum = Run(ShowingRewardCards(doublePayout));
}

engine::Sequence RoundSummaryMenu::ShowingRewardCards(bool doublePayout) {
  co_await display->Retell();
  summaryAnimationComplete = DailyRewards::Instance->DoublePaymentAdAvailable() && !doublePayout;
  if (summaryAnimationComplete) co_return;
  co_await Wait(kPauseAfterDisplay);
  GoToNextMenu();
}

void RoundSummaryMenu::DoublePaymentAdWatched() {
  if (!std::exchange(videoIsUnpaid, false)) return;
  const Payout added = PayRoundAgain(receipt);
  if (myMenu->Visible()) showingRewardsCardsEnum = Run(C_DoublePaymentAdWatched(added));
}

engine::Sequence RoundSummaryMenu::C_DoublePaymentAdWatched(Payout added) {
  display->ShowVideoPayout(added);
  co_await Wait(kPauseAfterVideo);
  GoToNextMenu();
}

void RoundSummaryMenu::FastForward() { GoToNextMenu(); }

void RoundSummaryMenu::GoToNextMenu() {
  if (!myMenu->Visible()) return;
  ui::MenuManager& menus = *ui::MenuManager::Instance;
  if (receipt.playerLeveledUp() && lobbyMenu->IsThereNewelyUnlockedRoom()) {
    menus.OpenMenu(*lobbyMenu->myMenu);
  } else {
    menus.OpenMenu(GameManager::Instance->IsCurrRoomSpecial() ? "MultipleBingoCardSelection_MENU"
                                                              : "CardSelection_MENU");
  }
}
