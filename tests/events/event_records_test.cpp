/*
 * Checks how event tables and progress records are read from JSON. Two functions supply small
 * valid tables, and the tests change one spot at a time to see what is refused. Accepted tables go
 * into DownloadEventData, whose static lists are shared by the whole process and replaced by each
 * set-up. Progress records are checked for required fields, for defaults and for a round trip
 * through their own document.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "events/progress/event_progress.h"
#include "events/round_tables.h"

namespace {

using Networking::NetworkRequestData;

// The pool only just fits: its counts, 1 + 2, equal the 3 paws, and it holds exactly one reward
// with the round's key. Changing either breaks a rule of the reader, which the refusal test relies
// on.
nlohmann::json ClickerData() {
  return nlohmann::json::parse(R"({"type": "ClickerGame", "roundKey": "Key",
    "rounds": [{"paws": 3, "rewards": [{"id": "Coin", "amount": 10}],
                "pawRewards": [{"id": "Key", "amount": 1, "count": 1}, {"id": "Coin", "amount": 5, "count": 2}]}],
    "finalRewards": [{"id": "Coin", "amount": 100}, {"id": "Flowers", "amount": 5}]})");
}

nlohmann::json CocktailData() {
  return nlohmann::json::parse(R"({"type": "CocktailGame",
    "rounds": [{"rewards": [{"id": "Coin", "amount": 10}],
                "cocktailRewards": [{"progress": 3, "amount": [5, 1]}, {"progress": 4, "amount": [6, 1]},
                                    {"progress": 5, "amount": [7, 2]}]}],
    "finalRewards": [{"id": "Coin", "amount": 100}, {"id": "Flowers", "amount": 5}]})");
}

// Goes through text, so the readers parse a document from its characters and not a ready JSON
// value.
Networking::NetworkData Read(const nlohmann::json& json) { return NetworkRequestData(json.dump()); }

TEST(EventTables, ReadWholeAndReplaceTheirList) {
  const auto clicker = ReadClickerTables(Read(ClickerData()));
  ASSERT_TRUE(clicker);
  EXPECT_EQ(clicker->roundKey, "Key");
  DownloadEventData::GetEventRoundData(*clicker);
  DownloadEventData::GetEventRoundData(*clicker);
  EXPECT_EQ(DownloadEventData::RoundRewards().size(), 1) << "a second set-up does not double the rounds";
  const auto cocktail = ReadCocktailTables(Read(CocktailData()));
  ASSERT_TRUE(cocktail);
  DownloadEventData::GetCocktailEventRoundData(*cocktail);
  EXPECT_EQ(DownloadEventData::RoundKey(), "Key") << "only the clicker writes the key";
  EXPECT_EQ(DownloadEventData::CocktailRoundRewards().at(0).CocktailRewards.at(2).amount.at(0), 7);

  nlohmann::json numbered = ClickerData();
  numbered["roundKey"] = 9;
  // The pool's key gets the same number as roundKey, because a table whose pool lacks the key is
  // refused. Numbers are read as text, so 9 becomes "9".
  numbered["rounds"][0]["pawRewards"][0]["id"] = 9;
  EXPECT_EQ(ReadClickerTables(Read(numbered))->roundKey, "9");
  // The lists are static and would otherwise still hold these rounds when the next test runs.
  DownloadEventData::Clear();
}

TEST(EventTables, RefuseWhatWouldBreakPlay) {
  const auto clicker = [](const char* pointer, nlohmann::json value) {
    nlohmann::json data = ClickerData();
    // The pointer names the one spot to overwrite in a fresh copy, so no case affects the next.
    data[nlohmann::json::json_pointer(pointer)] = std::move(value);
    return ReadClickerTables(Read(data)).has_value();
  };
  EXPECT_FALSE(clicker("/rounds", nlohmann::json::array()));
  // One final reward is too few, even though the entry itself is well formed.
  EXPECT_FALSE(clicker("/finalRewards", nlohmann::json::parse(R"([{"id": "Coin", "amount": 1}])")));
  EXPECT_FALSE(clicker("/rounds/0/paws", 4)) << "a pool smaller than the board";
  EXPECT_FALSE(clicker("/rounds/0/pawRewards/1/count", 0));
  EXPECT_FALSE(clicker("/rounds/0/pawRewards/0/id", "Coin")) << "no key";
  EXPECT_FALSE(clicker("/rounds/0/pawRewards/0/count", 2)) << "two keys";
  EXPECT_FALSE(clicker("/rounds/0/rewards", "none"));
  nlohmann::json six = ClickerData();
  // Five copies added to the first round make six, more than the reader accepts.
  for (int i = 0; i < 5; ++i) six["rounds"].push_back(six["rounds"][0]);
  EXPECT_FALSE(ReadClickerTables(Read(six)));

  const auto cocktail = [](const char* pointer, nlohmann::json value) {
    nlohmann::json data = CocktailData();
    data[nlohmann::json::json_pointer(pointer)] = std::move(value);
    std::string why;
    const bool read = ReadCocktailTables(Read(data), &why).has_value();
    // The reason must be filled in exactly when the tables are refused, so a caller can show it
    // after any failure.
    EXPECT_EQ(read, why.empty());
    return read;
  };
  EXPECT_FALSE(cocktail("/rounds/0/cocktailRewards/0/progress", 0));
  EXPECT_FALSE(cocktail("/rounds/0/cocktailRewards/1/amount", nlohmann::json::parse("[5]")));
  // Index 3 is one past the end of the array, so this write appends a fourth cocktail, and a round
  // with four is refused.
  EXPECT_FALSE(
      cocktail("/rounds/0/cocktailRewards/3", nlohmann::json::parse(R"({"progress": 1, "amount": [1, 1]})")));
  EXPECT_FALSE(cocktail("/finalRewards", nlohmann::json::array()));
  // A harmless change made in the same way is accepted, which shows that the refusals come from
  // the values and not from the editing.
  EXPECT_TRUE(cocktail("/rounds/0/rewards/0/amount", 20));
}

TEST(ProgressDocuments, ReadWhatIsThereAndRefuseWhatIsMissing) {
  const auto clicker =
      ClickerUserData::FromDocument(NetworkRequestData(R"({"tool": 3, "round": 1, "isCompleted": true})"));
  ASSERT_TRUE(clicker);
  EXPECT_TRUE(clicker->tiles.empty());
  EXPECT_TRUE(clicker->isCompleted);
  for (const char* damaged :
       {R"({"round": 1, "isCompleted": false})", R"({"tool": 1, "isCompleted": false})",
        R"({"tool": 1, "round": 0})", R"({"tool": "x", "round": 0, "isCompleted": false})", "[", ""}) {
    EXPECT_FALSE(ClickerUserData::FromDocument(NetworkRequestData(damaged))) << damaged;
  }
  ClickerUserData written = *clicker;
  written.tiles = {4};
  written.orders = {"offer@1"};
  // The orders must survive saving, because ClickerTools uses them to tell which purchases a
  // record already contains.
  EXPECT_EQ(ClickerUserData::FromDocument(written.ToDocument())->orders, written.orders);

  const auto cocktail = CocktailUserData::FromDocument(NetworkRequestData(
      R"({"tool": 2, "round": 1, "currentCocktail": 7, "cocktailProgress": [3], "cocktailFill": [1, 0, 0, 1]})"));
  ASSERT_TRUE(cocktail);
  // There are cocktails 0 to 2 only, so 7 falls back to 0. The short progress list is padded and
  // the long fill list cut, both to three entries, instead of the document being refused.
  EXPECT_EQ(cocktail->currentCocktail, 0);
  EXPECT_EQ(cocktail->cocktailProgress, (std::vector<int>{3, 0, 0}));
  EXPECT_EQ(cocktail->cocktailFill, (std::vector<int>{1, 0, 0}));
  EXPECT_FALSE(CocktailUserData::FromDocument(NetworkRequestData(R"({"tool": 2})")));
}

}  // namespace
