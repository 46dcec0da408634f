/*
 * Plans at which calls the opponents make their bingos and puts their names together from lists.
 * The functions keep no state and draw from the generator they are given.
 */
#include "bingo/opponents/opponent_rules.h"

#include <algorithm>

#include "bingo/cards/card_rules.h"
#include "bingo/round/session_properties.h"
#include "engine/system/random.h"

namespace {

/// The call at which the opponents begin is drawn from this range.
constexpr int kEarliestStart = 10;
constexpr int kLatestStart = 15;

int OnlineBingos(const SessionProperties& round, engine::Random& random) {
  const float difficulty = random.Range(round.MultiplayerMinAIDifficulty, round.MultiplayerMaxAIDifficulty);
  // The fraction is dropped: a difficulty of 0.25 with 10 opponents gives 2 bingos.
  return static_cast<int>(difficulty * static_cast<float>(round.AIPlayersCount));
}

std::string AnyOf(const std::vector<std::string>& names, engine::Random& random) {
  // An empty list has no index to draw, so it yields an empty part.
  return names.empty() ? "" : names[random.Range(0, static_cast<int>(names.size()))];
}

}  // namespace

std::vector<int> ScheduleOpponentBingos(const SessionProperties& round, engine::Random& random) {
  using card_rules::kHighestNumber;
  const int calls = round.IsMultiplayer ? kHighestNumber : std::clamp(round.CallsCount, 1, kHighestNumber);
  const int bingos = round.IsMultiplayer ? OnlineBingos(round, random) : round.BingoCount;
  const int start = random.Range(kEarliestStart, kLatestStart + 1);
  const int middle = calls / 2;
  // With 40 calls, 10 bingos and a start of 12, three fall on calls 12 to 19 and six on 20 to 39.
  // If the middle isn't past the start, the early range would be empty, so all go late.
  const int early = middle > start ? bingos / 3 : 0;

  std::vector<int> bingosAtCalls(calls);
  for (int i = 0; i < bingos - 1; ++i) {
    ++bingosAtCalls[i < early ? random.Range(start, middle) : random.Range(middle, calls)];
  }
  // The last bingo is fixed to the final call, even when the planned count is 0.
  ++bingosAtCalls.back();
  return bingosAtCalls;
}

std::string OpponentNames::Draw(engine::Random& random) const {
  const std::string first = AnyOf(random.Range(0, 2) == 0 ? maleNames : femaleNames, random);
  return first + " " + AnyOf(surnames, random);
}
