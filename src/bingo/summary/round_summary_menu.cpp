/*
 * Pays a finished round once and leads the player from its summary to the next menu. When the
 * session completes, KeepOwed puts the round into `owed` and the preferences; when the menu shows,
 * RewardPlayer brings it up to date, pays it and deletes the record. A record left by a round that
 * did not get that far is paid after login by PayOwedRound, without the screen. `owedIsKept`
 * separates the two paths: while it is set, the record belongs to the round that the screen will
 * pay.
 */
#include "bingo/summary/round_summary_menu.h"

#include "bingo/lobby/lobby_menu.h"
#include "bingo/rooms/game_manager.h"
#include "bingo/round/bingo_manager.h"
#include "bingo/summary/summary_display.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/log.h"
#include "engine/ui/image.h"
#include "events/clicker/clicker_progress_bar.h"
#include "events/events_manager.h"
#include "meta/daily/daily_rewards.h"
#include "meta/missions/missions_manager.h"
#include "player/player_manager.h"
#include "shell/dialogs/stackable_popups_manager.h"

namespace {

const engine::Registration<RoundSummaryMenu> kRegistration("RoundSummaryMenu",
                                                           {{"FastForward", &RoundSummaryMenu::FastForward}});

constexpr float kPauseAfterDisplay = 1.5F;
constexpr float kPauseAfterVideo = 2.5F;
/// How long an owed round waits at login for the level's cap, without which its experience finishes no level.
constexpr float kOwedRoundCapPatience = 10;

/// The room's place in its table, or nothing when it is in neither.
std::optional<int> IndexIn(const std::vector<RoomProperties>& rooms, const RoomProperties& room) {
  for (std::size_t index = 0; index < rooms.size(); ++index) {
    // The addresses are compared, so the room must be the table's own element; a copy with equal
    // contents is not found.
    if (&rooms[index] == &room) return static_cast<int>(index);
  }
  return std::nullopt;
}

}  // namespace

void RoundSummaryMenu::Start() {
  myMenu->OnShow.Subscribe(this, &RoundSummaryMenu::OnMenuShow);
  // However the screen is left, nothing of it may go on behind the next one.
  myMenu->OnHide.Subscribe(this, [this] {
    showingRewardsCardsEnum.Stop();
    display->Settle();
    fastForwardUIE->Hide();
    // Undoes the Freeze in RewardPlayer.
    StackablePopupsManager::Instance->Unfreeze();
  });
  BingoManager::Instance->SessionCompleted.Subscribe(this, [this](int /*calls*/, int bingos, int /*cards*/) {
    // A round owed from before goes first, since the record holds one round.
    if (payingOwedRound.IsRunning()) {
      // The wait for the level's cap is cut short and the old round is paid now, because KeepOwed
      // below overwrites its record. This has to come before KeepOwed sets `owedIsKept`, which
      // would make PayOwedRound return at once.
      payingOwedRound.Stop();
      PayOwedRound();
    }
    roundIsUnpaid = true;
    KeepOwed();
    // The event tools that the round brings are owed from the same frame as its payout.
    if (auto* bar = eventProgressBar->Get<ClickerGameEventProgressBar>()) bar->CountRound(bingos);
  });
  // Loot still on its way when the round ends lands in the tally afterwards.
  BingoManager::Instance->RewardRecorded.Subscribe(this, [this](SessionRewardTypes /*type*/) {
    // Rewards recorded during play are passed over, since the tally is read when the round ends.
    if (owedIsKept) KeepOwed();
  });
  PlayerManager::Instance->OnPlayerLogin.Subscribe(this, [this](auto&&... /*login*/) {
    // A second login during the wait does not start a second payment.
    if (!payingOwedRound.IsRunning()) payingOwedRound = Run(PayingOwedRound());
  });
}

// It can run repeatedly before the payout. Each run takes the tally afresh but opens only the
// boxes that are not open yet: a round that ends with 2 boxes opens 2, and a third that lands
// later opens 1 more.
void RoundSummaryMenu::KeepOwed() {
  const BingoManager& round = *BingoManager::Instance;
  // The exchange returns the old flag, so `ending` is true only in the first call for a round.
  // That call drops the previous round's boxes and lets the card pack start anew.
  const bool ending = !std::exchange(owedIsKept, true);
  if (ending) owed.giftboxes.clear();
  owed.tally = round.GetSessionRewards();
  const auto opened = std::ssize(owed.giftboxes);
  if (owed.tally.Giftboxes > opened) {
    for (const GiftboxContent& box : OpenGiftboxes(static_cast<int>(owed.tally.Giftboxes - opened), ending))
      owed.giftboxes.push_back(box);
  }
  owed.bingos = round.GetPlayerBingosCount();
  owed.missionItems = round.GetCurrentSessionMissionItems();
  owed.userId = PlayerManager::Instance->UserID();

  const GameManager& rooms = *GameManager::Instance;
  // The flag is stored with the index because it tells which of the two tables the index counts
  // in.
  owed.specialRoom = rooms.IsCurrRoomSpecial();
  const auto index = IndexIn(owed.specialRoom ? rooms.specialRoomsProperties : rooms.allRoomsProperties,
                             rooms.GetCurrentRoom());
  // By now `owed` holds all that RewardPlayer needs, so only the copy in the preferences is given
  // up.
  if (!index)
    return engine::Log::Error("The finished round's room is in no table: only its summary can pay it.");
  owed.roomIndex = *index;
  owed.Save();
}

