/*
 * Turns a reward named by text into a payment made by the owner of the matching balance. PayoutOf
 * finds what a name pays into, first in the table and then among the power-ups, and Pay calls the
 * storage or manager for it. PayReward takes one reward through these steps, PayRewards first
 * merges the power-ups of a whole list, and PayTallyReward lets only three kinds of the round's
 * tally through. The answer false comes from Refuse, which logs the reason.
 */
#include "meta/rewards/reward_grants.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <utility>

#include "bingo/powerups/powerup_storage.h"
#include "bingo/round/session_rewards.h"
#include "engine/system/enum_name.h"
#include "meta/collectibles/collectibles_manager.h"
#include "meta/missions/missions_manager.h"
#include "player/wallet/currency_manager.h"
#include "shell/foundations/debugger.h"

namespace {

/// The reward kinds by name. A new kind of an existing payout is one line here.
constexpr std::array<std::pair<std::string_view, Payout>, 11> kKinds = {{
    {"Coins", Payout::Coins},
    // The events' documents spell their coins so.
    {"Coin", Payout::Coins},
    {"Flowers", Payout::Flowers},
    {"Powerups", Payout::RandomPowerups},
    // The calendar's days name the rarity group of each power-up they draw.
    {"Common", Payout::RarityPowerups},
    {"Super", Payout::RarityPowerups},
    {"Epic", Payout::RarityPowerups},
    {"Ultimate", Payout::RarityPowerups},
    {"AutoDaubRounds", Payout::AutoDaubRounds},
    {"standardCardPack", Payout::CommonCardPack},
    {"Key", Payout::Nothing},
}};

constexpr int kCommonCardPack = 0;

// Gives false in every case, so a caller can log and decline in a single return.
bool Refuse(const Reward& reward, std::string_view why) {
  Quorin::Debugger::Error(fmt::format("The reward {} x{} is not paid: {}", reward.kind, reward.amount, why));
  return false;
}

bool RefuseUnknown(const Reward& reward) { return Refuse(reward, "the game knows no reward of that kind."); }

// Without a spread, an amount of 5 becomes five common power-ups. Rewards that name their rarity
// do not pass through here.
PowerupDraw DrawOf(int amount, const Grant& how) {
  return how.spread ? how.spread(amount) : PowerupDraw{.common = amount};
}

/// Adds the reward, whose kind names a rarity group, to the draw.
void AddToDraw(PowerupDraw& draw, const Reward& reward) {
  if (reward.kind == "Super") {
    draw.super += reward.amount;
  } else if (reward.kind == "Epic") {
    draw.epic += reward.amount;
  } else if (reward.kind == "Ultimate") {
    draw.ultimate += reward.amount;
  } else {
    // Takes every kind not tested above, not just "Common", so a rarity name added to the table
    // needs its own branch to avoid being counted as common.
    draw.common += reward.amount;
  }
}

bool PayDraw(const PowerupDraw& draw, const Grant& how) {
  if (how.flight) {
    PowerupStorage::Instance->AddRandomPowerupsWithAnimation(draw, *how.flight, how.source);
  } else {
    PowerupStorage::Instance->AddRandomPowerups(draw, how.source);
  }
  return true;
}

bool PayPowerups(const PowerupCounts& powerups, const Grant& how) {
  PowerupStorage& storage = *PowerupStorage::Instance;
  // Tested before the flight, because a grant the backend has already made must go through the
  // bought call even when nothing flies; an empty Flight then stands in.
  if (how.backing == Backing::Granted) {
    storage.AddPowerupsWithAnimationBought(powerups, how.flight.value_or(Flight{}), how.source);
  } else if (how.flight) {
    storage.AddPowerupsWithAnimation(powerups, *how.flight, how.source);
  } else {
    storage.AddPowerups(powerups, how.source);
  }
  return true;
}

bool Pay(const Reward& reward, Payout payout, const Grant& how) {
  // The check below also covers Payout::Nothing: a "Key" counts as paid under Mirror but is
  // refused under Granted.
  const bool granted = how.backing == Backing::Granted;
  // The backend draws no power-ups, opens no packs and keeps no free rounds for the player.
  if (granted && payout != Payout::Coins && payout != Payout::Flowers && payout != Payout::Powerup)
    return Refuse(reward, "the backend pays no reward of that kind.");
  switch (payout) {
    case Payout::Nothing:
      return true;
    case Payout::Coins:
    case Payout::Flowers: {
      const Credit credit{.amount = reward.amount,
                          .currency = payout == Payout::Coins ? CurrencyType::Coins : CurrencyType::Flowers,
                          .source = how.source,
                          .flight = how.flight};
      if (granted) {
        CurrencyManager::Instance->AddBought(credit);
      } else {
        CurrencyManager::Instance->Add(credit);
      }
      return true;
    }
    case Payout::Powerup:
      return PayPowerups({{reward.kind, reward.amount}}, how);
    case Payout::RandomPowerups:
      return PayDraw(DrawOf(reward.amount, how), how);
    case Payout::RarityPowerups: {
      PowerupDraw draw;
      AddToDraw(draw, reward);
      return PayDraw(draw, how);
    }
    case Payout::CommonCardPack:
      CollectiblesManager::Instance->AddCardPack(kCommonCardPack);
      return true;
    case Payout::AutoDaubRounds:
      MissionsManager::Instance->AddAutoDaubs(reward.amount);
      return true;
  }
  // The switch has no default, so a compiler can warn when a new Payout lacks a case. This line is
  // reached only by a value outside the enumeration.
  return RefuseUnknown(reward);
}

}  // namespace

