/*
 * Plays the bingo balance simulation without a screen and checks its report, economy, levels,
 * rooms, call schedule, cards, powerups and chests. Simulator joins a BalanceSimulation to
 * handmade rooms, a seeded random source and a searchable log, and Inputs supplies the text fields
 * that RunToSim reads. After a run the tests compare the returned report and round count with
 * state the simulation keeps, such as lastTotals, playerCards and numbersToCall. Some tests call
 * single steps such as AIPrepareBingos or OpenChest directly. The last test drives TesterAICard,
 * which takes its bingos from a pool shared by reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/system/random.h"
#include "tools/simulator/balance_simulation.h"
#include "tools/simulator/simulated_crowd.h"

namespace {

using tools::BalanceSimulation;
using tools::BingoCardMimic;
using tools::SimulatorInputs;

// Minimum equals maximum for bingos and calls, so a draw between them has one outcome: 30 bingos
// over 50 calls. The schedule tests count on these totals.
RoomProperties Room(int index, int cardCost = 1, int requiredLevel = 1) {
  RoomProperties room;
  room.RoomIndex = index;
  room.cardCost = cardCost;
  room.requiredLevel = requiredLevel;
  room.daubXP = 3;
  room.minNumberOfBingos = room.maxNumberOfBingos = 30;
  room.minCalls = room.maxCalls = 50;
  room.correctCallsPercentageBasedOnCards = {{0.25F, 0.35F}};
  return room;
}

/// Rows that make every round a win (share 1) or a loss (share 0, no bonus).
SimulatorInputs Inputs(float winShare, int rounds = 10, int cards = 2) {
  SimulatorInputs inputs{
      .cards = std::to_string(cards), .rounds = std::to_string(rounds), .bingosNeeded = "30"};
  // Three rows match the three default rooms of Simulator, because a run that levels up can move
  // on to the later ones.
  for (int room = 0; room < 3; ++room) inputs.roomsMinMax.push_back({std::to_string(winShare), "0"});
  return inputs;
}

struct Simulator {
  // The callback captures this, so a copied or moved Simulator would go on logging into the one it
  // came from.
  explicit Simulator(std::vector<RoomProperties> rooms = {Room(0), Room(1, 2, 2), Room(2, 3, 3)})
      : simulation(std::move(rooms), random, [this](const std::string& line) { log.push_back(line); }) {}

  bool Logged(std::string_view text) const {
    return std::ranges::any_of(log,
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }

  // Members are built in this order and destroyed in reverse, so random and log must stay above
  // simulation to exist for as long as it may draw or log.
  engine::Random random{7};
  std::vector<std::string> log;
  BalanceSimulation simulation;
};

// The level costs level * (15 * level + 100) XP: 1 * 115 = 115, 2 * 130 = 260 and 10 * 250 = 2500.
// Adding 100 and then 20 passes 115 by 5, and those 5 are lost, so the new level starts at 0.
TEST(SimulatorLevels, NeedLevelTimesFifteenLevelsPlusAHundredAndDropTheExcess) {
  Simulator sim;
  EXPECT_EQ(sim.simulation.levelMaxXP(), 115);
  EXPECT_FALSE(sim.simulation.AddXP(100));
  EXPECT_TRUE(sim.simulation.AddXP(20));
  EXPECT_EQ(sim.simulation.playerLevel, 2);
  EXPECT_EQ(sim.simulation.playerXP, 0);
  EXPECT_EQ(sim.simulation.levelMaxXP(), 260);
  sim.simulation.playerLevel = 10;
  EXPECT_EQ(sim.simulation.levelMaxXP(), 2500);
  EXPECT_TRUE(sim.Logged("Level up!"));
}

TEST(SimulatorRun, ReportsTheRoundsCardsDaubsAndBingosOfTheRun) {
  Simulator sim;
  const tools::SimulationRun run = sim.simulation.RunToSim(Inputs(1));
  ASSERT_TRUE(run.report) << run.failure;
  EXPECT_EQ(run.roundsPlayed, 10);
  // Ten rounds with 2 cards make the 20 total cards. The report's opening is compared literally,
  // so a change of wording or spacing fails here.
  EXPECT_TRUE(
      run.report->starts_with("10 Rounds played\n-----------\n\nUser Cards : 2\n----Total Cards ----20\n"))
      << *run.report;
  const tools::SessionOutput& totals = sim.simulation.lastTotals;
  EXPECT_NE(run.report->find("Daubs Made: " + tools::ReportNumber(totals.DaubsMade) + "\n"),
            std::string::npos);
  EXPECT_NE(run.report->find("\nBingos Needs:30\nPowerup Used : 0"), std::string::npos) << *run.report;
  // Won rounds call the pattern first, so every card makes its one bingo.
  EXPECT_EQ(totals.BingosMade, 20);
  // The free centre lets a line close with four daubs, so 20 bingos need up to 80 through their
  // patterns alone, and ordinary calls must add more.
  EXPECT_GT(totals.DaubsMade, 20 * 4);
  // Each round costs 2 flowers and pays one a bingo, and chests may add more.
  EXPECT_GE(sim.simulation.playerFlowers, 9'999'999);
}

// A round costs 2 cards * 100 = 200 flowers. From 350 the first round leaves 150, too little for
// the second, so the run ends early but still reports. The win share of 0 keeps bingo payouts from
// refilling the purse.
TEST(SimulatorRun, StopsWhenTheFlowersRunOut) {
  Simulator sim({Room(0, 100)});
  sim.simulation.playerFlowers = 350;
  const tools::SimulationRun run = sim.simulation.RunToSim(Inputs(0, 5));
  ASSERT_TRUE(run.report);
  EXPECT_EQ(run.roundsPlayed, 1);
  EXPECT_TRUE(sim.Logged("Player doesn't have enough flowers to play round #2"));
  EXPECT_TRUE(run.report->starts_with("1 Rounds played"));
  EXPECT_EQ(sim.simulation.playerFlowers, 150);
}

TEST(SimulatorRun, LevelsUpAndMovesToTheNextRoomInPlay) {
  Simulator sim;
  // Play starts with one room, so the first two calls bring the count to three and the last
  // changes nothing.
  sim.simulation.RoomAdd();
  sim.simulation.RoomAdd();
  sim.simulation.RoomAdd();  // There are only three.
  EXPECT_EQ(sim.simulation.RoomCount(), 3);
  // From level 1 the player needs at least 115 + 260 = 375 XP for level 3, the level that the
  // third room requires, so the run is given 40 rounds.
  ASSERT_TRUE(sim.simulation.RunToSim(Inputs(1, 40)).report);
  EXPECT_GE(sim.simulation.playerLevel, 3);
  EXPECT_EQ(sim.simulation.curRoom, 2);
  EXPECT_TRUE(sim.Logged("-Player leveled up to 2 after playing "));
  EXPECT_TRUE(sim.Logged("Player reached room 2."));
}

TEST(SimulatorRun, EndsWithoutAReportOnBadFieldsOrABrokenRoomTable) {
  Simulator sim;
  SimulatorInputs words = Inputs(1);
  words.rounds = "ten";
  EXPECT_FALSE(sim.simulation.RunToSim(words).report);
  // The first pair names its type so that the plain braces after it can convert to the same one.
  // The cases are no cards, far too many cards, a zero bet and a negative bet.
  for (const auto& [cards, bet] : {std::pair{"0", "1"}, {"5000000", "1"}, {"2", "0"}, {"2", "-3"}}) {
    SimulatorInputs odd = Inputs(1);
    odd.cards = cards;
    odd.betLevel = bet;
    EXPECT_FALSE(sim.simulation.RunToSim(odd).report) << cards << " cards at bet " << bet;
  }
  // The refused runs must not have charged for a round, so the starting purse is untouched.
  EXPECT_EQ(sim.simulation.playerFlowers, 9'999'999);

  // The table has to be a JSON array at the top level; an object wrapping one is rejected, and a
  // run that asks for the table then has nothing to use.
  EXPECT_FALSE(sim.simulation.LoadRoomData("{\"rooms\": []}"));
  SimulatorInputs table = Inputs(1);
  table.useRoomTable = true;
  EXPECT_FALSE(sim.simulation.RunToSim(table).report);

  ASSERT_TRUE(sim.simulation.LoadRoomData(
      R"([{"minNumberOfBingos": 3, "maxNumberOfBingos": 4, "minCalls": 1, "maxCalls": 2,
           "correctCallsPercentageBasedOnCards": [{"min": 1, "max": 1}]}])"));
  EXPECT_TRUE(sim.simulation.RunToSim(table).report);
  EXPECT_EQ(sim.simulation.localRoomsMinMax.size(), 1U);
  // The table has no range for the second room.
  sim.simulation.RoomAdd();
  // Index 1 is the second room, while the loaded table holds only index 0, so the run must end
  // without a report.
  sim.simulation.curRoom = 1;
  EXPECT_FALSE(sim.simulation.RunToSim(table).report);

  // A room with no entries for correct calls must also stop the run with a failure rather than be
  // played.
  Simulator bare({[] {
    RoomProperties room = Room(0);
    room.correctCallsPercentageBasedOnCards.clear();
    return room;
  }()});
  EXPECT_FALSE(bare.simulation.RunToSim(Inputs(1)).report);
}

// Two additions give three rooms with index 2 in play. Removing one leaves indices 0 and 1, so
// curRoom drops to 1. The next removal leaves one room, and the one after that is ignored because
// a last room always stays.
TEST(SimulatorRooms, RemovingTheRoomInPlayFallsBackToTheLastOneLeft) {
  Simulator sim;
  sim.simulation.RoomAdd();
  sim.simulation.RoomAdd();
  sim.simulation.curRoom = 2;
  sim.simulation.RoomRemove();
  EXPECT_EQ(sim.simulation.RoomCount(), 2);
  EXPECT_EQ(sim.simulation.curRoom, 1);
  sim.simulation.RoomRemove();
  sim.simulation.RoomRemove();
  EXPECT_EQ(sim.simulation.RoomCount(), 1);
  EXPECT_EQ(sim.simulation.curRoom, 0);
  EXPECT_TRUE(sim.simulation.RunToSim(Inputs(1, 2)).report);
}

TEST(SimulatorSchedule, PutsAThirdOfTheBingosEarlyTheRestLateAndOneOnTheLastCall) {
  for (int seed = 0; seed < 50; ++seed) {
    Simulator sim;
    sim.random = engine::Random(seed);
    // No run comes first, so the ranges of the first room must already be in place after
    // construction.
    sim.simulation.AIPrepareBingos();
    const std::vector<int>& schedule = sim.simulation.bingosAtCalls;
    ASSERT_EQ(schedule.size(), 50U);
    // Entry i holds the number of bingos due at call i, counted from 0. The first ten calls stay
    // free of bingos.
    EXPECT_EQ(std::reduce(schedule.begin(), schedule.begin() + 10), 0);
    const int early = std::reduce(schedule.begin() + 10, schedule.begin() + 15);
    if (early == 0) {
      // The first bingo was drawn for call 15, where the late ones begin: all ten early ones fall there.
      EXPECT_GE(schedule[15], 10);
    } else {
      // A third of 30 is 10, and these normally fall on calls 10 to 14.
      EXPECT_EQ(early, 10);
    }
    EXPECT_EQ(std::reduce(schedule.begin() + 10, schedule.end()), 30);
    EXPECT_GE(schedule.back(), 1);
  }
}

TEST(SimulatorSchedule, StaysInsideShortOrEmptySchedules) {
  // The lengths cover no calls at all, a single call, a schedule that ends before the usual first
  // bingo at call 10, and one that ends inside the early stretch.
  for (const int calls : {0, 1, 5, 12}) {
    RoomProperties room = Room(0);
    room.minCalls = room.maxCalls = calls;
    Simulator sim;
    sim.simulation.sessionPropertiesRange = room;
    sim.simulation.AIPrepareBingos();
    const std::vector<int>& schedule = sim.simulation.bingosAtCalls;
    ASSERT_EQ(schedule.size(), static_cast<size_t>(calls));
    // A short schedule still has to hold the 30 bingos, crowded into fewer calls; only an empty
    // one drops them.
    EXPECT_EQ(std::reduce(schedule.begin(), schedule.end()), calls == 0 ? 0 : 30) << calls;
  }
}

TEST(SimulatorCards, StartWithTheCentreDaubedAndFindEveryLine) {
  engine::Random random(3);
  BingoCardMimic card;
  // Slot 12 is the centre, 2 * 5 + 2, and is passed as already daubed. That leaves 24 open slots,
  // and daubing it again reports that it is not available.
  card.Initialize(75, 0, {12}, random);
  EXPECT_EQ(card.GetEmptySlots().size(), 24U);
  EXPECT_EQ(card.GetNotDaubedSlots().size(), 24U);
  EXPECT_FALSE(card.Daub(12).available);
  for (int slot = 0; slot < 25; ++slot) {
    // Five consecutive slots share a range of 15 numbers. Slot 7 gives 7 / 5 = 1, so its number
    // lies from 16 to 30.
    EXPECT_GE(card.NumberAt(slot), slot / 5 * 15 + 1);
    EXPECT_LE(card.NumberAt(slot), slot / 5 * 15 + 15);
  }

  // The lines that pass through 12 list only four slots because the centre is already daubed. The
  // four corners count as a line too. The failing cases miss by one slot: 23 instead of 24, and 0,
  // 5, 10, 15 without 20.
  const struct {
    std::vector<int> daubs;
    bool line;
  } kCases[] = {{{10, 11, 13, 14}, true}, {{0, 4, 20, 24}, true}, {{0, 6, 18, 24}, true},
                {{0, 6, 18, 23}, false},  {{2, 7, 17, 22}, true}, {{0, 5, 10, 15}, false}};
  for (const auto& [daubs, line] : kCases) {
    BingoCardMimic fresh;
    fresh.Initialize(75, 0, {12}, random);
    for (const int slot : daubs) fresh.Daub(slot);
    EXPECT_EQ(fresh.CheckBingo(), line) << daubs.front() << " " << daubs.back();
  }
  BingoCardMimic noCentre;
  // Without a daubed centre the same diagonal lacks slot 12, so four daubs are no longer enough.
  noCentre.Initialize(75, 0, {}, random);
  for (const int slot : {0, 6, 18, 24}) noCentre.Daub(slot);
  EXPECT_FALSE(noCentre.CheckBingo());
}

TEST(SimulatorCalls, LostRoundsNeverCallThePatternAndWonRoundsCallItEarly) {
  std::set<int> patterns;
  for (int seed = 0; seed < 120; ++seed) {
    for (const bool win : {true, false}) {
      Simulator sim({Room(0)});
      sim.random = engine::Random(seed);
      // A single round is played, so the cards, calls and pattern left in the simulation belong to
      // the same round.
      SimulatorInputs inputs = Inputs(win ? 1 : 0, 1, 3);
      ASSERT_TRUE(sim.simulation.RunToSim(inputs).report);
      const tools::TestBingoWay way(win, sim.random);
      const std::vector<int>& calls = sim.simulation.numbersToCall;
      std::vector<int> pattern;
      std::vector<int> slots;
      if (win) {
        tools::TestBingoWay drawn(false, sim.random);
        // Bingo turns the pattern index kept from the run back into its slots, which are then
        // looked up as numbers on the played cards.
        drawn.Bingo(sim.simulation.lastPattern);
        slots = drawn.numbers;
        patterns.insert(sim.simulation.lastPattern);
      } else {
        slots = tools::TestBingoWay(false, sim.random).numbers;
        EXPECT_EQ(sim.simulation.lastPattern, -1);
      }
      for (const BingoCardMimic& card : sim.simulation.playerCards) {
        for (const int slot : slots) pattern.push_back(card.NumberAt(slot));
      }
      for (const int number : pattern) {
        const auto at = std::ranges::find(calls, number);
        if (!win) {
          EXPECT_EQ(at, calls.end()) << number;
        } else {
          ASSERT_NE(at, calls.end());
          // The limit grows with the count of pattern numbers. Four slots on three cards give 12
          // numbers, so each must come at an index below 31. The cast keeps the comparison signed.
          EXPECT_LT(at - calls.begin(), 19 + static_cast<long>(pattern.size()));
        }
      }
      if (!win) {
        EXPECT_EQ(sim.simulation.lastTotals.BingosMade, 0);
      }
    }
  }
  // The 120 won rounds must draw exactly 13 different patterns between them, so one that is never
  // chosen fails here, and so does an extra one.
  EXPECT_EQ(patterns.size(), 13U);
}

TEST(SimulatorPowerups, FireAfterThreeDaubsAndSkipFullOrLockedCards) {
  Simulator sim({Room(0)});
  SimulatorInputs inputs = Inputs(0, 1, 4);
  for (const char* id : {"singleDaub", "doubleDaub", "tripleDaub", "instantBingo"})
    inputs.powerups.push_back({.id = id, .on = true, .count = "5"});
  ASSERT_TRUE(sim.simulation.RunToSim(inputs).report);
  EXPECT_GT(sim.simulation.lastTotals.PowerupsUsed, 0);
  EXPECT_TRUE(sim.Logged("Powerupid : "));

  // Every slot daubed and filled: nothing is left to daub or to put an item on.
  for (BingoCardMimic& card : sim.simulation.playerCards) {
    for (int slot = 0; slot < 25; ++slot) card.Daub(slot);
  }
  // With no slot left, each powerup has to return without effect, whether or not it was among the
  // inputs of the run.
  for (const char* id :
       {"singleDaub", "giftBox", "coinBonus", "instantBingo", "doubleDaub", "tripleDaub", "wild"})
    sim.simulation.ExecutePowerup(id);
  for (const BingoCardMimic& card : sim.simulation.playerCards) EXPECT_EQ(card.GetDaubedSlots().size(), 25U);

  SimulatorInputs off = Inputs(0, 1, 4);
  // The count of a powerup that is off is not parsed, so unreadable text there does not stop the
  // run as it does in the rounds field.
  off.powerups.push_back({.id = "singleDaub", .on = false, .count = "not a number"});
  ASSERT_TRUE(sim.simulation.RunToSim(off).report);
  EXPECT_EQ(sim.simulation.lastTotals.PowerupsUsed, 0);
}

TEST(SimulatorChest, PaysByItsWeights) {
  Simulator sim;
  int coins = 0, flowers = 0, powerups = 0, objects = 0;
  for (int chest = 0; chest < 2000; ++chest) {
    const tools::ChestContents contents = sim.simulation.OpenChest();
    // A coin prize is 75, so the division counts a coin chest as one, like the other prizes. The
    // four tallies then add up to the number of chests.
    coins += contents.coins / 75;
    flowers += contents.flowers;
    powerups += contents.powerups;
    objects += contents.hiddenObjects;
  }
  EXPECT_EQ(coins + flowers + powerups + objects, 2000);
  // The expected shares are 40% coins, 10% flowers and 40% powerups, which leaves about 200 chests
  // for hidden objects. The margins are over four standard deviations wide, so chance alone should
  // rarely break them.
  EXPECT_NEAR(coins, 800, 100);
  EXPECT_NEAR(flowers, 200, 60);
  EXPECT_NEAR(powerups, 800, 100);
}

}  // namespace

namespace {

TEST(SimulatorCrowd, AnAICardTakesOneBingoFromThePoolAndLocks) {
  // The card changes this variable itself, so the pool must outlive the card.
  int pool = 2;
  TesterAICard card(pool, nullptr);
  card.Initialize(75, 1, 0, {12});
  EXPECT_EQ(card.GetNotDaubedSlots().size(), 24U);
  for (const int slot : {0, 1, 2, 3}) card.Daub(slot, false, 0);
  EXPECT_EQ(pool, 2);
  card.Daub(4, false, 0);
  EXPECT_EQ(pool, 1);
  EXPECT_TRUE(card.IsLocked());
  EXPECT_EQ(card.BingosMadeInCard(), std::vector<int>{0});
  // Together with slot 0 these would close a second line, but a locked card takes nothing more
  // from the pool.
  for (const int slot : {5, 10, 15, 20}) card.Daub(slot, false, 0);
  EXPECT_EQ(pool, 1);
  // The lookup returns the slot that holds the number, or -1 when the card does not have it.
  EXPECT_EQ(card.IsNumberFound(card.GetNumbers()[7]), 7);
  EXPECT_EQ(card.IsNumberFound(0), -1);

  int empty = 0;
  TesterAICard broke(empty, nullptr);
  broke.Initialize(75, 1, 0, {12});
  // The line is complete, but an empty pool has no bingo to give, so the card stays unlocked and
  // the pool does not go below zero.
  for (const int slot : {0, 1, 2, 3, 4}) broke.Daub(slot, false, 0);
  EXPECT_FALSE(broke.IsLocked());
  EXPECT_EQ(empty, 0);
}

}  // namespace
