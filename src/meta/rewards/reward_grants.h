#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/wallet/credit.h"

struct PowerupDraw;
enum class SessionRewardTypes;

// Every feature pays its rewards here. Server documents and designer data name a reward by its kind ("Coins",
// "standardCardPack", a power-up's id); this is the one place that reads those names, and each kind is paid
// by the owner of its balance, which tells the backend as it does for every change of its own.

/// What a reward kind pays into.
enum class Payout {
  /// Nothing: the kind is only shown, as the paw hunt's round key, which is spent where it is found.
  Nothing,
  Coins,
  Flowers,
  /// The power-up of the kind's id.
  Powerup,
  /// Power-ups drawn from the rarity groups.
  RandomPowerups,
  /// Power-ups drawn from the one rarity group that the kind names ("Common", "Super", "Epic", "Ultimate").
  RarityPowerups,
  /// One common card pack, whatever the amount.
  CommonCardPack,
  /// Rounds with a free auto-daub.
  AutoDaubRounds,
};

/// What the kind of that name pays; none when the game knows no kind of that name. The names of the table
/// are exact; a power-up is named by its id in the catalogue, in any letter case.
std::optional<Payout> PayoutOf(std::string_view kind);

/// A reward as documents name it.
struct Reward {
  std::string kind;
  int amount = 0;
};

/// How the backend learns of a grant.
enum class Backing {
  /// The owner of the balance tells it, as after every change of its own.
  Mirror,
  /// It has paid the reward already, with a purchase or a claimed message: only the device's balance moves.
  /// Only coins, flowers and power-ups of an id can be paid so.
  Granted,
};

/// Why a reward is paid and how it is shown.
struct Grant {
  Source source;
  /// Icons fly to the header; without a flight the header shows the new balance at once.
  std::optional<Flight> flight = {};
  Backing backing = Backing::Mirror;
  /// How a draw of random power-ups spreads over the rarity groups; all common when none is given.
  PowerupDraw (*spread)(int amount) = nullptr;
};

/// Pays the reward through the owner of its balance. A kind that the game does not know pays nothing and
/// is logged by name; so is one that cannot be paid as `how` asks. Answers whether it was paid.
bool PayReward(const Reward& reward, const Grant& how);

/// Pays the rewards in their order, the power-ups of an id together in one grant of the inventory at the
/// place of the first of them, and those drawn by rarity together in one draw at the place of the first of
/// them, so that the backend and analytics hear of them once. Answers whether every
/// one of them was paid; those that cannot be are logged by name and skipped.
bool PayRewards(const std::vector<Reward>& rewards, const Grant& how);

/// Pays a reward that designer data names by a kind of the round's tally, as the quests do: the tally's
/// coins, flowers and power-ups are the rewards of those names. Its other kinds are no reward, and are
/// refused and logged by name (the tally's gift box is no gift-box power-up).
bool PayTallyReward(SessionRewardTypes kind, int amount, const Grant& how);
