/*
 * Counts what happens in play and shows each count in a label for testers. Events of the round,
 * power-up, player, purchase, hidden-object and mission managers reach small handlers, which
 * choose one or more counters and pass them to Add. A counter's number is its position in the text
 * table, the counts and the labels alike, so all of them must keep the same order. Resetting also
 * renews the subscriptions, which is how counting starts.
 */
#include "tools/overlay/qa_counters.h"

#include <utility>

#include "bingo/cards/bingo_card.h"
#include "bingo/cards/card_slot.h"
#include "bingo/hidden/hog_manager.h"
#include "bingo/powerups/powerups_manager.h"
#include "bingo/round/bingo_manager.h"
#include "engine/loading/registration.h"
#include "meta/missions/missions_manager.h"
#include "player/player_manager.h"
#include "store/purchases/iap_manager.h"

namespace tools {
namespace {

/// The reset text and the start of the count text of each counter.
const std::array<std::pair<std::string, std::string>, kQaCounterCount> kTexts{{
    {"Rounds: -", "Rounds: "},
    {"Bingos: -", "Bingo: "},
    {"Powerups: -", "Powerups: "},
    {"Daubs -", "Daubs: "},
    {"Rounds 1 Card: -", "Rounds 1 Card: "},
    {"Rounds 2 Card: -", "Rounds 2 Card: "},
    {"Rounds 3 Card: -", "Rounds 3 Card: "},
    {"Rounds 4 Card: -", "Rounds 4 Card: "},
    {"Rounds Bet 1: -", "Rounds Bet 1: "},
    {"Rounds Bet 2: -", "Rounds Bet 2: "},
    {"Rounds Bet 3: -", "Rounds Bet 3: "},
    {"Rounds Bet 4: -", "Rounds Bet 4: "},
    {"Levelups: -", "Level ups: "},
    {"Real Purchases: -", "Real Purchases: "},
    {"HOGRooms: -", "HOG Rooms: "},
    {"Odd Daubs: -", "Odd Daubs: "},
    {"Even Daubs: -", "Even Daubs: "},
    {"Missions: -", "Missions: "},
    {"Multi Single Bingo: -", "Multi Single Bingos: "},
    {"Multi Double Bingo: -", "Multi Double Bingos: "},
    {"Multi Triple Bingo: -", "Multi Triple Bingos: "},
    {"Multi Quadra Bingo: -", "Multi Quadra Bingos: "},
    {"SingleDaub Powerup: -", "SingleDaub Powerup: "},
    {"DoubleDaub Powerup: -", "DoubleDaub Powerup: "},
    {"TripleDaub Powerup: -", "TripleDaub Powerup: "},
    {"InstaBingo Powerup: -", "InstaBingo Powerup: "},
    {"Coins Powerup: -", "Coins Powerup: "},
    {"Giftbox Powerup: -", "Giftbox Powerup: "},
    {"DoublePayout Powerup: -", "DoublePayout Powerup: "},
    {"DoubleXP Powerup: -", "DoubleXP Powerup: "},
    {"B Daubs: -", "B Daubs: "},
    {"I Daubs: -", "I Daubs: "},
    {"N Daubs: -", "N Daubs: "},
    {"G Daubs: -", "G Daubs: "},
    {"O Daubs: -", "O Daubs: "},
}};

constexpr int kMostCounted = 4, kColumnCount = 5;

/// The counter of the n-th of four, from 1; none outside.
std::optional<QaCounter> OneOfFour(QaCounter first, int n) {
  // Counting on from the first works because the four counters lie next to each other. With n = 3
  // the result is two places after the first; 0 and 5 give none.
  if (n < 1 || n > kMostCounted) return std::nullopt;
  return static_cast<QaCounter>(static_cast<int>(first) + n - 1);
}

}  // namespace

// The checked access of at throws for a counter beyond the table instead of reading past its end.
const std::string& ResetText(QaCounter counter) { return kTexts.at(static_cast<size_t>(counter)).first; }

std::string CountText(QaCounter counter, int count) {
  // A count of 12 daubs reads "Daubs: 12". The two texts are stored separately because some differ
  // in wording, as "Levelups: -" and "Level ups: " do.
  return kTexts.at(static_cast<size_t>(counter)).second + std::to_string(count);
}

std::optional<QaCounter> CounterOf(PowerUpTypes kind) {
  // There is no default case, so a compiler with that warning enabled can point out a newly added
  // kind. Super chargers and wilds have no counter of their own.
  switch (kind) {
    case PowerUpTypes::SingleDaub:
      return QaCounter::SingleDaub;
    case PowerUpTypes::GiftBox:
      return QaCounter::GiftboxPowerup;
    case PowerUpTypes::CoinBonus:
      return QaCounter::CoinsPowerup;
    case PowerUpTypes::DoubleDaub:
      return QaCounter::DoubleDaub;
    case PowerUpTypes::DoubleXP:
      return QaCounter::DoubleXP;
    case PowerUpTypes::DoublePayout:
      return QaCounter::DoublePayout;
    case PowerUpTypes::InstantBingo:
      return QaCounter::InstaBingo;
    case PowerUpTypes::TripleDaub:
      return QaCounter::TripleDaub;
    case PowerUpTypes::SuperCharger:
    case PowerUpTypes::Wild:
      break;
  }
  return std::nullopt;
}

std::optional<QaCounter> ColumnCounter(int column) {
  if (column < 0 || column >= kColumnCount) return std::nullopt;
  // Relies on the five letter counters following each other in the order B, I, N, G, O: column 3
  // is three places after B, which is G.
  return static_cast<QaCounter>(static_cast<int>(QaCounter::B) + column);
}

}  // namespace tools

