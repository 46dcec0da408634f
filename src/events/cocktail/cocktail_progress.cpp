/*
 * Works out how pours and collects change the stored progress and what they pay, on plain data
 * alone. `PlanPour` sizes a pour, `ApplyPour` books it, and once every fill is 1
 * `RoundAwaitsCollect` holds until `CollectRound` clears the fills. `FitToTable` has to run on
 * loaded progress first, because `ApplyPour` indexes the per-cocktail lists with `.at`, which
 * throws on a short list.
 */
#include "events/cocktail/cocktail_progress.h"

#include <algorithm>

#include "meta/rewards/reward_grants.h"

namespace {

constexpr float kFullGlass = 0.99F;
constexpr float kHalfGlass = 0.5F;

bool InRange(int value, int count) { return value >= 0 && value < count; }

}  // namespace

bool RoundAwaitsCollect(const CocktailUserData& progress) {
  return std::ranges::count(progress.cocktailFill, 1) == kCocktailsPerRound;
}

// `resize` both cuts and pads, so each list ends up with exactly one entry per cocktail whatever
// was stored.
void FitToTable(CocktailUserData& progress, int roundCount) {
  if (!InRange(progress.currentRound, roundCount)) progress.currentRound = 0;
  if (!InRange(progress.currentCocktail, kCocktailsPerRound)) progress.currentCocktail = 0;
  progress.cocktailProgress.resize(kCocktailsPerRound, 0);
  progress.cocktailFill.resize(kCocktailsPerRound, 0);
  for (int& poured : progress.cocktailProgress) poured = std::max(poured, 0);
  for (int& filled : progress.cocktailFill) filled = filled == 1 ? 1 : 0;
}

CocktailPour PlanPour(int progress, int needed, int tools) {
  // With 3 of 10 poured and 4 tools this pours 4 and reaches 7; with 9 tools it pours 7 and is
  // full. Negative tools count as 0, as `std::clamp` needs an upper bound no lower than its lower
  // one.
  const int poured = std::clamp(needed - progress, 0, std::max(tools, 0));
  const int target = progress + poured;
  return {.poured = poured, .target = target, .full = target >= needed};
}

GlassStage GlassStageFor(float fill) {
  // Tested from the top down, so the first threshold reached wins: 0.6 gives Second, and 0.995
  // already gives Third.
  if (fill >= kFullGlass) return GlassStage::Third;
  if (fill >= kHalfGlass) return GlassStage::Second;
  if (fill > 0) return GlassStage::First;
  return GlassStage::Empty;
}

CocktailPay ApplyPour(CocktailUserData& progress, const CocktailEventRoundData& round,
                      const CocktailPour& pour) {
  const int current = progress.currentCocktail;
  // A full cocktail has paid already.
  if (!InRange(current, kCocktailsPerRound) || progress.cocktailFill.at(current) == 1) return {};
  progress.tool -= pour.poured;
  progress.cocktailProgress.at(current) = pour.target;
  if (!pour.full) return {};

  progress.cocktailFill.at(current) = 1;
  // The last cocktail stays current once it is full, which keeps the index valid and lets the
  // check above turn further pours away.
  if (current + 1 < kCocktailsPerRound) ++progress.currentCocktail;
  // A cocktail without a reward entry is still marked full; it just pays nothing.
  if (!InRange(current, static_cast<int>(round.cocktailRewards.size()))) return {};
  const std::vector<int>& amount = round.cocktailRewards[current].amount;
  return {.coins = amount.empty() ? 0 : amount[0], .flowers = amount.size() < 2 ? 0 : amount[1]};
}

CocktailCollect CollectRound(CocktailUserData& progress, const CocktailEventRoundData& round,
                             int roundCount) {
  // Taken before the round wraps below: the last of 5 rounds has index 4 and reports 5, while the
  // progress goes back to 0. The caller checks that the round is full; nothing here does.
  CocktailCollect collect{.roundsDone = progress.currentRound + 1};
  progress.currentRound = collect.roundsDone;
  progress.currentCocktail = 0;
  progress.cocktailProgress.assign(kCocktailsPerRound, 0);
  progress.cocktailFill.assign(kCocktailsPerRound, 0);

  const bool lastRound = progress.currentRound >= roundCount;
  // Read before the flag is set further down, so the last round pays its own rewards and the final
  // ones together, and replayed rounds pay nothing.
  if (!progress.isCompleted) {
    for (const RoundRewards& reward : round.roundRewards) {
      const std::optional<Payout> payout = PayoutOf(reward.id);
      if (payout == Payout::Coins) collect.pay.coins += reward.amount;
      if (payout == Payout::Flowers) collect.pay.flowers += reward.amount;
    }
    if (lastRound) {
      progress.isCompleted = true;
      collect.eventCompleted = true;
      const std::vector<FinalReward>& finals = round.finalRewards;
      if (!finals.empty()) collect.pay.coins += finals[0].amount;
      if (finals.size() > 1) collect.pay.flowers += finals[1].amount;
    }
  }
  if (lastRound) progress.currentRound = 0;
  return collect;
}
