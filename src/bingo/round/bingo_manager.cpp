/*
 * Drives an ordinary bingo round from the deal to the summary. A start deals the cards, settles
 * the list of calls and sets a repeating timer, which takes one number at a time from that list
 * and passes it to Round::Call. Cards and opponents report back through ADaubIsMade and
 * RecordBingo, which keep the counts. When the bingos run out, or the calls of an online round, an
 * end countdown leads to FinishSession; completing every card goes there directly. The cards and
 * counts stay up for the summary, and ClearSessionData then empties the round.
 */
#include "bingo/round/bingo_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "bingo/cards/bingo_card.h"
#include "bingo/cards/card_rules.h"
#include "bingo/gameplay/round_table.h"
#include "bingo/powerups/powerups_manager.h"
#include "bingo/rooms/gameplay_settings_manager.h"
#include "bingo/round/call_list.h"
#include "bingo/round/round_relay.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "player/player_manager.h"
#include "shell/analytics/analytics_tracker.h"
#include "shell/audio/sfx_storage.h"
#include "shell/foundations/compact_couroutines.h"
#include "shell/foundations/yielders.h"
#include "store/booster/shop_booster_manager.h"

namespace {

using engine::Log;

const engine::Registration<BingoManager> kRegistration("BingoManager",
                                                       {{"SwitchAutoDaubHelper",
                                                         &BingoManager::SwitchAutoDaubHelper}});

constexpr float kFirstCallDelay = 1;
// Compared after the count has been lowered, so the bingo that leaves 9 sounds the alarm and the
// one that leaves 10 does not.
constexpr int kAlarmFromBingosLeft = 9;
constexpr int kEndCountdownSeconds = 30;
constexpr float kSummaryDelay = 2;

}  // namespace

BingoManager::BingoManager() = default;

void BingoManager::Start() {
  // Clearing the round zeroes playerBingos, so the count is copied here when the round completes.
  SessionCompleted.Subscribe(this, [this](int, int bingos, int) { playerBingosForClickerGame = bingos; });
}

int BingoManager::CardsPoolSize() const { return table->CardsPool().Count(); }

// Starting.

void BingoManager::SaveSessionData(const RoomProperties& propertiesRange, int playerCards, int bingosPerCard,
                                   int betLevel, bool disableHintHelper, bool autoDaubHelper, int bingosCount,
                                   std::vector<int> calls, int aiPlayers) {
  savedPropertiesRange = propertiesRange;
  savedPlayerCards = playerCards;
  savedBingosPerCard = bingosPerCard;
  savedbetLevel = betLevel;
  savedDisableHintHelper = disableHintHelper;
  savedAutoDaub = autoDaubHelper;
  savedBingosCount = bingosCount;
  savedCalls = std::move(calls);
  savedAIPlayers = aiPlayers;
}

void BingoManager::InitializeSavedSession() {
  InitializeSession(savedPropertiesRange, savedPlayerCards, savedBingosPerCard, savedbetLevel,
                    savedDisableHintHelper, savedAutoDaub, savedBingosCount, savedCalls, savedAIPlayers);
}

void BingoManager::InitializeSession(const RoomProperties& roomProperties, int playerCards, int bingosPerCard,
                                     int betLevel, bool disableHintHelper, bool autoDaub, int bingosCount,
                                     const std::vector<int>& calls, int aiPlayers) {
  compensation.InitWinRatePref();
  // This clears whatever round is still on the table, including its timers and calls, so it has to
  // run before anything of the new round is set. The arguments below then replace what was drawn
  // from the room.
  PrepareSession(roomProperties, playerCards, betLevel);
  // Zero opponents is a valid request, so -1 stands for no choice here, while 0 does so for the
  // bingos.
  if (aiPlayers != -1) CurSessionProperties.AIPlayersCount = aiPlayers;
  if (bingosCount != 0) CurSessionProperties.BingoCount = bingosCount;
  maxBingosPerCard = bingosPerCard;
  totalBingosMade = 0;
  autoDaubOn = autoDaub;
  // An active booster turns hints on whatever else is set; with auto-daub also on, Call daubs and
  // does not hint.
  hintHelperOn = ShopBoosterManager::Instance->boosterIsActive || (!autoDaub && !disableHintHelper);

  DealCards();
  // Drawing reads the numbers on the cards, so it has to follow the deal.
  numbersToCall = calls.empty() ? DrawCalls() : calls;
  numberOfCalls = static_cast<int>(numbersToCall.size());
  if (calls.empty()) {
    // A drawn list can come out longer or shorter than asked, and the opponents plan for its last call.
    numberOfCalls = std::min(numberOfCalls, CurSessionProperties.CallsCount);
    CurSessionProperties.CallsCount = numberOfCalls;
  }

  int players = CurSessionProperties.AIPlayersCount;
  // A ready realtime room decides the opponents itself: 3 simulated and 2 people give an
  // AIPlayersCount of 3 and 5 players on the screen.
  const auto ready = relay->ReadyPlayers();
  playedOnline = ready.has_value();
  if (ready) {
    CurSessionProperties.AIPlayersCount = ready->simulated;
    players = ready->simulated + ready->people;
  }
  StartCalls(kFirstCallDelay);
  PlayerManager::Instance->RecordCardsUsage(playerCardsCount);
  OpenSession(players);
  inGame = true;
}

