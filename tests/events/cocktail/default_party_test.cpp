#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>

#include "backend/documents/network_data.h"
#include "events/round_tables.h"
#include "server_support/temp_folder.h"

namespace {

constexpr int kLadderRows = 5;

// The party that ships is one that a new player can play through within one run of it, on the strawberries
// that the server hands out, and whose ladder has a row for each of its rounds.
TEST(DefaultCocktailParty, IsWholeAndCanBeFinishedWithinARun) {
  std::ifstream file(server_support::DefaultsDir() + "/settings.json");
  const nlohmann::json settings = nlohmann::json::parse(file);
  const nlohmann::json* party = nullptr;
  for (const nlohmann::json& entry : settings.at("eventSchedule"))
    if (entry.at("name") == "DiradUzar") party = &entry;
  ASSERT_NE(party, nullptr);

  std::string why;
  const auto tables = ReadCocktailTables(Networking::NetworkRequestData(party->at("data").dump()), &why);
  ASSERT_TRUE(tables) << why;
  EXPECT_EQ(static_cast<int>(tables->rounds.size()), kLadderRows);
  int needed = 0;
  for (const CocktailRoundDB& round : tables->rounds) {
    ASSERT_EQ(round.CocktailRewards.size(), 3U);
    for (const CocktailRewards& cocktail : round.CocktailRewards) {
      EXPECT_GT(cocktail.progress, 0);
      needed += cocktail.progress;
    }
  }
  constexpr int kSecondsADay = 86400;
  const int days = party->at("length").get<int>() / kSecondsADay;
  const int handedOut =
      party->at("startingTools").get<int>() + (days - 1) * party->at("dailyTools").get<int>();
  EXPECT_GE(handedOut, needed);
}

}  // namespace
