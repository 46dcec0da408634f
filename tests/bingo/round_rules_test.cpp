/*
 * Checks the rules behind a round without starting the game: dealing, lines, call lists,
 * opponents, rewards, room tables and weighted draws. Deal supplies cards, the call list functions
 * draw numbers for them, and Wins joins the two through CompleteWays, so a test can ask whether a
 * card would win without any card object. Random rules are mostly run over many fixed seeds, which
 * makes a failure repeatable. The room simulation near the end is a statistical check with a wide
 * margin instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <set>

#include "bingo/cards/card_rules.h"
#include "bingo/gameplay/ranking_board.h"
#include "bingo/opponents/opponent_rules.h"
#include "bingo/rooms/random_weighted.h"
#include "bingo/rooms/room_table.h"
#include "bingo/round/bingo_reward.h"
#include "bingo/round/call_list.h"

namespace {

using engine::Random;
using Numbers = std::vector<int>;

constexpr int kSeeds = 300;

// Cards are dealt independently, so two of them may share numbers. NumbersOn therefore gathers a
// set, whose size can be below 25 for each card.
call_list::Cards Deal(int count, Random& random) {
  call_list::Cards cards;
  for (int i = 0; i < count; ++i) cards.push_back(card_rules::DealNumbers(75, random));
  return cards;
}

std::set<int> Distinct(const Numbers& numbers) { return {numbers.begin(), numbers.end()}; }

std::set<int> NumbersOn(const call_list::Cards& cards) {
  std::set<int> numbers;
  for (const auto& card : cards) numbers.insert(card.begin(), card.end());
  return numbers;
}

// The centre counts as daubed from the start. The loop visits it too, so its slot is listed twice
// when its number is called.
bool Wins(const Numbers& card, std::span<const int> calls) {
  Numbers daubed{card_rules::kCentreSlot};
  for (int slot = 0; slot < card_rules::kSlots; ++slot) {
    if (std::ranges::count(calls, card[slot]) > 0) daubed.push_back(slot);
  }
  return !card_rules::CompleteWays(daubed).empty();
}

int Sum(const Numbers& values, int from, int to) {
  // The range is half open, and an empty one gives 0, which the shortest rounds below rely on.
  return std::reduce(values.begin() + from, values.begin() + to);
}

TEST(CardRules, EachColumnHoldsFiveUnsortedNumbersOfItsLetter) {
  std::set<int> seenInCorner;
  for (int seed = 0; seed < kSeeds; ++seed) {
    Random random(seed);
    const Numbers card = card_rules::DealNumbers(75, random);
    ASSERT_EQ(Distinct(card).size(), 25U);
    // Slots run column by column: slot 7 gives 7 / 5 = 1, the second letter.
    for (int slot = 0; slot < 25; ++slot) ASSERT_EQ(card_rules::LetterOf(card[slot]), slot / 5);
    seenInCorner.insert(card.front());
  }
  // Seeing all 15 numbers in the first slot shows that columns are not sorted: in ascending order
  // the first of five distinct numbers could be 11 at most.
  EXPECT_EQ(seenInCorner, Distinct({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

TEST(CardRules, FindsTheCompleteWaysInOrder) {
  // Ways 0 to 4 are columns, 5 to 9 rows, 10 and 11 the diagonals and 12 the corners. Row 1 is
  // thus way 5 + 1 = 6. The case with eight slots and no way is a near miss: slot 24 is lacking
  // for the corners and a diagonal, slot 3 for the first column. The last case completes a column
  // and a row from unsorted slots.
  const std::vector<std::pair<Numbers, Numbers>> cases = {
      {{12}, {}},
      {{15, 16, 17, 18, 19}, {3}},
      {{1, 6, 11, 16, 21}, {6}},
      {{0, 6, 12, 18, 24}, {10}},
      {{4, 8, 12, 16, 20}, {11}},
      {{0, 4, 20, 24}, {12}},
      {{0, 4, 20, 12, 1, 2, 6, 18}, {}},
      {{2, 7, 17, 22, 10, 11, 13, 14, 12}, {2, 7}},
  };
  for (const auto& [daubed, ways] : cases) EXPECT_EQ(card_rules::CompleteWays(daubed), ways);
}

TEST(CallList, NormalTakesItsShareFromTheCardsAndNeverRepeats) {
  for (int seed = 0; seed < kSeeds; ++seed) {
    Random random(seed);
    const auto cards = Deal(1 + seed % 4, random);
    const int wanted = random.Range(1, 90);
    const float share = random.Range(0.F, 1.F);
    const Numbers calls = call_list::Normal(cards, wanted, share, random);

    const int count = std::min(wanted, 75);
    const std::set<int> own = NumbersOn(cards);
    const int ownCount = static_cast<int>(own.size());
    // The share is cut to a whole number, then held between two limits. One card and 60 calls with
    // a share of 0.1 ask for 6 own numbers, but only 50 others exist, so 10 are needed; a share of
    // 0.5 asks for 30 and gets the card's 25. As count is at most 75, the lower limit cannot pass
    // the upper one.
    const int expected =
        std::clamp(static_cast<int>(float(count) * share), count - (75 - ownCount), ownCount);
    ASSERT_EQ(std::ssize(calls), count);
    ASSERT_EQ(std::ssize(Distinct(calls)), count);
    ASSERT_EQ(std::ranges::count_if(calls, [&](int number) { return own.contains(number); }), expected);
  }
}

TEST(CallList, EasyOpensWithALineOnEveryCard) {
  for (int seed = 0; seed < kSeeds; ++seed) {
    Random random(seed);
    const auto cards = Deal(1 + seed % 4, random);
    const Numbers calls = call_list::Easy(cards, 40, random);
    ASSERT_EQ(calls.size(), 40U);
    ASSERT_EQ(Distinct(calls).size(), 40U);
    // A line needs five numbers at most, so four cards must each have one within the first 20
    // calls.
    for (const auto& card : cards) ASSERT_TRUE(Wins(card, std::span(calls).first(5 * cards.size())));
  }
}

TEST(CallList, HardGivesALoneCardFiveDaubsAndNoLine) {
  for (int seed = 0; seed < kSeeds; ++seed) {
    Random random(seed);
    const auto cards = Deal(1, random);
    const Numbers calls = call_list::Hard(cards, 45, random);
    ASSERT_EQ(calls.size(), 45U);
    // Five of the 45 calls are on the card and the other 40 come from the 50 numbers it lacks.
    // Five daubs could form a line, so the next check is needed as well.
    ASSERT_EQ(std::ranges::count_if(calls, [&](int number) { return NumbersOn(cards).contains(number); }), 5);
    ASSERT_FALSE(Wins(cards.front(), calls));
  }
}

TEST(CallList, StopsWhenThereIsNothingLeftToDraw) {
  call_list::Cards everyNumber(3, Numbers(25));
  // Three cards share out 1 to 75 in order, which leaves no number off the cards. Hard can then
  // give only its five for each card, 15 in all, and Easy stops at 75.
  for (int i = 0; i < 75; ++i) everyNumber[i / 25][i % 25] = i + 1;
  Random random(1);
  EXPECT_EQ(call_list::Hard(everyNumber, 40, random).size(), 15U);
  EXPECT_EQ(call_list::Easy(everyNumber, 200, random).size(), 75U);
}

TEST(Opponents, MakeAThirdOfTheBingosEarlyAndOneOnTheLastCall) {
  for (int seed = 0; seed < kSeeds; ++seed) {
    Random random(seed);
    // With 45 calls the early part ends at call 45 / 2 = 22. The first ten calls bring no bingo,
    // the next twelve bring 10 of the 30, and the rest bring 20.
    const Numbers schedule = ScheduleOpponentBingos({.BingoCount = 30, .CallsCount = 45}, random);
    ASSERT_EQ(schedule.size(), 45U);
    ASSERT_EQ(Sum(schedule, 0, 10), 0);
    ASSERT_EQ(Sum(schedule, 10, 22), 10);
    ASSERT_EQ(Sum(schedule, 22, 45), 20);
    ASSERT_GE(schedule.back(), 1);
  }
}

TEST(Opponents, UseUpTheBingosOfAnyRoundHoweverShort) {
  for (int seed = 0; seed < kSeeds; ++seed) {
    Random random(seed);
    // 7 and 33 have no common factor, so 300 seeds cover all 231 pairs, zeros included. A count of
    // zero is treated as one, both for bingos and for calls.
    const SessionProperties round{.BingoCount = seed % 7, .CallsCount = seed % 33};
    const Numbers schedule = ScheduleOpponentBingos(round, random);
    ASSERT_EQ(std::ssize(schedule), std::max(round.CallsCount, 1));
    ASSERT_EQ(std::reduce(schedule.begin(), schedule.end()), std::max(round.BingoCount, 1));
    // The quiet opening shrinks with the round: 32 calls keep it at ten, 9 calls leave 4, and a
    // single call leaves none.
    ASSERT_EQ(Sum(schedule, 0, std::min(10, round.CallsCount / 2)), 0);
  }
}

TEST(Opponents, OnlineTheirNumberSetsTheirBingosOverAllCalls) {
  Random random(1);
  // Equal difficulty limits leave one possible total, 12 * 2 = 24. It is spread over 75 calls,
  // although the round itself has 35.
  const Numbers schedule = ScheduleOpponentBingos({.AIPlayersCount = 12,
                                                   .CallsCount = 35,
                                                   .MultiplayerMinAIDifficulty = 2,
                                                   .MultiplayerMaxAIDifficulty = 2,
                                                   .IsMultiplayer = true},
                                                  random);
  ASSERT_EQ(schedule.size(), 75U);
  EXPECT_EQ(Sum(schedule, 0, 75), 24);
}

TEST(Opponents, NamesSurviveEmptyListsAndAreCutBetweenCharacters) {
  Random random(1);
  EXPECT_EQ((OpponentNames{{"Ada"}, {"Ada"}, {}}.Draw(random)), "Ada ");
  EXPECT_EQ(ShortenedName("Rosina"), "Rosina");
  EXPECT_EQ(ShortenedName("Rosalia"), "Rosali..");
  // In UTF-8 the ñ takes two bytes, so a cut after six bytes would lose the final a. The limit is
  // six characters, and a name of just six gets no dots.
  EXPECT_EQ(ShortenedName("Begoña Ruiz"), "Begoña..");
}

TEST(BingoRewards, FollowPlaceCostBetAndCards) {
  // Places count from 0, and from the fourth on the reward stays the same, as 3 and 27 show. With
  // one card, cost 2 and bet 3 give 6 as the last figure; a second card lowers it to 4.
  EXPECT_EQ(OrdinaryBingoReward(0, 1, 1, 1), (BingoReward{200, 40, 1}));
  EXPECT_EQ(OrdinaryBingoReward(1, 2, 3, 1), (BingoReward{150, 60, 6}));
  EXPECT_EQ(OrdinaryBingoReward(2, 2, 3, 2), (BingoReward{100, 40, 4}));
  EXPECT_EQ(OrdinaryBingoReward(3, 1, 1, 4), (BingoReward{20, 15, 1}));
  EXPECT_EQ(OrdinaryBingoReward(27, 1, 1, 4), (BingoReward{20, 15, 1}));
  EXPECT_EQ(SpecialBingoReward(10, 2), (BingoReward{30, 150, 0}));
}

TEST(Rooms, DrawRoundsOverTheirWholeRanges) {
  std::set<int> bingos, calls;
  for (int seed = 0; seed < kSeeds; ++seed) {
    Random random(seed);
    const SessionProperties round = RoomProperties().CalculateSessionProperties(random);
    bingos.insert(round.BingoCount);
    calls.insert(round.CallsCount);
    // For 30 bingos this allows 120 cards, give or take 16.
    ASSERT_NEAR(round.CardsCount, round.BingoCount * 4, round.BingoCount / 2.0 + 1);
    ASSERT_NEAR(round.AIPlayersCount, round.CardsCount * 0.4, 2.1);
  }
  EXPECT_EQ(bingos, Distinct({25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}));
  EXPECT_EQ(calls, Distinct({39, 40, 41, 42, 43, 44, 45, 46, 47}));
}

// The share of own calls does not grow with the cards, so a careless tuning makes a second card a bad buy.
TEST(Rooms, EveryFurtherCardRaisesTheChanceOfABingo) {
  constexpr int kRounds = 1000;
  Random random(1);
  for (const RoomProperties& room : BuiltInRooms::Load().ordinary) {
    std::array<int, 4> won{};
    // Rounds 0 to 999 are played with one card, 1000 to 1999 with two, and so on up to four. Each
    // entry of won counts the rounds in which at least one card had a line by the last call;
    // opponents are left out.
    for (int round = 0; round < kRounds * std::ssize(won); ++round) {
      const auto cards = Deal(1 + round / kRounds, random);
      const Numbers calls = call_list::Normal(cards, room.CalculateSessionProperties(random).CallsCount,
                                              room.correctCallsPercentageBasedOnCards.at(0).min, random);
      won.at(round / kRounds) +=
          std::ranges::any_of(cards, [&](const auto& card) { return Wins(card, calls); });
    }
    SCOPED_TRACE(room.Id + " " + testing::PrintToString(won));
    EXPECT_TRUE(std::ranges::is_sorted(won));
    // Before power-ups, which add about a half again.
    EXPECT_NEAR(won[1], 0.38 * kRounds, 0.1 * kRounds);
  }
}

TEST(Rooms, TheServersTableChangesOnlyWhatItNames) {
  const auto records = Networking::NetworkRequestData(R"({"rooms": [
      {"cardCost": 7, "currencyType": 5, "isMultiplayer": true, "maxCalls": 200,
       "correctCallsPercentageBasedOnCards": [{"min": 0.25, "max": 0.5}]},
      {"daubXP": 9}]})")
                           .Children("rooms");
  // Three rooms meet two records, so the last must keep its defaults. In the first, an unknown
  // currency is ignored and 200 calls are cut to 75.
  std::vector<RoomProperties> rooms(3);
  ApplyRoomTable(rooms, records, true);
  EXPECT_EQ(rooms[0].cardCost, 7);
  EXPECT_EQ(rooms[0].currencyType, 1);
  EXPECT_EQ(rooms[0].minCalls, 39);
  EXPECT_EQ(rooms[0].maxCalls, 75);
  EXPECT_EQ(rooms[0].correctCallsPercentageBasedOnCards.at(0).min, 0.25F);
  EXPECT_TRUE(rooms[0].IsMultiplayer);
  EXPECT_EQ(rooms[1].daubXP, 9);
  EXPECT_EQ(rooms[2].daubXP, 1);

  rooms.resize(1);
  // Now there are fewer rooms than records, and the surplus record is dropped. The room is still
  // online from the first pass, so false has to switch that off, although the record asks for it.
  ApplyRoomTable(rooms, records, false);
  EXPECT_FALSE(rooms.at(0).IsMultiplayer);
}

TEST(RandomWeighted, SharesWhatTheTableLeavesAndRefusesBadTables) {
  Random random(1);
  std::map<int, int> drawn;
  // Value 1 has 0.6 and 3 is ruled out, so 2 and 4 share the remaining 0.4, about 2000 draws each.
  for (int i = 0; i < 10000; ++i) ++drawn[RandomWeighted::PickRandom(1, 4, {{1, 0.6F}, {3, 0}}, random)];
  EXPECT_NEAR(drawn[1], 6000, 200);
  EXPECT_NEAR(drawn[2], 2000, 200);
  EXPECT_EQ(drawn[3], 0);
  EXPECT_NEAR(drawn[4], 2000, 200);
  // A reversed range and weights adding up to 1.1 both give -1 and no draw.
  EXPECT_EQ(RandomWeighted::PickRandom(2, 1, {}, random), -1);
  EXPECT_EQ(RandomWeighted::PickRandom(0, 3, {{0, 0.7F}, {1, 0.4F}}, random), -1);
}

}  // namespace
