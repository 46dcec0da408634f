/*
 * Plays the tutorial's round from a fixed script and passes control between the caller, the
 * player's daubs and the hints. InitializeSession deals the cards and starts the first timer;
 * MakeACall then keeps setting the next one until it calls a number that waits for a daub. From
 * there ADaubIsMade, or the help's continue button, sets the calling going again. RecordBingo ends
 * the round when the player has as many bingos as cards, and a delayed step leads on to the card
 * selection and the hidden object tutorial.
 */
#include "bingo/tutorial/tutorial_manager.h"

#include <algorithm>
#include <array>

#include "bingo/cards/bingo_card.h"
#include "bingo/cards/card_slot.h"
#include "bingo/loot/loot_manager.h"
#include "bingo/powerups/powerup_storage.h"
#include "bingo/powerups/powerups_manager.h"
#include "bingo/rooms/game_manager.h"
#include "bingo/round/bingo_manager.h"
#include "bingo/tutorial/hidden_object_tutorial.h"
#include "bingo/tutorial/lobby_tutorial.h"
#include "bingo/tutorial/round_hints.h"
#include "bingo/tutorial/tutorial_script.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/prefs.h"
#include "engine/system/random.h"
#include "player/player_prefs_keys.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/audio/sfx_storage.h"
#include "shell/dialogs/header_manager.h"
#include "shell/foundations/compact_couroutines.h"

namespace {

using enum TutorialManager::TutorialSteps;
using ui::MenuManager;

// The scene's buttons and animations find these methods by the quoted names, so a renamed method
// must keep its string.
const engine::Registration<TutorialManager> kRegistration(
    "TutorialManager", {{"onContinueBTNClicked", &TutorialManager::onContinueBTNClicked},
                        {"onThirdColumnAppear", &TutorialManager::onThirdColumnAppear},
                        {"onPowerupHint1Clicked", &TutorialManager::onPowerupHint1Clicked},
                        {"HOGTutorialBTNClicked", &TutorialManager::HOGTutorialBTNClicked},
                        {"SkipTutorial", &TutorialManager::SkipTutorial},
                        {"resetTutorial", &TutorialManager::resetTutorial}});

// Indexed by the value of TutorialSteps, so the order and the number of names must match that
// enum; `at` throws for a step without a name.
constexpr std::array kStepNames = {"tutorial_start",
                                   "tutorial_step1_openRoom",
                                   "tutorial_step2_initialDaubs",
                                   "tutorial_step3_helpContinued",
                                   "tutorial_step4_powerupSelected",
                                   "tutorial_step5_powerupUsed",
                                   "tutorial_step6_bingoCard1",
                                   "tutorial_step7_bingoCard2",
                                   "tutorial_step8_hog",
                                   "tutorial_step8_5_backMainMenu",
                                   "tutorial_step9_dailyBonus",
                                   "tutorial_complete",
                                   "tutorial_skip"};

constexpr int kCards = 2;
constexpr float kSecondsBetweenCalls = 2;
constexpr float kRoundOverSeconds = 2;

}  // namespace

TutorialManager::TutorialManager() = default;

void TutorialManager::Awake() {
  Instance = this;
  tutorialRound = this;
}

const RoomProperties& TutorialManager::TutorialRoom() {
  return GameManager::Instance->tutorialRoomProperties;
}

void TutorialManager::SetNewPlayer(bool isNew) {
  isNewPlayer = canRecordTutorialAnalytics = LootManager::Instance->canSpawnPowerups = isNew;
}

bool TutorialManager::HoldsPopups() const {
  const Progress progress = StoredProgress();
  // A stored Offered counts only in the run that made the offer: after a relaunch `roundOffered`
  // is false again, so that value alone no longer holds the popups.
  return isNewPlayer || progress == Progress::ToBeReplayed || (roundOffered && progress == Progress::Offered);
}

TutorialManager::Progress TutorialManager::StoredProgress() {
  return static_cast<Progress>(engine::Prefs::GetInt(PlayerPrefsKeys::TutorialStep));
}

void TutorialManager::StoreProgress(Progress progress) {
  engine::Prefs::SetInt(PlayerPrefsKeys::TutorialStep, static_cast<int>(progress));
}

void TutorialManager::RecordStep(TutorialSteps step) {
  if (!canRecordTutorialAnalytics) return;
  AnalyticsTracker::Instance->RecordTutorialEvent(kStepNames.at(static_cast<size_t>(step)));
  if (step == tutorial_complete || step == tutorial_skip) canRecordTutorialAnalytics = false;
}

// The round.

void TutorialManager::StartRound() {
  GameManager::Instance->SetCurrentRoom(TutorialRoom(), /*isSpecial=*/false);
  BingoManager::Instance->setTutorial(true);
  MenuManager::Instance->SetBackEnabled(false);
  MenuManager::Instance->OpenMenu("Countdown_MENU");
  RecordStep(tutorial_step1_openRoom);
}

void TutorialManager::InitializeSession() {
  PrepareSession(TutorialRoom(), kCards, /*betLevel=*/1);
  hintHelperOn = true;
  DealCards();
  numbersToCall = tutorial_script::Calls();
  OpenSession(CurSessionProperties.AIPlayersCount + 1);
  roundHints->Begin();
  SelectFirstPowerup();
  ScheduleCall();
}

void TutorialManager::DealCards() {
  const std::vector<tutorial_script::Card> cards = tutorial_script::Cards();
  for (int index = 0; index < kCards; ++index) {
    // Bound by position, so the names must follow the order of the members in Card.
    const auto& [numbers, slotsToBeCalled, initialDaubs] = cards.at(index);
    activeCards.at(index)->Initialize(numbers, index, *this, slotsToBeCalled, initialDaubs);
  }
}

