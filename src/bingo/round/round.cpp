/*
 * Holds the steps that every kind of round shares and tracks which round has its cards on the
 * table. A start goes through PrepareSession, the caller's deal and OpenSession; numbers then pass
 * through Call, and ClearSessionData takes everything down. `dealtRound` is set by the first step
 * and reset by the last, and Current() relies on it.
 */
#include "bingo/round/round.h"

#include <fmt/core.h>

#include <algorithm>

#include "bingo/cards/bingo_card.h"
#include "bingo/cards/card_rules.h"
#include "bingo/gameplay/round_table.h"
#include "bingo/round/bingo_manager.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/log.h"
#include "engine/system/random.h"
#include "shell/audio/music_controller.h"
#include "shell/audio/sfx_storage.h"

namespace {

constexpr float kMusicVolumeInRound = 0.5F;

}  // namespace

Round::Round() = default;

// A dealt round comes before the tutorial flag, so changing the flag during play does not redirect
// reports from the cards.
Round& Round::Current() {
  if (dealtRound) return *dealtRound;
  if (BingoManager::Instance->isTutorialRound && tutorialRound) return *tutorialRound;
  return *BingoManager::Instance;
}

RoundEvents& Round::Any() {
  static RoundEvents events;
  return events;
}

bool Round::CheckIfNumberCalled(int number) const { return std::ranges::count(numbersCalled, number) > 0; }

void Round::AWrongDaubIsMade(int /*cardIndex*/, int /*slotIndex*/) {
  SFXStorage::Instance->PlayButtonClick();
}

void Round::AnItemCollected(BingoCard& card, int slotIndex, const LootItemData& item, int count) {
  Announce(&RoundEvents::ItemCollected, item, card, slotIndex, count);
}

void Round::PrepareSession(const RoomProperties& room, int playerCards, int betLevel) {
  // Rounds may share the pool's cards, so the old round has to release them first. Its clearing
  // also resets `dealtRound`, which is why the assignment follows.
  if (dealtRound) dealtRound->ClearSessionData();
  dealtRound = this;
  curRoomProperties = room;
  curSessionRewards = {};
  curSessionCollectedMissionItems.clear();
  CurSessionProperties = room.CalculateSessionProperties(engine::Random::Game());
  CurSessionProperties.BetLevel = betLevel;
  CurSessionProperties.MaxBet = betLevel == room.maxBetLevel;

  const int poolSize = table->CardsPool().Count();
  if (playerCards > poolSize) {
    engine::Log::Error(
        fmt::format("Wanted cards count ({}) is more than what the pool has ({}). Clamping them down to be "
                    "the same as the pool",
                    playerCards, poolSize));
  }
  // The iterator arithmetic below needs a count within the pool: 6 cards wanted from a pool of 4
  // become 4, and a negative count becomes 0.
  playerCardsCount = std::clamp(playerCards, 0, poolSize);
  activeCards.assign(table->CardsPool().begin(), table->CardsPool().begin() + playerCardsCount);
}

void Round::OpenSession(int playersShown) {
  // Read here and not in PrepareSession, because the caller may replace the drawn BingoCount in
  // between.
  bingosLeft = CurSessionProperties.BingoCount;
  table->Open(
      {.cards = playerCardsCount, .bingos = bingosLeft, .players = playersShown, .autoDaub = autoDaubOn});
  MusicController::Instance->ChangeVolume(kMusicVolumeInRound);
  Announce(&RoundEvents::SessionInitialized, CurSessionProperties);
}

void Round::Call(int number, int callIndex) {
  // Recorded before the cards react, so that CheckIfNumberCalled already accepts the number while
  // they are daubed.
  numbersCalled.push_back(number);
  for (const auto& card : activeCards) {
    const int slot = card->IsNumberFound(number);
    // A negative slot means that the card does not hold the number.
    if (slot < 0 || card->IsLocked()) continue;
    if (autoDaubOn) {
      card->Daub(slot, /*special=*/false, /*trivial=*/false, /*reward=*/true);
    } else if (hintHelperOn) {
      card->Hint(slot);
    }
  }
  Announce(&RoundEvents::CallMade, number, callIndex, card_rules::LetterOf(number));
}

void Round::AnnounceDaub(int cardIndex, int slotIndex, bool reward) {
  SFXStorage::Instance->PlayDaubMade();
  Announce(&RoundEvents::DaubMade, *activeCards.at(cardIndex), slotIndex, reward);
}

bool Round::TakeBingo() {
  if (bingosLeft <= 0) return false;
  table->CountBingosDownTo(--bingosLeft);
  return true;
}

void Round::ShowRoundOver() {
  sessionFinished = true;
  table->ShowRoundOver();
  ui::MenuManager::Instance->SetBackEnabled(false);
  SFXStorage::Instance->PlayRoundOver();
}

void Round::ClearSessionData() {
  // The list is emptied before the cards are cleared, so anything that looks at `activeCards`
  // meanwhile finds none.
  for (const auto& card : std::exchange(activeCards, {})) {
    card->ClearData();
    card->Hide();
  }
  playerBingos = playerDaubs = 0;
  numbersCalled.clear();
  numbersToCall.clear();
  sessionFinished = false;
  table->Close();
  MusicController::Instance->ChangeVolume(1);
  // Raised while `dealtRound` is still set, so listeners find this round through Current(). The
  // tally is left as it is, and PrepareSession resets it.
  Announce(&RoundEvents::SessionCleared);
  dealtRound = nullptr;
}
