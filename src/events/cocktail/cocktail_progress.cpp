#include "events/cocktail/cocktail_progress.h"

#include <algorithm>

#include "backend/documents/network_data.h"

namespace {

constexpr float kFullGlass = 0.99F;
constexpr float kHalfGlass = 0.5F;

std::vector<int> ThreeOf(std::vector<int> values) {
  values.resize(kCocktailsPerRound, 0);
  return values;
}

bool InRange(int value, int count) { return value >= 0 && value < count; }

}  // namespace

bool CocktailUserData::RoundAwaitsCollect() const {
  return std::ranges::all_of(cocktailFill, [](int fill) { return fill == 1; });
}

std::optional<CocktailUserData> ReadCocktailUserData(const Networking::NetworkData& document,
                                                     int roundCount) {
  const auto tool = document.GetInt("tool");
  const auto round = document.GetInt("round");
  const auto cocktail = document.GetInt("currentCocktail");
  const auto isCompleted = document.GetBoolean("isCompleted");
  const auto progress = document.GetIntList("cocktailProgress");
  const auto fill = document.GetIntList("cocktailFill");
  if (!tool || !round || !cocktail || !isCompleted || !progress || !fill) return std::nullopt;

  CocktailUserData data{.tool = *tool,
                        .isCompleted = *isCompleted,
                        .currentRound = InRange(*round, roundCount) ? *round : 0,
                        .currentCocktail = InRange(*cocktail, kCocktailsPerRound) ? *cocktail : 0,
                        .cocktailProgress = ThreeOf(*progress),
                        .cocktailFill = ThreeOf(*fill)};
  for (int& poured : data.cocktailProgress) poured = std::max(poured, 0);
  for (int& filled : data.cocktailFill) filled = filled == 1 ? 1 : 0;
  return data;
}

Networking::NetworkRequestData WriteCocktailUserData(const CocktailUserData& progress) {
  Networking::NetworkRequestData document;
  document.AddNumber("tool", progress.tool)
      .AddNumber("round", progress.currentRound)
      .AddNumber("currentCocktail", progress.currentCocktail)
      .AddNumberList("cocktailProgress", progress.cocktailProgress)
      .AddNumberList("cocktailFill", progress.cocktailFill)
      .AddBoolean("isCompleted", progress.isCompleted);
  return document;
}

CocktailPour PlanPour(int progress, int needed, int tools) {
  const int poured = std::clamp(needed - progress, 0, std::max(tools, 0));
  const int target = progress + poured;
  return {.poured = poured, .target = target, .full = target >= needed};
}

GlassStage GlassStageFor(float fill) {
  if (fill >= kFullGlass) return GlassStage::Third;
  if (fill >= kHalfGlass) return GlassStage::Second;
  if (fill > 0) return GlassStage::First;
  return GlassStage::Empty;
}

CocktailPay ApplyPour(CocktailUserData& progress, const CocktailRound& round, const CocktailPour& pour) {
  const int current = progress.currentCocktail;
  if (!InRange(current, kCocktailsPerRound)) return {};
  progress.tool -= pour.poured;
  progress.cocktailProgress[current] = pour.target;
  if (!pour.full) return {};

  progress.cocktailFill[current] = 1;
  if (current + 1 < kCocktailsPerRound) ++progress.currentCocktail;
  if (!InRange(current, static_cast<int>(round.cocktails.size()))) return {};
  const CocktailGoal& goal = round.cocktails[current];
  return {.coins = goal.coins, .flowers = goal.flowers};
}

CocktailCollect CollectRound(CocktailUserData& progress, const CocktailRound& round,
                             const std::vector<CocktailPrize>& finalRewards, int roundCount) {
  CocktailCollect collect{.roundsDone = progress.currentRound + 1};
  progress.currentRound = collect.roundsDone;
  progress.currentCocktail = 0;
  progress.cocktailProgress.assign(kCocktailsPerRound, 0);
  progress.cocktailFill.assign(kCocktailsPerRound, 0);

  const bool lastRound = progress.currentRound >= roundCount;
  if (!progress.isCompleted) {
    for (const CocktailPrize& reward : round.rewards) {
      if (reward.id == "Coin") collect.pay.coins += reward.amount;
      if (reward.id == "Flowers") collect.pay.flowers += reward.amount;
    }
    if (lastRound) {
      progress.isCompleted = true;
      collect.eventCompleted = true;
      if (!finalRewards.empty()) collect.pay.coins += finalRewards[0].amount;
      if (finalRewards.size() > 1) collect.pay.flowers += finalRewards[1].amount;
    }
  }
  if (lastRound) progress.currentRound = 0;
  return collect;
}
