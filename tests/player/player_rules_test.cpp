/*
 * Checks the player's plain rules without starting the game: experience, level terms, unlocked
 * lists, names and dates. Each test feeds small inputs to free functions and compares the results,
 * mostly at the edges of what is accepted.
 */
#include <gtest/gtest.h>

#include <climits>

#include "backend/documents/network_data.h"
#include "platform/profanity/profanity_filter.h"
#include "player/cosmetics/unlocked_list.h"
#include "player/level/level_rules.h"
#include "player/profile/calendar.h"
#include "player/profile/name_rules.h"

namespace {

TEST(PlayerRules, ExperienceFinishesOneLevelAtAKnownCap) {
  struct Case {
    int xp, added;
    std::optional<int> cap;
    bool fake;
    int left;
    bool finished;
  };
  // With 80 of 200, adding 119 stops at 199 and adding 120 finishes the level with 0 left. 900 on
  // an empty bar leaves 700, since one call finishes one level at most; a fake gain drops that
  // rest. Without a cap nothing finishes, and the sum stays at INT_MAX instead of overflowing.
  const Case cases[] = {{80, 119, 200, false, 199, false}, {80, 120, 200, false, 0, true},
                        {80, 150, 200, false, 30, true},   {0, 900, 200, false, 700, true},
                        {0, 900, 200, true, 0, true},      {INT_MAX, 5, std::nullopt, false, INT_MAX, false}};
  for (const Case& c : cases) {
    const ExperienceGain gain = GainExperience(c.xp, c.added, c.cap, c.fake);
    EXPECT_EQ(std::pair(gain.xp, gain.finishedLevel), std::pair(c.left, c.finished))
        << c.xp << " + " << c.added;
  }
}

TEST(PlayerRules, ALevelAnswerNeedsAllSevenValues) {
  const std::string whole =
      R"({"xp":150,"levelupRewards":{"coinsReward":1,"flowersReward":2,"powerupsReward":3,)"
      R"("packsReward":4,"packRewardType":"rare","levelUpVideoMaxFlowers":5}})";
  EXPECT_EQ(ReadLevelTerms(Networking::NetworkRequestData(whole)).value().rewards.PackIndex(), 1);
  for (const char* key : {"xp", "coinsReward", "flowersReward", "powerupsReward", "packsReward",
                          "packRewardType", "levelUpVideoMaxFlowers"}) {
    // Putting "no_" before the key renames it, so the JSON stays valid and lacks just that value.
    const std::string lacking = std::string(whole).insert(whole.find(key), "no_");
    EXPECT_FALSE(ReadLevelTerms(Networking::NetworkRequestData(lacking))) << key;
  }
}

TEST(PlayerRules, UnlockedListsSkipRubbishAndStopAtFiftyCommas) {
  EXPECT_EQ(ParseUnlockedList("0,3,,x,7,3,9999999999"), (std::vector{0, 3, 7, 3}));
  EXPECT_EQ(FormatUnlockedList({0, 4, 7}), "0,4,7");
  // 51 values hold 50 commas and all come back; 60 values hold 59, and reading ends with the
  // fiftieth value.
  EXPECT_EQ(ParseUnlockedList(FormatUnlockedList(std::vector(51, 1))).size(), 51U);
  EXPECT_EQ(ParseUnlockedList(FormatUnlockedList(std::vector(60, 1))).size(), 50U);
}

TEST(PlayerRules, NamesAreTrimmedCountedInCharactersAndFiltered) {
  using platform::ProfanityFilter;
  const ProfanityFilter filter(ProfanityFilter::kLookalikes | ProfanityFilter::kSpacing,
                               {"english", "spanish"});
  EXPECT_EQ(CheckName("  Ana María ", filter).name, "Ana María");
  for (const char* fine : {"Íñe", "Cassandra", "Scunthorpe", "Computadora", "Player_455x"}) {
    EXPECT_EQ(CheckName(fine, filter).error, "") << fine;
  }
  // "ñé" is four bytes but two characters, so it is too short.
  for (const char* brief : {"", "    ", " ab  ", "ñé"}) {
    EXPECT_EQ(CheckName(brief, filter).error, "*Name must be at least 3 characters long.") << brief;
  }
  for (const char* bad : {"  SHIT ", "sh1t", "shit11", "s.h.i.t", "xxFuckxx", "el CABRÓN"}) {
    EXPECT_EQ(CheckName(bad, filter).error, "*No bad words are allowed.") << bad;
  }
}

TEST(PlayerRules, Dates) {
  EXPECT_EQ(MembershipDate("1614902400000"), "Mar 5,2021");
  EXPECT_EQ(MembershipDate("0"), "Jan 1,1970");
  EXPECT_EQ(MembershipDate(""), "");

  // Months and days of the year count from 0 and years from 1900: this is March 2021, day 63,
  // hence 20210363.
  const auto cohort = CohortProperties({.tm_mon = 2, .tm_year = 121, .tm_yday = 62});
  EXPECT_EQ(cohort.at(1).second, "08");
  EXPECT_EQ(cohort.at(4).second, "20210363");
}

}  // namespace
