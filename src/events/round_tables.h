#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/documents/network_data.h"

/// One reward of a round or of a cocktail ladder: an id such as "Coin", "Flowers" or a power-up name.
struct RoundRewards {
  std::string id;
  int amount = 0;
};

/// One final reward of an event. The clicker pays entry 0 as coins and entry 1 as flowers.
struct FinalReward {
  std::string id;
  int amount = 0;
};

/// One entry of a clicker round's tile pool: `count` tiles carry `amount` of `id`.
struct PawRewards {
  int count = 0;
  std::string id;
  int amount = 0;
};

/// A clicker round of the event record.
struct RoundRewardsDB {
  int paws = 0;
  std::vector<RoundRewards> Reward;
  std::vector<PawRewards> PawReward;
};

/// One cocktail of a cocktail round: `progress` units fill it, and it pays `amount` (coins, then flowers).
struct CocktailRewards {
  int progress = 0;
  std::vector<std::string> id;
  std::vector<int> amount;
};

/// A cocktail round of the event record: three cocktails and the round's rewards.
struct CocktailRoundDB {
  std::vector<RoundRewards> Reward;
  std::vector<CocktailRewards> CocktailRewards;
};

/// The clicker round being played.
struct RoundData {
  int pawsCount = 0;
  std::vector<RoundRewards> roundRewards;
  std::vector<PawRewards> pawRewards;
  std::vector<FinalReward> finalRewards;
};

/// The cocktail round being played.
struct CocktailEventRoundData {
  std::vector<RoundRewards> roundRewards;
  std::vector<CocktailRewards> cocktailRewards;
  std::vector<FinalReward> finalRewards;
};

/// The most rounds a clicker event has: the board has a layout for each of them.
inline constexpr int kClickerMaxRounds = 5;
/// Every cocktail round holds exactly this many cocktails.
inline constexpr int kCocktailsPerRound = 3;

/// A clicker event's "data", checked whole.
struct ClickerTables {
  std::string roundKey;
  std::vector<RoundRewardsDB> rounds;
  std::vector<FinalReward> finalRewards;
};

/// A cocktail event's "data", checked whole.
struct CocktailTables {
  std::vector<CocktailRoundDB> rounds;
  std::vector<FinalReward> finalRewards;
};

/// Reads a clicker record's "data", or nothing, with the reason in `why`, when any part would break play:
/// no rounds, more than five, fewer than two final rewards, a round without exactly one key tile, a pool
/// smaller than "paws" or with a count below 1.
std::optional<ClickerTables> ReadClickerTables(const Networking::NetworkData& data,
                                               std::string* why = nullptr);
/// Reads a cocktail record's "data", or nothing when a round lacks three cocktails, a cocktail has a
/// "progress" below 1 or fewer than two "amount" values, or there are no rounds or fewer than two final
/// rewards.
std::optional<CocktailTables> ReadCocktailTables(const Networking::NetworkData& data,
                                                 std::string* why = nullptr);

/// The round tables of the events set up in this session. Each parse replaces its kind's lists, so a game
/// reset that sets the events up again in the same process does not double the rounds.
class DownloadEventData {
 public:
  static const std::vector<RoundRewardsDB>& RoundRewards() { return roundRewards; }
  static const std::vector<CocktailRoundDB>& CocktailRoundRewards() { return cocktailroundRewards; }
  static const std::vector<FinalReward>& FinalRewards() { return finalRewards; }
  static const std::vector<FinalReward>& CocktailFinalRewards() { return cocktailFinalRewards; }
  /// Only the clicker's tables write it.
  static const std::string& RoundKey() { return roundKey; }

  static void GetEventRoundData(const ClickerTables& tables);
  static void GetCocktailEventRoundData(const CocktailTables& tables);
  /// Forgets both kinds, as before the first set-up.
  static void Clear();

 private:
  static inline std::vector<RoundRewardsDB> roundRewards;
  static inline std::vector<CocktailRoundDB> cocktailroundRewards;
  static inline std::vector<FinalReward> finalRewards, cocktailFinalRewards;
  static inline std::string roundKey;
};