void BingoManager::DealCards() {
  for (int i = 0; i < playerCardsCount; ++i) {
    activeCards[i]->Initialize(card_rules::kHighestNumber, maxBingosPerCard, i, *this,
                               {card_rules::kCentreSlot});
  }
}

// Easy mode wins when both modes are set. The share is kept in cardsCorrectCallsPercent because
// CheckWinRate reports it after a win; hard mode keeps it too but draws without it.
std::vector<int> BingoManager::DrawCalls() {
  call_list::Cards cards;
  for (const auto& card : activeCards) cards.push_back(card->GetNumbers());
  const auto& shares = curRoomProperties.correctCallsPercentageBasedOnCards;
  cardsCorrectCallsPercent = compensation.WinRate(shares.empty() ? 0 : shares.front().min);
  Log::Info(fmt::format("cardsCorrectCallsPercent : {}", cardsCorrectCallsPercent));

  const int count = CurSessionProperties.CallsCount;
  engine::Random& random = engine::Random::Game();
  if (isEasyMode) {
    cardsCorrectCallsPercent = 1;
    return call_list::Easy(cards, count, random);
  }
  return isHardMode ? call_list::Hard(cards, count, random)
                    : call_list::Normal(cards, count, cardsCorrectCallsPercent, random);
}

// Calling.

BingoManager::AnnouncerSpeeds BingoManager::Pace() const {
  if (curRoomProperties.IsMultiplayer) return AnnouncerSpeeds::Normal;
  return autoDaubOn ? AnnouncerSpeeds::Fast : AnnouncerSpeed;
}

float BingoManager::GetAnnouncerSpeed(int NumberOfCards) const {
  switch (NumberOfCards) {
    case 2:
      return TwoCardsAnnouncerSpeed;
    case 3:
      return ThreeCardsAnnouncerSpeed;
    case 4:
      return FourCardsAnnouncerSpeed;
    default:
      return OneCardAnnouncerSpeed;
  }
}

// A larger result means slower calls. With a base of 5 seconds and the default adjustments of 2,
// slow gives 7 and fast gives 3; online rounds ignore both the card count and the chosen speed.
float BingoManager::GetTimeBetweenCalls() const {
  if (curRoomProperties.IsMultiplayer) return MultiBingoAnnouncerSpeed;
  const float base = GetAnnouncerSpeed(playerCardsCount);
  if (Pace() == AnnouncerSpeeds::Slow) return base + SlowSpeedIncreament;
  if (Pace() == AnnouncerSpeeds::Fast) return base - FastSpeedDecrement;
  return base;
}

void BingoManager::StartCalls(float firstDelay) {
  PowerUpsManager::Instance->SetPowerupCooldown(static_cast<int>(Pace()));
  // Once the end countdown runs, a change of pace still reaches the power-ups but must not bring
  // the calls back.
  if (endCountdown.IsRunning()) return;
  callTimer = InvokeRepeating(firstDelay, GetTimeBetweenCalls(), [this] { MakeACall(); });
}

void BingoManager::RetimeCalls() {
  // The first delay is a full interval at the new pace, so the time already waited since the last
  // call is not credited.
  if (inGame && !curRoomProperties.IsMultiplayer) StartCalls(GetTimeBetweenCalls());
}

void BingoManager::SetAnnouncerSpeed(AnnouncerSpeeds speed) {
  AnnouncerSpeed = speed;
  // Auto-daub forces the fast pace, so the choice is stored and takes effect when auto-daub is
  // switched off.
  if (!autoDaubOn) RetimeCalls();
}

void BingoManager::SwitchAutoDaubHelper() {
  autoDaubOn = !autoDaubOn;
  table->ShowAutoDaub(autoDaubOn);
  RetimeCalls();
}

void BingoManager::MakeACall() {
  const int callIndex = static_cast<int>(numbersCalled.size());
  // Offline, a change of pace after the last call starts the timer again; this stops it before the
  // list is overrun.
  if (callIndex >= numberOfCalls) {
    callTimer.Stop();
    return;
  }
  Call(numbersToCall.at(callIndex), callIndex);
  if (callIndex + 1 < numberOfCalls) return;

  Log::Info("All calls are made.");
  callTimer.Stop();
  // Offline, the opponents' last bingo follows the last call and starts the countdown.
  if (curRoomProperties.IsMultiplayer) StartSessionEndCountdown();
}

// Daubs and bingos.

void BingoManager::ADaubIsMade(int cardIndex, int slotIndex, bool trivial, bool reward) {
  if (trivial) return;
  // This is a weighted score and not a plain count: in the room with index 2, each daub adds 3.
  playerDaubs += curRoomProperties.RoomIndex + 1;
  if (reward) RecordDaubReward();
  AnnounceDaub(cardIndex, slotIndex, reward);
}