std::optional<Payout> PayoutOf(std::string_view kind) {
  // The table comes first, so a power-up whose id equals one of its names could not be paid by
  // that id.
  const auto known = std::ranges::find(kKinds, kind, &std::pair<std::string_view, Payout>::first);
  if (known != kKinds.end()) return known->second;
  // Before the storage exists, power-up ids count as unknown instead of being looked up through a
  // null instance.
  if (PowerupStorage::Instance && PowerupStorage::Instance->GetSpecificPowerupFromVault(kind))
    return Payout::Powerup;
  return std::nullopt;
}

bool PayReward(const Reward& reward, const Grant& how) {
  const std::optional<Payout> payout = PayoutOf(reward.kind);
  return payout ? Pay(reward, *payout, how) : RefuseUnknown(reward);
}

bool PayRewards(const std::vector<Reward>& rewards, const Grant& how) {
  PowerupCounts powerups;
  PowerupDraw draw;
  // The first pass pays nothing; it only adds up. Two of one power-up, five coins and one more of
  // that power-up become a single grant of three, followed by the coins.
  for (const Reward& reward : rewards) {
    const std::optional<Payout> payout = PayoutOf(reward.kind);
    if (payout == Payout::RarityPowerups) AddToDraw(draw, reward);
    if (payout != Payout::Powerup) continue;
    const auto same = std::ranges::find(powerups, reward.kind, &PowerupCounts::value_type::first);
    if (same == powerups.end()) {
      powerups.emplace_back(reward.kind, reward.amount);
    } else {
      same->second += reward.amount;
    }
  }
  // Starts as true, so an empty list counts as paid.
  bool paid = true;
  bool powerupsPaid = false, drawPaid = false;
  for (const Reward& reward : rewards) {
    const std::optional<Payout> payout = PayoutOf(reward.kind);
    if (!payout) {
      // The call stands to the left of `&& paid` here and below, so that one refusal does not
      // short-circuit the payments after it.
      paid = RefuseUnknown(reward) && paid;
    } else if (*payout == Payout::Powerup) {
      // std::exchange returns the old flag while setting it, so the merged grant goes out at the
      // first power-up and later ones are passed over.
      if (!std::exchange(powerupsPaid, true)) paid = PayPowerups(powerups, how) && paid;
    } else if (*payout == Payout::RarityPowerups && how.backing == Backing::Mirror) {
      if (!std::exchange(drawPaid, true)) paid = PayDraw(draw, how) && paid;
    } else {
      // Rarity rewards under Granted end up here too, and Pay refuses each by name.
      paid = Pay(reward, *payout, how) && paid;
    }
  }
  return paid;
}

bool PayTallyReward(SessionRewardTypes kind, int amount, const Grant& how) {
  // The enumerator's name becomes the kind, so the three kinds accepted below must be spelt in the
  // enumeration as they are in the table.
  const Reward reward{EnumName<SessionRewardTypes::EventItems>(kind), amount};
  switch (kind) {
    case SessionRewardTypes::Coins:
    case SessionRewardTypes::Flowers:
    case SessionRewardTypes::Powerups:
      return PayReward(reward, how);
    default:
      return Refuse(reward, "the round's tally holds it, but it is no reward.");
  }
}
