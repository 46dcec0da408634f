#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Networking {
class NetworkData;
class NetworkRequestData;
}  // namespace Networking

// The rules of the cocktail game, apart from its screens: what the player holds, what a pour does, and what a
// round pays.

/// Each round serves this many cocktails.
inline constexpr int kCocktailsPerRound = 3;

/// The player's progress in the cocktail event, as the backend keeps it. Key "round" is `currentRound`.
struct CocktailUserData {
  int tool = 0;
  bool isCompleted = false;
  int currentRound = 0;
  int currentCocktail = 0;
  /// Units poured into each cocktail of the round.
  std::vector<int> cocktailProgress = std::vector<int>(kCocktailsPerRound, 0);
  /// 1 for each cocktail already full.
  std::vector<int> cocktailFill = std::vector<int>(kCocktailsPerRound, 0);

  /// Every cocktail of the round is full and the round's rewards are still to be collected.
  bool RoundAwaitsCollect() const;
};

/// Reads a stored progress document; none when one of its keys is missing or mistyped. A round outside the
/// `roundCount` rounds or a cocktail outside the round becomes 0, and short lists are padded to three.
std::optional<CocktailUserData> ReadCocktailUserData(const Networking::NetworkData& document, int roundCount);
/// The document that the backend keeps, keys in the order the backend has always had them.
Networking::NetworkRequestData WriteCocktailUserData(const CocktailUserData& progress);

/// One cocktail of a round: the units it takes and what filling it pays.
struct CocktailGoal {
  int progress = 1;
  int coins = 0;
  int flowers = 0;
};

/// A round reward or a final reward.
struct CocktailPrize {
  std::string id;
  int amount = 0;
};

/// What a round offers.
struct CocktailRound {
  std::vector<CocktailGoal> cocktails;
  std::vector<CocktailPrize> rewards;
};

/// Coins and flowers to pay.
struct CocktailPay {
  int coins = 0;
  int flowers = 0;
  bool operator==(const CocktailPay&) const = default;
};

/// A press of the blender: as many tools as the cocktail still needs, or all the player has if that is less.
struct CocktailPour {
  int poured = 0;
  /// The cocktail's progress afterwards.
  int target = 0;
  bool full = false;
};
CocktailPour PlanPour(int progress, int needed, int tools);

/// The look of a glass for the share of its cocktail that is poured.
enum class GlassStage { Empty, First, Second, Third };
GlassStage GlassStageFor(float fill);

/// Spends the pour's tools on the current cocktail. A full cocktail pays its coins and flowers and hands on
/// to the next; the third one leaves the round waiting for its collect.
CocktailPay ApplyPour(CocktailUserData& progress, const CocktailRound& round, const CocktailPour& pour);

/// Ends a round that awaits its collect and moves to the next. Until the event is completed it pays the
/// round's "Coin" and "Flowers" rewards, and after the last round the two final rewards (coins, then
/// flowers) as well; play then goes on from the first round.
struct CocktailCollect {
  CocktailPay pay;
  /// The number of rounds done, counted from 1, for the screens.
  int roundsDone = 0;
  /// This collect completed the event.
  bool eventCompleted = false;
};
CocktailCollect CollectRound(CocktailUserData& progress, const CocktailRound& round,
                             const std::vector<CocktailPrize>& finalRewards, int roundCount);