void BingoManager::AWrongDaubIsMade(int cardIndex, int slotIndex) {
  Round::AWrongDaubIsMade(cardIndex, slotIndex);
  Announce(&RoundEvents::WrongDaubMade, *activeCards.at(cardIndex), slotIndex, false);
}

// With 3 cards and 2 bingos allowed on each, the player is done at 6.
bool BingoManager::AllCardsDone() const { return playerBingos >= playerCardsCount * maxBingosPerCard; }

bool BingoManager::RecordBingo(const BingoData& bingoData) {
  // A cleared round has no cards, so a report that arrives late is refused.
  if (activeCards.empty()) return false;
  if (bingoData.LocalPlayer) RecordOwnBingo(bingoData);
  relay->TellOthers(bingoData);
  // The player has nothing left to daub, so the round ends at once, without the countdown and
  // without lowering the bingos left.
  if (bingoData.LocalPlayer && AllCardsDone()) {
    FinishSession();
    Log::Info("Session finished");
    return true;
  }

  if (!TakeBingo()) return false;
  if (!bingoData.LocalPlayer) Announce(&RoundEvents::BingoMade, bingoData);
  ++totalBingosMade;
  if (inGame && bingosLeft <= kAlarmFromBingosLeft) SFXStorage::Instance->PlayBingoAlarm();
  if (bingosLeft <= 0) StartSessionEndCountdown();
  return true;
}

void BingoManager::RecordOwnBingo(const BingoData& bingoData) {
  ++playerBingos;
  // RecordBingo raises the total only after this, so the room's first bingo is passed as place 0.
  RecordBingoReward(totalBingosMade);
  PlayerManager::Instance->RecordBingoCollection(1);
  SFXStorage::Instance->PlayBingoMade();
  Announce(&RoundEvents::BingoMade, bingoData);
}

// Ending.

void BingoManager::StartSessionEndCountdown() {
  // An online round can run out of calls and then of bingos; the first countdown is the one that counts.
  if (!inGame || endCountdown.IsRunning()) return;
  callTimer.Stop();
  if (playerBingos != playerCardsCount) SFXStorage::Instance->PlayRoundOverAlarm();
  endCountdown = Run(CountDownToEnd());
}

engine::Sequence BingoManager::CountDownToEnd() {
  for (int seconds = kEndCountdownSeconds; seconds > 0; --seconds) {
    table->ShowEndCountdown(seconds);
    co_await Yielders::GetWaitForSeconds(1);
  }
  table->ShowEndCountdown(0);
  FinishSession();
}

void BingoManager::ForceEndCountdown() { FinishSession(); }

// The countdown, ForceEndCountdown and the last possible bingo can each lead here; the inGame
// check lets only the first of them finish the round. The cards and counts are left alone, because
// the summary opens two seconds later and still needs them.
void BingoManager::FinishSession() {
  if (!inGame) return;
  inGame = false;
  callTimer.Stop();
  endCountdown.Stop();
  ShowRoundOver();
  Announce(&RoundEvents::SessionCompleted, playerDaubs, playerBingos, playerCardsCount);
  Run(CompactCouroutines::ExecuteAfter(kSummaryDelay, [this] { OpenSummary(); }));
  Log::Info("FinishSession!!");
  // The report reads the number of power-ups used, so it has to come before that number is reset.
  CheckWinRate(playerBingos > 0);
  PowerUpsManager::Instance->powerupUsedInRound = 0;
}

void BingoManager::CheckWinRate(bool bingoMade) {
  // Read before the compensation takes in this round's result, so that the report describes the
  // state the round was played with.
  const float carried = compensation.Carried();
  AnalyticsTracker::Instance->RoundEnd(curRoomProperties.RoomIndex + 1,
                                       PowerUpsManager::Instance->powerupUsedInRound, playerCardsCount,
                                       playerBingos, CurSessionProperties.BetLevel, carried,
                                       bingoMade ? cardsCorrectCallsPercent : compensation.WinRate(carried));
  compensation.CheckWinRate(bingoMade, GameplaySettingsManager::Instance->GetWinRateLimit(),
                            curRoomProperties.winRate);
}

void BingoManager::OpenSummary() {
  ui::MenuManager::Instance->SetBackEnabled(true);
  // The summary reads the round as it shows, so the round is cleared only afterwards.
  ui::MenuManager::Instance->OpenMenu("RoundSummary_MENU");
  ClearSessionData();
}

void BingoManager::QuitSession() {
  // After the finish this does nothing, because the pending OpenSummary clears the round itself.
  if (inGame) ClearSessionData();
}

// PrepareSession also comes here, through the virtual call, when a round is still on the table.
// The timers stop first, so that no call or countdown step reaches a round without cards.
void BingoManager::ClearSessionData() {
  inGame = false;
  callTimer.Stop();
  endCountdown.Stop();
  numberOfCalls = totalBingosMade = 0;
  Round::ClearSessionData();
  relay->LeaveRoom();
}