namespace {

using tools::QaCounter;

// The column count must agree with kColumnCount above, as OnDaubMade uses the result of
// ColumnCounter without checking that there is one.
constexpr int kColumns = 5, kSlotsPerColumn = 5;

const engine::Registration<GameResults> kRegistration("GameResults",
                                                      {{"ResetResults", &GameResults::ResetResults}});

}  // namespace

// Going through the reset fills the labels and makes the first subscriptions. A manager that does
// not exist yet is left out until a later reset finds it.
void GameResults::Awake() { ResetResults(); }

bool GameResults::isEven(const BingoCard& card, int slot) { return card.GetSlot(slot).GetNumber() % 2 == 0; }

bool GameResults::isOdd(const BingoCard& card, int slot) { return card.GetSlot(slot).GetNumber() % 2 == 1; }

bool GameResults::isSlotInColumn(int slot, int column) {
  // Slots are numbered column by column, five to each, so column 2 holds slots 10 to 14.
  return column >= 0 && column < kColumns && slot >= column * kSlotsPerColumn &&
         slot < (column + 1) * kSlotsPerColumn;
}

void GameResults::ResetResults() {
  // Old subscriptions go first, since otherwise each reset would add another set of handlers and
  // one event would count several times.
  Unsubscribe();
  counts.fill(0);
  // The loop stops at the shorter of counters and labels, so a panel may show fewer labels than
  // there are counters.
  for (int counter = 0; counter < tools::kQaCounterCount && counter < labels.Count(); ++counter)
    labels[static_cast<size_t>(counter)]->SetText(tools::ResetText(QaCounter(counter)));
  Subscribe();
}

template <class Manager>
void GameResults::FollowMissions(Manager* missions) {
  // The test needs a template: when the manager's event has no matching Unsubscribe, the body is
  // dropped and the call does nothing, while in an ordinary function the same code would fail to
  // compile. The old subscription is removed here because Unsubscribe() does not handle missions.
  if constexpr (requires { missions->OnMissionComplete.Unsubscribe(this); }) {
    if (!missions) return;
    missions->OnMissionComplete.Unsubscribe(this);
    missions->OnMissionComplete.Subscribe(this, &GameResults::OnMissionComplete);
  }
}

void GameResults::Unsubscribe() {
  // Each manager is checked on its own, as some may be absent when the reset runs. An event added
  // to Subscribe needs its counterpart here, or resets would make it count double.
  if (BingoManager::Instance) {
    BingoManager& round = *BingoManager::Instance;
    round.SessionInitialized.Unsubscribe(this);
    round.BingoMade.Unsubscribe(this);
    round.MultiBingoMade.Unsubscribe(this);
    round.DaubMade.Unsubscribe(this);
  }
  if (PowerUpsManager::Instance) PowerUpsManager::Instance->PowerupExecuted.Unsubscribe(this);
  if (PlayerManager::Instance) PlayerManager::Instance->OnLevelUp.Unsubscribe(this);
  if (IAPManager::Instance) IAPManager::Instance->OnPurchaseSuccess.Unsubscribe(this);
  if (HOGManager::Instance) HOGManager::Instance->OnRoomComplete.Unsubscribe(this);
}