engine::Sequence RoundSummaryMenu::PayingOwedRound() {
  if (owedIsKept || !OwedRound::Load()) co_return;
  // The cap is checked every 0.1 seconds for about 10 seconds. After that the round is paid even
  // if the cap is still 0.
  for (float waited = 0; PlayerManager::Instance->LevelMaxXP() == 0 && waited < kOwedRoundCapPatience;
       waited += kOwedRoundCapPatience / 100)
    co_await Wait(kOwedRoundCapPatience / 100);
  PayOwedRound();
}

void RoundSummaryMenu::PayOwedRound() {
  // This run's own round is paid by the screen.
  if (owedIsKept) return;
  const auto stored = OwedRound::Load();
  // A record of another account is left in place, so it can be paid when that account logs in,
  // unless a newer round replaces it first.
  if (!stored || stored->userId != PlayerManager::Instance->UserID()) return;
  GameManager& rooms = *GameManager::Instance;
  const auto& table = stored->specialRoom ? rooms.specialRoomsProperties : rooms.allRoomsProperties;
  // Only the upper bound needs a test, as the reader refuses a negative index.
  if (stored->roomIndex >= std::ssize(table)) {
    engine::Log::Error("The owed round's room is gone, so the round is not paid.");
    return OwedRound::Forget();
  }
  engine::Log::Info("Paying the round that ended before its summary.");
  const RoomProperties& current = rooms.GetCurrentRoom();
  const bool currentIsSpecial = rooms.IsCurrRoomSpecial();
  // PayRound takes the room for the hidden objects and the power-ups' source from GameManager, so
  // the owed round's room is made current for the payment and the former one is put back
  // afterwards.
  rooms.SetCurrentRoom(table[stored->roomIndex], stored->specialRoom);
  PayRound(stored->tally, stored->bingos, stored->giftboxes);
  MissionsManager::Instance->AddCollectedItems(stored->missionItems);
  OwedRound::Forget();
  rooms.SetCurrentRoom(current, currentIsSpecial);
}

void RoundSummaryMenu::OnMenuShow() {
  ShowEventWidgets();
  const engine::Picture& backdrop = GameManager::Instance->GetCurrentRoom().HOGRoomImage;
  Background->SetPicture(backdrop);
  // A room without a picture hides the background, so the last room's picture does not stay.
  Background->SetActive(bool(backdrop));
  fastForwardUIE->Show();
  RewardPlayer();
}

void RoundSummaryMenu::ShowEventWidgets() {
  const auto& events = *Quorin::Event::EventsManager::Instance;
  for (const Quorin::Event::Events& event : events.ActiveEvents()) {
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
  // The flag is cleared as it is tested, so showing the menu again without a new round pays
  // nothing.
  if (!std::exchange(roundIsUnpaid, false)) return;
  // A level-up queues its popup during the payment.
  StackablePopupsManager::Instance->Freeze();
  const BingoManager& round = *BingoManager::Instance;
  // This takes in loot that landed since the last call. `owedIsKept` must still be set here, or
  // the round would count as a new one and its boxes would be opened again.
  KeepOwed();
  // From here on, late rewards no longer write a record for a round that is being paid.
  owedIsKept = false;
  receipt = PayRound(owed.tally, owed.bingos, owed.giftboxes);
  // In the frame that made the payout's calls, so that a kill leaves the round either owed or paid.
  OwedRound::Forget();
  videoIsUnpaid = true;
  summaryAnimationComplete = false;
  const bool doublePayout = round.GetSessionRewards().PayoutMultiplier > 0;
  DailyRewards::Instance->OnRoundSummaryShow(doublePayout);
  display->Prepare(receipt);
  showingRewardsCardsEnum = Run(ShowingRewardCards(doublePayout));
}

engine::Sequence RoundSummaryMenu::ShowingRewardCards(bool doublePayout) {
  co_await display->Retell();
  // The screen stays open for the video only if one is available and the round was not already
  // paid with a multiplier. Otherwise it moves on after a pause of 1.5 seconds.
  summaryAnimationComplete = DailyRewards::Instance->DoublePaymentAdAvailable() && !doublePayout;
  if (summaryAnimationComplete) co_return;
  co_await Wait(kPauseAfterDisplay);
  GoToNextMenu();
}

void RoundSummaryMenu::DoublePaymentAdWatched() {
  // The flag falls before the payment, so a second call for the same round adds nothing.
  if (!std::exchange(videoIsUnpaid, false)) return;
  const Payout added = PayRoundAgain(receipt);
  // The video is paid even when the summary has been left; only its display needs the menu.
  if (myMenu->Visible()) showingRewardsCardsEnum = Run(C_DoublePaymentAdWatched(added));
}

engine::Sequence RoundSummaryMenu::C_DoublePaymentAdWatched(Payout added) {
  display->ShowVideoPayout(added);
  co_await Wait(kPauseAfterVideo);
  GoToNextMenu();
}

void RoundSummaryMenu::FastForward() { GoToNextMenu(); }

void RoundSummaryMenu::GoToNextMenu() {
  // The timed sequences and the player's skip both end here, and one that comes after the menu has
  // closed must not open another.
  if (!myMenu->Visible()) return;
  ui::MenuManager& menus = *ui::MenuManager::Instance;
  // Both conditions are needed: a level-up that unlocks no room leads to card selection as well.
  if (receipt.playerLeveledUp() && lobbyMenu->IsThereNewelyUnlockedRoom()) {
    menus.OpenMenu(*lobbyMenu->myMenu);
  } else {
    menus.OpenMenu(GameManager::Instance->IsCurrRoomSpecial() ? "MultipleBingoCardSelection_MENU"
                                                              : "CardSelection_MENU");
  }
}
