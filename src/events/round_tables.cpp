/*
 * Parses the "data" of clicker and cocktail event records into round tables, all or nothing. The
 * readers throw Bad with a reason at the first part they cannot accept, and Checked turns that
 * into an empty result at the top, so a caller never sees a half-filled table. Storing is a
 * separate step: the parsers do not touch DownloadEventData, so a refused record leaves the lists
 * of an earlier set-up as they were.
 */
#include "events/round_tables.h"

#include <map>

using Networking::NetworkData;

namespace {

constexpr std::string_view kKey = "Key";

/// Stops a read with the reason.
struct Bad {
  std::string why;
};

std::vector<NetworkData> ListOf(const NetworkData& data, std::string_view key) {
  std::optional<std::vector<NetworkData>> list = data.GetDataList(key);
  if (!list) throw Bad{"no list \"" + std::string(key) + "\""};
  return std::move(*list);
}

int IntOf(const NetworkData& data, std::string_view key) {
  const std::optional<int> value = data.GetInt(key);
  if (!value) throw Bad{"no number \"" + std::string(key) + "\""};
  return *value;
}

/// An id may come as a text or a number; both are kept as text.
std::string TextOf(const NetworkData& data, std::string_view key) {
  if (std::optional<std::string> text = data.GetString(key)) return std::move(*text);
  if (const std::optional<std::int64_t> number = data.GetNumber(key)) return std::to_string(*number);
  throw Bad{"no text \"" + std::string(key) + "\""};
}

// An empty list is accepted, but one entry without its id or amount fails the whole table instead
// of being dropped.
std::vector<RoundRewards> ReadRewards(const NetworkData& data, std::string_view key) {
  std::vector<RoundRewards> rewards;
  for (const NetworkData& entry : ListOf(data, key))
    rewards.push_back({TextOf(entry, "id"), IntOf(entry, "amount")});
  return rewards;
}

std::vector<FinalReward> ReadFinalRewards(const NetworkData& data) {
  std::vector<FinalReward> rewards;
  for (const RoundRewards& entry : ReadRewards(data, "finalRewards"))
    rewards.push_back({entry.id, entry.amount});
  // The first pays coins and the second flowers.
  if (rewards.size() < 2) throw Bad{"fewer than two final rewards"};
  return rewards;
}

std::vector<NetworkData> ReadRounds(const NetworkData& data) {
  std::vector<NetworkData> rounds = ListOf(data, "rounds");
  if (rounds.empty()) throw Bad{"no rounds"};
  return rounds;
}

// `number` is the round's zero-based position and serves the messages only.
RoundRewardsDB ReadClickerRound(const NetworkData& round, const std::string& roundKey, std::size_t number) {
  RoundRewardsDB table;
  table.paws = IntOf(round, "paws");
  table.Reward = ReadRewards(round, "rewards");
  // Both count tiles, not entries: 6 coin tiles, 2 flower tiles and 1 key tile make a pool of 9
  // with 1 key, enough for a "paws" of up to 9.
  int pool = 0, keys = 0;
  for (const NetworkData& entry : ListOf(round, "pawRewards")) {
    PawRewards paw{IntOf(entry, "count"), TextOf(entry, "id"), IntOf(entry, "amount")};
    // Checked for each entry because the sum can hide it: counts of 12 and -3 would add up to a
    // plausible 9.
    if (paw.count < 1) throw Bad{"a tile pool entry of round " + std::to_string(number) + " has no tiles"};
    pool += paw.count;
    if (paw.id == roundKey) keys += paw.count;
    table.PawReward.push_back(std::move(paw));
  }
  if (table.paws < 1 || pool < table.paws) {
    throw Bad{"round " + std::to_string(number) + " has fewer tiles in its pool than \"paws\""};
  }
  // One entry with two key tiles is refused just like two entries with one each.
  if (keys != 1) throw Bad{"round " + std::to_string(number) + " does not hold exactly one key tile"};
  return table;
}

CocktailRewards ReadCocktail(const NetworkData& cocktail, std::size_t number) {
  CocktailRewards reward;
  reward.progress = IntOf(cocktail, "progress");
  if (reward.progress < 1) throw Bad{"a cocktail of round " + std::to_string(number) + " needs no pour"};
  const std::optional<std::vector<int>> amounts = cocktail.GetIntList("amount");
  if (!amounts || amounts->size() < 2) {
    throw Bad{"a cocktail of round " + std::to_string(number) + " pays fewer than coins and flowers"};
  }
  reward.amount = *amounts;
  // The names are optional and their number is not compared with `amount`, so a reader must not
  // take an amount's position as a valid index into `id`.
  reward.id = cocktail.GetStringList("id").value_or(std::vector<std::string>());
  return reward;
}

// Runs `read` and writes the reason only on failure; on success `why` keeps its old text.
// Exceptions other than Bad pass through.
template <class Tables, class Read>
std::optional<Tables> Checked(std::string* why, Read read) {
  try {
    return read();
  } catch (const Bad& bad) {
    if (why) *why = bad.why;
    return std::nullopt;
  }
}

}  // namespace

std::optional<ClickerTables> ReadClickerTables(const NetworkData& data, std::string* why) {
  return Checked<ClickerTables>(why, [&] {
    ClickerTables tables;
    // The server sends "Key"; a number is read as its text.
    tables.roundKey = data.ContainsKey("roundKey") ? TextOf(data, "roundKey") : std::string(kKey);
    tables.finalRewards = ReadFinalRewards(data);
    const std::vector<NetworkData> rounds = ReadRounds(data);
    if (rounds.size() > std::size_t{kClickerMaxRounds}) throw Bad{"more rounds than the board has layouts"};
    for (const NetworkData& round : rounds) {
      // The size before the push is the round's number. `roundKey` has to be read before this
      // loop, since the key tiles are counted by it.
      tables.rounds.push_back(ReadClickerRound(round, tables.roundKey, tables.rounds.size()));
    }
    return tables;
  });
}

std::optional<CocktailTables> ReadCocktailTables(const NetworkData& data, std::string* why) {
  return Checked<CocktailTables>(why, [&] {
    CocktailTables tables;
    tables.finalRewards = ReadFinalRewards(data);
    for (const NetworkData& round : ReadRounds(data)) {
      CocktailRoundDB table;
      const std::size_t number = tables.rounds.size();
      table.Reward = ReadRewards(round, "rewards");
      for (const NetworkData& cocktail : ListOf(round, "cocktailRewards")) {
        table.CocktailRewards.push_back(ReadCocktail(cocktail, number));
      }
      if (std::ssize(table.CocktailRewards) != kCocktailsPerRound) {
        throw Bad{"round " + std::to_string(number) + " does not hold three cocktails"};
      }
      tables.rounds.push_back(std::move(table));
    }
    return tables;
  });
}

// Leaves the cocktail lists alone. The getters return references into these lists, so a reference
// to a single round or reward must not be kept across this call.
void DownloadEventData::GetEventRoundData(const ClickerTables& tables) {
  roundKey = tables.roundKey;
  finalRewards = tables.finalRewards;
  roundRewards = tables.rounds;
}

void DownloadEventData::GetCocktailEventRoundData(const CocktailTables& tables) {
  cocktailFinalRewards = tables.finalRewards;
  cocktailroundRewards = tables.rounds;
}

void DownloadEventData::Clear() {
  roundRewards.clear();
  cocktailroundRewards.clear();
  finalRewards.clear();
  cocktailFinalRewards.clear();
  roundKey.clear();
}
