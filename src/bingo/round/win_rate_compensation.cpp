/*
 * Counts the rounds in a row without a bingo and builds up a bonus on the win rate from them.
 * InitWinRatePref has to run before CheckWinRate, which would otherwise write over the stored
 * values with a count begun at 0.
 */
#include "bingo/round/win_rate_compensation.h"

#include <algorithm>

#include "engine/system/prefs.h"

namespace {

constexpr const char* kWinRateKey = "BINGO_GAME_WIN_RATE";
constexpr const char* kLimitCountKey = "BINGO_GAME_WIN_RATE_LIMIT_COUNT";

}  // namespace

void WinRateCompensation::InitWinRatePref() {
  winRate = engine::Prefs::GetFloat(kWinRateKey);
  winRateCount = engine::Prefs::GetInt(kLimitCountKey);
}

float WinRateCompensation::WinRate(float share) const { return std::min(1.F, winRate + share); }

void WinRateCompensation::CheckWinRate(bool bingoMade, int limit, float step) {
  if (bingoMade) {
    winRate = 0;
    winRateCount = 0;
  } else {
    ++winRateCount;
  }
  // With a limit of 3 and a step of 0.1, the third round without a bingo brings the bonus to 0.1
  // and the fourth to 0.2. The sum itself has no ceiling; only WinRate cuts its result to 1.
  if (winRateCount >= limit) winRate += step;
  engine::Prefs::SetFloat(kWinRateKey, winRate);
  engine::Prefs::SetInt(kLimitCountKey, winRateCount);
}
