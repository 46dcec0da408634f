/*
 * Plays many simulated bingo rounds and adds up what a player would earn. A run checks the typed
 * inputs, then for each round plans the calls at which the other players win, takes the entry cost
 * in flowers, plays one session and feeds its XP and flowers back, which may raise the level and
 * open the next room. In a session, called numbers are daubed on the cards, and daubs can set off
 * power-ups, items and bingos. The plan, the shared pool of bingos and the cards are members reset
 * along the way, so the steps must keep their order.
 */
#include "tools/simulator/balance_simulation.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "bingo/powerups/powerup_types.h"
#include "bingo/rooms/random_weighted.h"
#include "engine/system/random.h"
#include "protocol/json.h"
#include "shell/foundations/z_helper.h"
#include "tools/text_numbers.h"

namespace tools {
namespace {

constexpr int kFirstPowerupDaubs = 3;
// A power-up used at call 10 sets the count to 4; calls 11 to 13 bring it down to 1, and at call
// 14 it reaches 0 before the daubs, so those count again.
constexpr int kCoolDownCalls = 4;
constexpr int kCoinItemValue = 75;
constexpr int kBingoXP = 25, kBingoCoins = 50, kBingoFlowers = 1;
constexpr int kEarliestAIBingo = 10, kLatestFirstAIBingo = 15;
constexpr int kFewestOthersBeforeShuffle = 8, kMostOthersBeforeShuffle = 20;
constexpr float kWholeNumberLimit = 1e7F;
constexpr int kMostCards = 1000;
const char* const kDashes = "------------------------------------------------------";

/// Takes a uniformly drawn entry out of the list.
int TakeRandom(std::vector<int>& list, engine::Random& random) {
  const int at = random.Range(0, static_cast<int>(list.size()));
  const int value = list[static_cast<size_t>(at)];
  list.erase(list.begin() + at);
  return value;
}

std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

// Whole numbers below the limit print without a fraction or exponent: 12.0 gives 12. Other finite
// values keep seven significant digits: 12345678 is past the limit and gives 1.234568E+07.
std::string ReportNumber(float value) {
  if (std::isfinite(value) && value == std::trunc(value) && std::abs(value) < kWholeNumberLimit)
    return fmt::format("{}", static_cast<long>(value));
  return fmt::format("{:.7G}", value);
}

BalanceSimulation::BalanceSimulation(std::vector<RoomProperties> allRooms, engine::Random& random,
                                     LogSink log)
    : roomsList(std::move(allRooms)), random(random), log(std::move(log)) {
  // A kind's position in the vault equals its enum value; `availablePowerups` holds these
  // positions, not the ids.
  for (int kind = 0; kind < kPowerUpTypeCount; ++kind) powerupsVault.push_back(PowerupId(PowerUpTypes(kind)));
  if (!roomsList.empty()) {
    rooms.push_back(roomsList.front());
    sessionPropertiesRange = roomsList.front();
  }
}

bool BalanceSimulation::LoadRoomData(std::string_view text) {
  localNumberOfBingos.clear();
  localCalls.clear();
  localRoomsMinMax.clear();
  // The flag is cleared first and set only at the end. A load that fails halfway may leave some
  // rows behind, but RunSession refuses them while the flag is false.
  roomTableRead = false;
  const nlohmann::json table = protocol::ParsePlainJson(text);
  if (!table.is_array()) return false;
  const auto number = [](const nlohmann::json& record, const char* key) -> std::optional<float> {
    const auto found = record.find(key);
    if (found == record.end() || !found->is_number()) return std::nullopt;
    return found->get<float>();
  };
  for (const nlohmann::json& room : table) {
    if (!room.is_object()) return false;
    const auto minBingos = number(room, "minNumberOfBingos"), maxBingos = number(room, "maxNumberOfBingos");
    const auto minCalls = number(room, "minCalls"), maxCalls = number(room, "maxCalls");
    const auto ranges = room.find("correctCallsPercentageBasedOnCards");
    if (!minBingos || !maxBingos || !minCalls || !maxCalls || ranges == room.end() || !ranges->is_array())
      return false;
    localNumberOfBingos.push_back({*minBingos, *maxBingos});
    localCalls.push_back({*minCalls, *maxCalls});
    for (const nlohmann::json& range : *ranges) {
      if (!range.is_object()) return false;
      const auto low = number(range, "min"), high = number(range, "max");
      if (!low || !high) return false;
      localRoomsMinMax.push_back({*low, *high});
    }
  }
  roomTableRead = true;
  return true;
}

void BalanceSimulation::RoomAdd() {
  // `rooms` is kept as the first part of `roomsList`, so its size is the index of the next room to
  // add; with all rooms in play nothing happens.
  if (rooms.size() < roomsList.size()) rooms.push_back(roomsList[rooms.size()]);
}

void BalanceSimulation::RoomRemove() {
  Log(fmt::format("RoomCount : {}", rooms.size()));
  if (rooms.size() > 1) rooms.pop_back();
  // The room in play may have been the one removed.
  curRoom = std::clamp(curRoom, 0, std::max(RoomCount() - 1, 0));
}

bool BalanceSimulation::AddXP(int xp) {
  Log(fmt::format("xp . {}", xp));
  playerXP += xp;
  if (playerXP < levelMaxXP()) return false;
  Log("Level up!");
  // The XP starts over at 0 and a surplus is dropped: 90 XP plus 50 with a limit of 100 gives one
  // level and no XP left. One call raises at most one level.
  playerXP = 0;
  ++playerLevel;
  return true;
}

bool BalanceSimulation::WinRate(float winRate, float roomWinRate) {
  return random.Value() < winRate + roomWinRate;
}

void BalanceSimulation::AIPrepareBingos() {
  canBingo = true;
  const int calls = sessionPropertiesRange.CalculateSessionProperties(random).CallsCount;
  const int bingos = sessionPropertiesRange.CalculateSessionProperties(random).BingoCount;
  Log(fmt::format("Totalaibongs : {} ai : {}",
                  sessionPropertiesRange.CalculateSessionProperties(random).BingoCount,
                  sessionPropertiesRange.CalculateSessionProperties(random).AIPlayersCount));
  bingosAtCalls.assign(static_cast<size_t>(std::max(calls, 0)), 0);
  if (calls <= 0) return;
  const int earliest = random.Range(kEarliestAIBingo, kLatestFirstAIBingo + 1);
  // With 9 bingos, 30 calls and an earliest call of 12, `early` is 3 and `half` is 4: three bingos
  // fall on indexes 4 to 11, five on 4 to 29, and one on the last call, 9 in all.
  const int early = bingos / 3, half = bingos / 2;
  const auto addAt = [&](int low, int high) {
    // An empty or reversed range takes its lower bound; an index past the schedule lands on its last call.
    const int index = low == high ? low : random.Range(std::min(low, high), std::max(low, high));
    ++bingosAtCalls[static_cast<size_t>(std::clamp(index, 0, calls - 1))];
  };
  for (int bingo = 0; bingo < early; ++bingo) addAt(earliest, half);
  for (int bingo = 0; bingo < bingos - early - 1; ++bingo) addAt(half, calls);
  ++bingosAtCalls.back();
}

// Takes the AI's bingos of one call out of the shared pool, which may fall below 0. A pool found
// empty ends the player's chances for the rest of the round. The index must lie within the
// schedule, which RunSession checks.
void BalanceSimulation::CheckAIBingo(int callIndex) {
  if (aiDisabled) return;
  if (totalAIBingos <= 0) {
    canBingo = false;
    return;
  }
  totalAIBingos -= bingosAtCalls[static_cast<size_t>(callIndex)];
}

void BalanceSimulation::SpawnItemsInCard(BingoCardMimic& card, LootItemType kind, int count) {
  std::vector<int> empty = card.GetEmptySlots();
  for (int item = 0; item < count && !empty.empty(); ++item)
    card.SpawnItem({.itemType = kind, .available = true}, TakeRandom(empty, random));
}

// `regular` is true for a called number and false for a daub by a power-up, which counts as a daub
// and can make a bingo but earns no daub XP.
void BalanceSimulation::MakeADaubAndCheckBingo(BingoCardMimic& card, int slot, bool regular) {
  const LootItemData item = card.Daub(slot);
  ++output.DaubsMade;
  if (regular && playing) rewards.DaubXP += playing->daubXP;
  if (item.available) {
    switch (item.itemType) {
      case LootItemType::HOGObject:
        ++rewards.HOGObjectsCount;
        break;
      case LootItemType::GiftBox:
        ++rewards.Giftboxes;
        break;
      case LootItemType::Coins:
        rewards.Coins += kCoinItemValue;
        break;
      default:
        break;
    }
  }
  const bool line = card.CheckBingo();
  Log(fmt::format("CheckBingo  :{} totalAIBingos :{} canBingo . {}", Flag(line), totalAIBingos,
                  Flag(canBingo)));
  const auto id = static_cast<size_t>(card.Id());
  // A card pays for one bingo at most, and only while the shared pool has one left. The mark is
  // needed besides the lock, since a power-up may go on daubing a card that was just locked.
  if (!line || !canBingo || id >= playerCardList.size() || playerCardList[id] || totalAIBingos <= 0) return;
  playerCardList[id] = true;
  --totalAIBingos;
  Log(fmt::format("Madebingo : {}", card.Id()));
  card.Lock();
  playerMadeBingo = true;
  ++output.BingosMade;
  rewards.BingoXP += kBingoXP;
  rewards.Coins += kBingoCoins;
  rewards.Flowers += kBingoFlowers;
}

void BalanceSimulation::DaubRandomSlots(BingoCardMimic& card, int count) {
  // The open slots are listed once. If the first of three daubs makes the bingo, the other two are
  // still made.
  std::vector<int> open = card.GetNotDaubedSlots();
  for (int daub = 0; daub < count && !open.empty(); ++daub)
    MakeADaubAndCheckBingo(card, TakeRandom(open, random), false);
}

void BalanceSimulation::ExecutePowerup(const std::string& id) {
  Log("Powerupid : " + id);
  const std::optional<PowerUpTypes> kind = PowerupKind(id);
  if (!kind) return;
  const auto spawnOnEach = [&](LootItemType item) {
    for (BingoCardMimic& card : playerCards) {
      if (!card.IsLocked()) SpawnItemsInCard(card, item, 1);
    }
  };
  switch (*kind) {
    case PowerUpTypes::SingleDaub:
      for (BingoCardMimic& card : playerCards) {
        // This kind stops for all cards as soon as the player has a bingo in the round; the double
        // and triple kinds skip just the locked cards.
        if (playerMadeBingo) break;
        DaubRandomSlots(card, 1);
      }
      break;
    case PowerUpTypes::GiftBox:
      spawnOnEach(LootItemType::GiftBox);
      break;
    case PowerUpTypes::CoinBonus:
      spawnOnEach(LootItemType::Coins);
      break;
    case PowerUpTypes::InstantBingo:
      spawnOnEach(LootItemType::InstantBingo);
      break;
    case PowerUpTypes::DoubleDaub:
    case PowerUpTypes::TripleDaub:
      for (BingoCardMimic& card : playerCards) {
        if (!card.IsLocked()) DaubRandomSlots(card, *kind == PowerUpTypes::DoubleDaub ? 2 : 3);
      }
      break;
    case PowerUpTypes::DoubleXP:
      // Set, not multiplied, so a second one in the same round adds nothing.
      rewards.DaubXPMultiplier = 2;
      break;
    case PowerUpTypes::DoublePayout:
      rewards.PayoutMultiplier = 2;
      break;
    case PowerUpTypes::SuperCharger:
    case PowerUpTypes::Wild:
      break;
  }
}

ChestContents BalanceSimulation::OpenChest() {
  // The weights follow the cases below: 75 coins and a power-up weigh 0.4 each, a flower and a
  // hidden object 0.1 each.
  static const std::vector<WeightedNumber> kChestWeights{{0, 0.4F}, {1, 0.1F}, {2, 0.4F}, {3, 0.1F}};
  switch (RandomWeighted::PickRandom(0, 4, kChestWeights, random)) {
    case 0:
      return {.coins = kCoinItemValue};
    case 1:
      return {.flowers = 1};
    case 2:
      return {.powerups = 1};
    case 3:
      return {.hiddenObjects = 1};
    default:
      return {};
  }
}

// A losing round calls only numbers outside the pattern, shuffled. A winning round starts from the
// pattern's numbers and adds the others one at a time in random order; after 8 to 19 of them the
// list so far is shuffled. With 5 pattern numbers and a shuffle after 10 others, the whole pattern
// is called within the first 15 calls. If the others run out before that, no shuffle happens and
// the pattern's numbers come first.
std::vector<int> BalanceSimulation::CallOrder(bool win, const std::vector<int>& patternNumbers) {
  std::vector<int> others;
  for (int number = 1; number <= kSimulatedNumbers; ++number) {
    if (std::ranges::find(patternNumbers, number) == patternNumbers.end()) others.push_back(number);
  }
  if (!win) {
    ZHelper::ShuffleList(others, random);
    return others;
  }
  // A number shared by two cards stands here twice; its second call skips slots already daubed but
  // still counts as a call.
  std::vector<int> order = patternNumbers;
  const int shuffleAt = random.Range(kFewestOthersBeforeShuffle, kMostOthersBeforeShuffle);
  for (int appended = 0; !others.empty(); ++appended) {
    if (appended == shuffleAt) ZHelper::ShuffleList(order, random);
    order.push_back(TakeRandom(others, random));
  }
  return order;
}

void BalanceSimulation::AfterDaub(bool countsForPowerups) {
  if (!countsForPowerups) return;
  // The count goes up even with no power-up in supply, since the increment is evaluated first. The
  // third counted daub uses one up. Daubs made by a power-up do not come through here, so one
  // power-up cannot set off another.
  if (++countedDaubs < kFirstPowerupDaubs || availablePowerups.empty()) return;
  ExecutePowerup(powerupsVault[static_cast<size_t>(TakeRandom(availablePowerups, random))]);
  ++output.PowerupsUsed;
  powerupsCoolDown = kCoolDownCalls;
  inCoolDown = true;
  countedDaubs = 0;
}

std::optional<SessionOutput> BalanceSimulation::RunSession(const RoomProperties& room, int cards,
                                                           int betLevel) {
  Log(fmt::format("WhichRoom : {}", room.RoomIndex));
  const auto position = static_cast<size_t>(room.RoomIndex);
  const TesterRoomIndex row = position < roomRows.size() ? roomRows[position] : TesterRoomIndex{};
  bool win = false;
  if (useRoomTable) {
    const auto bonus = Decimal(row.maxText);
    if (!roomTableRead || position >= localRoomsMinMax.size() || position >= localNumberOfBingos.size() ||
        !bonus) {
      failure = fmt::format("room {} has no correct-calls range in the room table", room.RoomIndex);
      return std::nullopt;
    }
    const LocalMinMax share = localRoomsMinMax[position];
    win = WinRate(random.Range(share.min, share.max), *bonus);
    const LocalMinMax pool = localNumberOfBingos[position];
    totalAIBingos = static_cast<int>(std::nearbyint(random.Range(pool.min, pool.max + 1)));
  } else {
    const auto share = Decimal(row.minText), bonus = Decimal(row.maxText);
    if (!share || !bonus) {
      failure = fmt::format("room {} has no win chance on the screen", room.RoomIndex);
      return std::nullopt;
    }
    win = WinRate(*share, *bonus);
    totalAIBingos = bingosNeeded;
  }

  const TestBingoWay way(win, random);
  lastPattern = way.pattern;
  playerCards.clear();
  numbersToCall.clear();
  availablePowerups.clear();
  rewards = {};
  output = {.CardsUsed = static_cast<float>(cards),
            .AiCount = aiPlayerCounts,
            .AiCardCount = aiCardsCount,
            .totalBingoNeed = bingosNeeded};
  const SessionProperties drawn = room.CalculateSessionProperties(random);
  output.BingosNeeded = static_cast<float>(drawn.BingoCount);
  output.CallsMade = static_cast<float>(drawn.CallsCount);
  // Points at the caller's room for its daub XP, and is cleared before returning so that it does
  // not outlive that room.
  playing = &room;
  inCoolDown = false;
  countedDaubs = 0;
  callNumberCount = 0;

  for (size_t index = 0; index < powerupsVault.size(); ++index) {
    for (const Supply& supply : supplies) {
      if (!supply.on || powerupsVault[index] != supply.id) continue;
      // One entry per copy makes the uniform pick follow the supply: with 2 of one kind and 1 of
      // another, the first is drawn two times out of three. Each session starts with the full
      // supply.
      for (int copy = 0; copy < supply.amount; ++copy) availablePowerups.push_back(static_cast<int>(index));
    }
  }

  std::vector<int> sortedPattern = way.numbers;
  std::ranges::sort(sortedPattern);
  std::vector<int> patternNumbers;
  for (int k = 0; k < cards; ++k) {
    BingoCardMimic& card = playerCards.emplace_back();
    card.Initialize(kSimulatedNumbers, k, {kCentreSlot}, random);
    SpawnItemsInCard(card, LootItemType::Coins, betLevel);
    SpawnItemsInCard(card, LootItemType::GiftBox, betLevel);
    SpawnItemsInCard(card, LootItemType::HOGObject, betLevel);
    for (const int slot : sortedPattern) patternNumbers.push_back(card.NumberAt(slot));
  }
  numbersToCall = CallOrder(win, patternNumbers);
  Log("Iswin : " + Flag(win));
  TesterInit.Raise();

  for (size_t call = 0; call < numbersToCall.size(); ++call) {
    const int number = numbersToCall[call];
    // Counts the calls made while the pool still holds bingos; the call on which the pool runs out
    // is included, as this is checked before the pool shrinks.
    if (totalAIBingos > 0) ++callNumberCount;
    if (call < bingosAtCalls.size()) CheckAIBingo(static_cast<int>(call));
    if (inCoolDown && --powerupsCoolDown <= 0) inCoolDown = false;
    for (BingoCardMimic& card : playerCards) {
      // The lock is checked for each slot, so a card stops at the daub that gives it its bingo.
      for (int slot = 0; slot < kSimulatedSlots && !card.IsLocked(); ++slot) {
        if (card.NumberAt(slot) != number || card.IsDaubed(slot)) continue;
        const bool counts = !inCoolDown;
        MakeADaubAndCheckBingo(card, slot, true);
        AfterDaub(counts);
      }
    }
    Log(fmt::format("callNumberCount : {}", callNumberCount));
    CallMade.Raise(number, callNumberCount);
  }

  ChestContents chests;
  // Chests are opened after the last call, so their power-ups count as rewards and are not played.
  for (int box = 0; box < rewards.Giftboxes; ++box) {
    const ChestContents chest = OpenChest();
    chests.coins += chest.coins;
    chests.flowers += chest.flowers;
    chests.powerups += chest.powerups;
    chests.hiddenObjects += chest.hiddenObjects;
  }
  // Multipliers apply to the whole round, including what came before the power-up. Payout covers
  // coins and flowers but not XP: 25 bingo XP and 40 daub XP with a daub multiplier of 2 give 105.
  const int payout = rewards.PayoutMultiplier == 0 ? 1 : rewards.PayoutMultiplier;
  const int daubMultiplier = rewards.DaubXPMultiplier == 0 ? 1 : rewards.DaubXPMultiplier;
  output.TotalRewards = {.Coins = static_cast<float>(payout * (chests.coins + rewards.Coins)),
                         .Flowers = static_cast<float>(payout * (chests.flowers + rewards.Flowers)),
                         .XP = static_cast<float>(rewards.BingoXP + rewards.DaubXP * daubMultiplier),
                         .HOGObjects = static_cast<float>(chests.hiddenObjects + rewards.HOGObjectsCount),
                         .Giftboxes = static_cast<float>(rewards.Giftboxes),
                         .Powerups = static_cast<float>(chests.powerups)};
  playing = nullptr;
  Log("-----------------------------------------SESSION ENDED-----------------------------------------");
  return output;
}

SimulationRun BalanceSimulation::RunToSim(const SimulatorInputs& inputs) {
  SimulationRun run;
  const auto cards = WholeNumber(inputs.cards), bet = WholeNumber(inputs.betLevel);
  const auto roundsToRun = WholeNumber(inputs.rounds), needed = WholeNumber(inputs.bingosNeeded);
  supplies.clear();
  for (const SimulatorInputs::PowerupSupply& supply : inputs.powerups) {
    const auto amount = WholeNumber(supply.count);
    if (supply.on && !amount) {
      run.failure = fmt::format("the count of {} is not a whole number", supply.id);
      return run;
    }
    supplies.push_back({supply.id, supply.on, amount.value_or(0)});
  }
  if (!cards || !bet || !roundsToRun || !needed) {
    run.failure = "cards, bet level, rounds and bingos needed must be whole numbers";
    return run;
  }
  if (rooms.empty()) {
    run.failure = "no room is in play";
    return run;
  }
  // A card count in the millions would take all memory, and a bet below 1 would pay the player for playing.
  if (*cards < 1 || *cards > kMostCards || *bet < 1) {
    run.failure = fmt::format("a run takes 1 to {} cards and a bet level of 1 or more", kMostCards);
    return run;
  }
  cardsToUse = *cards;
  betLevelToUse = *bet;
  sessionsToRun = *roundsToRun;
  bingosNeeded = *needed;
  aiDisabled = inputs.aiDisabled;
  useRoomTable = inputs.useRoomTable;
  roomRows = inputs.roomsMinMax;

  std::string levelUps;
  SessionOutput totals;
  int played = sessionsToRun > 0 ? sessionsToRun : 0;
  for (int round = 1; round <= sessionsToRun; ++round) {
    curRoom = std::clamp(curRoom, 0, RoomCount() - 1);
    // A copy, because adding or removing rooms while the round's listeners run could move or drop
    // the entry.
    const RoomProperties room = rooms[static_cast<size_t>(curRoom)];
    AIPrepareBingos();
    ClearSeason.Raise();
    playerCardList.assign(static_cast<size_t>(cardsToUse), false);
    playerMadeBingo = false;
    if (room.correctCallsPercentageBasedOnCards.empty()) {
      run.failure = fmt::format("room {} has no correct-calls ranges", room.RoomIndex);
      return run;
    }
    Log(fmt::format("Croo : {}", room.correctCallsPercentageBasedOnCards.front().max));

    const long cost = long(cardsToUse) * room.cardCost * betLevelToUse;
    // Four cards at 5 flowers each with a bet level of 2 cost 40. The check comes before the cast,
    // so the cost taken is no more than the flowers at hand.
    if (playerFlowers < cost) {
      Log(fmt::format("Player doesn't have enough flowers to play round #{}", round));
      played = round - 1;
      break;
    }
    playerFlowers -= static_cast<int>(cost);
    const std::optional<SessionOutput> result = RunSession(room, cardsToUse, betLevelToUse);
    // A failed session ends the run without a report and leaves `lastTotals` as it was.
    if (!result) {
      run.failure = failure;
      return run;
    }
    totals.DaubsMade += result->DaubsMade;
    totals.BingosMade += result->BingosMade;
    totals.CardsUsed += result->CardsUsed;
    totals.CallsMade += result->CallsMade;
    totals.PowerupsUsed += result->PowerupsUsed;
    totals.TotalRewards.Coins += result->TotalRewards.Coins;
    totals.TotalRewards.Flowers += result->TotalRewards.Flowers;
    totals.TotalRewards.XP += result->TotalRewards.XP;
    totals.TotalRewards.HOGObjects += result->TotalRewards.HOGObjects;
    totals.TotalRewards.Giftboxes += result->TotalRewards.Giftboxes;
    totals.TotalRewards.Powerups += result->TotalRewards.Powerups;

    Log(fmt::format("LevelUp : {}  RoomCount : {}", playerLevel, curRoom));
    if (AddXP(static_cast<int>(result->TotalRewards.XP))) {
      Log("LevelUp!!");
      // AddXP has already raised the level, hence the minus 1 for the level just left. If the
      // first two level-ups come after rounds 4 and 10, the second reports 6 rounds.
      levelUps += fmt::format(
          "-Player leveled up to {} after playing {} rounds. ({} rounds after reaching level {})\n\n",
          playerLevel, round, round - lastLeveledUpSession, playerLevel - 1);
      lastLeveledUpSession = round;
      const size_t next = static_cast<size_t>(curRoom) + 1;
      // One level-up opens at most one room, even if the level would do for the one after it; the
      // report counts rooms from 1.
      if (next < rooms.size() && playerLevel >= rooms[next].requiredLevel) {
        ++curRoom;
        levelUps += fmt::format("{}\nPlayer reached room {}.\n{}\n\n", kDashes, curRoom + 1, kDashes);
      }
    }
    // Won flowers are paid in after the round, so they help to pay only for later rounds.
    playerFlowers += static_cast<int>(result->TotalRewards.Flowers);
  }
  Log(levelUps);
  run.roundsPlayed = played;
  run.report = fmt::format(
      "{} Rounds played\n-----------\n\nUser Cards : {}\n----Total Cards ----{}\nDaubs Made: {}\nBingos "
      "Made: "
      "{}\nBingos Needs:{}\nPowerup Used : {}",
      played, cardsToUse, ReportNumber(totals.CardsUsed), ReportNumber(totals.DaubsMade),
      ReportNumber(totals.BingosMade), bingosNeeded, ReportNumber(totals.PowerupsUsed));
  lastTotals = totals;
  return run;
}

}  // namespace tools