void GameResults::Subscribe() {
  if (BingoManager::Instance) {
    BingoManager& round = *BingoManager::Instance;
    round.SessionInitialized.Subscribe(this, &GameResults::OnRoundStart);
    round.BingoMade.Subscribe(this, &GameResults::OnBingoMade);
    round.MultiBingoMade.Subscribe(this, &GameResults::OnMultiBingoMade);
    round.DaubMade.Subscribe(this, &GameResults::OnDaubMade);
  }
  if (PowerUpsManager::Instance)
    PowerUpsManager::Instance->PowerupExecuted.Subscribe(this, &GameResults::OnPowerupExecuted);
  if (PlayerManager::Instance)
    PlayerManager::Instance->OnLevelUp.Subscribe(this, &GameResults::OnPlayerLevelUp);
  if (IAPManager::Instance)
    IAPManager::Instance->OnPurchaseSuccess.Subscribe(this, &GameResults::OnPurchaseMade);
  if (HOGManager::Instance)
    HOGManager::Instance->OnRoomComplete.Subscribe(this, &GameResults::OnRoomComplete);
  // The reference is turned into a plain pointer, and is followed only when it is set;
  // FollowMissions returns at once on null.
  FollowMissions(MissionsManager::Instance ? &*MissionsManager::Instance : nullptr);
}

void GameResults::Add(QaCounter counter) {
  const auto index = static_cast<size_t>(counter);
  ++counts[index];
  // The count goes up even when the panel has no label for it.
  if (index < labels.size()) labels[index]->SetText(tools::CountText(counter, counts[index]));
}

void GameResults::OnRoundStart(const SessionProperties& properties) {
  Add(QaCounter::Rounds);
  // A round with 2 cards at bet level 3 raises three counters: all rounds, rounds with 2 cards and
  // rounds at bet 3. At bet level 5 only the first two go up.
  if (const auto cards =
          tools::OneOfFour(QaCounter::Rounds1Card, BingoManager::Instance->GetPlayerCardsCount()))
    Add(*cards);
  if (const auto bet = tools::OneOfFour(QaCounter::RoundsBet1, properties.BetLevel)) Add(*bet);
}

void GameResults::OnBingoMade(const BingoData& bingo) {
  // Bingos of other players are reported through the same event and are left out.
  if (bingo.LocalPlayer) Add(QaCounter::Bingo);
}

void GameResults::OnMultiBingoMade(int bingos) {
  // Counts one multi-bingo event by its size from 1 to 4; a larger one is not counted.
  if (const auto counter = tools::OneOfFour(QaCounter::SingleBingo, bingos)) Add(*counter);
}

void GameResults::OnDaubMade(BingoCard& card, int slot, bool rewarded) {
  // A daub without a reward changes no counter at all.
  if (!rewarded) return;
  Add(QaCounter::Daubs);
  Add(isEven(card, slot) ? QaCounter::Even : QaCounter::Odd);
  for (int column = 0; column < kColumns; ++column) {
    if (isSlotInColumn(slot, column)) Add(*tools::ColumnCounter(column));
  }
}

void GameResults::OnPowerupExecuted(PowerUpTypes kind, const std::vector<Ref<CardSlot>>& /*slots*/) {
  // The total rises for kinds without a counter too, so it can exceed the sum of the single kinds.
  Add(QaCounter::Powerups);
  if (const auto counter = tools::CounterOf(kind)) Add(*counter);
}

// Each event counts as one level-up, whatever level it reports.
void GameResults::OnPlayerLevelUp(int /*level*/) { Add(QaCounter::Levelup); }

void GameResults::OnPurchaseMade() { Add(QaCounter::RealPurchase); }

void GameResults::OnRoomComplete() { Add(QaCounter::HOGRoom); }

void GameResults::OnMissionComplete() { Add(QaCounter::Mission); }