// A player who can choose starts with another power-up, so that there is something to learn by choosing.
void TutorialManager::SelectFirstPowerup() {
  const std::string singleDaub = PowerupId(PowerUpTypes::SingleDaub);
  std::vector<std::string> others;
  // Without a choice, `others` stays empty and the single daub is selected, as it is when the
  // player has no other power-up.
  if (GameManager::Instance->IsPowerupsSelective()) others = PowerupStorage::Instance->GetAvailablePowerups();
  std::erase(others, singleDaub);
  PowerUpsManager::Instance->SelectNextPowerup(
      others.empty() ? singleDaub : others[engine::Random::Game().Range(0, static_cast<int>(others.size()))]);
}

void TutorialManager::ScheduleCall() {
  nextCall = Invoke(kSecondsBetweenCalls, [this] { MakeACall(); });
}

void TutorialManager::MakeACall() {
  if (numbersToCall.empty()) return;
  const int number = numbersToCall.front();
  numbersToCall.erase(numbersToCall.begin());
  Call(number, /*callIndex=*/0);
  // A number of the middle column leaves no timer behind, so the caller stays silent: 31 comes
  // first and waits, 32 waits, 13 sets a timer, and 33 waits again.
  if (!tutorial_script::WaitsForDaub(number)) ScheduleCall();
  roundHints->PointAtCalledNumbers();
}

int TutorialManager::getSlotNumber(int cardIndex, int slotIndex) const {
  return activeCards.at(cardIndex)->GetSlot(slotIndex).GetNumber();
}

void TutorialManager::ADaubIsMade(int cardIndex, int slotIndex, bool trivial, bool reward) {
  if (trivial) return;
  ++playerDaubs;
  const int number = getSlotNumber(cardIndex, slotIndex);
  // A number daubed ahead of its call is not called afterwards.
  std::erase(numbersToCall, number);
  AnnounceDaub(cardIndex, slotIndex, reward);
  // FinishSession has taken the hints away, and a late daub must not bring them back or start
  // another call.
  if (sessionFinished) return;

  if (number == tutorial_script::kFirstNumber) return roundHints->ShowHelp();
  if (number == tutorial_script::kPowerupNumber) return roundHints->ShowPowerupHint();
  // After 32, the numbers 33 to 35 are still to come, so the caller goes on. Once the last of the
  // column has been called, the list holds none of them, and the calls wait for the first bingo.
  if (playerBingos > 0 || std::ranges::any_of(numbersToCall, tutorial_script::WaitsForDaub)) ScheduleCall();
  roundHints->PointAtCalledNumbers();
}

bool TutorialManager::RecordBingo(const BingoData& bingoData) {
  if (bingoData.LocalPlayer) {
    SFXStorage::Instance->PlayBingoMade();
    // With two cards, the first bingo is cheered and the second ends the round.
    if (++playerBingos == playerCardsCount) {
      RecordStep(tutorial_step7_bingoCard2);
      FinishSession();
    } else {
      RecordStep(tutorial_step6_bingoCard1);
      roundHints->CheerFirstBingo();
    }
  }
  if (!TakeBingo()) return false;
  // Quests and leaderboards must not count the player's scripted bingos.
  if (!bingoData.LocalPlayer) Announce(&RoundEvents::BingoMade, bingoData);
  return true;
}

void TutorialManager::FinishSession() {
  HeaderManager::Instance->CanvasGoBack();
  BingoManager::Instance->setTutorial(false);
  nextCall.Stop();
  roundHints->End();
  // The timer and the hints go in either case, but a session that is already finished gets no
  // second ending.
  if (sessionFinished) return;
  ShowRoundOver();
  // Kept in `ending`, so that ClearSessionData can cancel the move to the card selection when the
  // player quits within the two seconds.
  ending = Run(CompactCouroutines::ExecuteAfter(kRoundOverSeconds, [this] { OpenCardSelection(); }));
}

void TutorialManager::OpenCardSelection() {
  GameManager::Instance->SetCurrentRoom(GameManager::Instance->allRoomsProperties.at(0), /*isSpecial=*/false);
  MenuManager::Instance->OpenMenu("CardSelection_MENU");
  hiddenObjectTutorial->Begin();
  ClearSessionData();
}

void TutorialManager::QuitSession() {
  roundHints->End();
  // StartRound switched it off for the round.
  MenuManager::Instance->SetBackEnabled(true);
  ClearSessionData();
}

void TutorialManager::ClearSessionData() {
  BingoManager::Instance->setTutorial(false);
  // Both are stopped before the base clears the round, so that no delayed call or menu change
  // meets an emptied session.
  nextCall.Stop();
  ending.Stop();
  Round::ClearSessionData();
}

// The scene's buttons.

void TutorialManager::onContinueBTNClicked() {
  // CloseHelp returns false when the help is already gone, so a second tap does not call another
  // number.
  if (roundHints->CloseHelp()) MakeACall();
}

void TutorialManager::onThirdColumnAppear() { roundHints->HideFirstDaub(); }
void TutorialManager::onPowerupHint1Clicked() { roundHints->OfferSingleDaub(); }
void TutorialManager::HOGTutorialBTNClicked() { hiddenObjectTutorial->ShowNextHint(); }
void TutorialManager::SkipTutorial() { lobbyTutorial->Skip(); }
void TutorialManager::resetTutorial() { lobbyTutorial->Replay(); }
