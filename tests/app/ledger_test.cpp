// One account plays through the features that pay, on a real server. Before each step the test works out
// what the step pays from the settings it wrote, or from what a round's summary shows; after it the header,
// the server's account and that ledger must agree, the event tools included. One step, chosen by the seed, is
// killed a seeded moment after a seeded line of it; the relaunched game must be left in a state that the step
// allows (not begun, paid once, or one of its own states in the middle), and plays it again if it was not
// paid.
#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bingo/summary/owed_round.h"
#include "bingo/summary/payout.h"
#include "engine/system/files.h"
#include "events/clicker/clicker_rules.h"
#include "server_support/child_process.h"
#include "server_support/server_process.h"
#include "server_support/temp_folder.h"
#include "support/game_test.h"

namespace {

using nlohmann::json;

/// The tutorial's loot is the game's own: a coin worth 50 and a gift box of one power-up.
constexpr int kTutorialCoins = 50, kTutorialPowerups = 1;
/// Amber Orchard, the online room, is played alone with one card.
constexpr int kOnlineCardCost = 3, kOnlineOpponents = 5;
constexpr int kOfferCoins = 700, kOfferFlowers = 20, kOfferDoubleDaubs = 2;

/// A card costs enough that each bingo at level 5 fills the paw hunt's bar once.
constexpr int kStartingCoins = 1000, kStartingFlowers = 500, kCardCost = 3;
constexpr int kCalendarCoins = 30, kCalendarFlowers = 3, kWheelFlowers = 7;
constexpr int kWelcomeCoins = 300, kWelcomeFlowers = 9;
constexpr int kCoinPack = 5000, kPowerupPack = 25;
constexpr auto kWelcomeTitle = "A seed for your garden";
constexpr auto kGiftTitle = "A gift from the gardeners";
constexpr int kGiftCoins = 250, kGiftFlowers = 6;
constexpr int kLongestKillDelayMicroseconds = 5000;
/// Each round takes a player a level up, and three to level 4, where the album and the special room open.
constexpr int kDaubXP = 3000;
constexpr int kCommonPackCoins = 800;
/// The first round of the paw hunt's content: its tiles 0 to 2 and its chest.
constexpr int kPawHuntTools = 6, kPawHuntCoins = 380, kPawHuntFlowers = 10, kPawHuntPowerups = 1;
constexpr int kPawHuntTiles = 4;
/// The cocktail party's strawberries, none added a day, and its first cocktail, which one pour fills.
constexpr int kCocktailTools = 12, kFirstCocktail = 5, kFirstCocktailCoins = 70, kFirstCocktailFlowers = 4;
/// The mission's first milestone is the scene's, at 100 items; what it pays is the settings'. The mission's
/// id and end are fixed, so that its progress can be laid out on the server and no last-day notice comes.
constexpr int kFirstMileStone = 100, kMileStoneCoins = 600, kMileStoneFlowers = 12, kMileStoneDoubleDaubs = 2;
constexpr auto kMissionId = "ledger-harvest";

/// Every amount is fixed: no chance on the wheel, no flower refill, no level prizes, and the first room calls
/// every number of one card with bingos to spare.
json ServerSettings() {
  const json none = 0;
  // The settings' lists are replaced whole, so the event's comes from the defaults.
  json events = json::parse(
      engine::Files::Read(server_support::DefaultsDir() + "/settings.json").value())["eventSchedule"];
  events.at(0)["startingTools"] = kPawHuntTools;
  // The cocktail party: a fixed stock, no daily top-up, and one round whose first cocktail takes fewer
  // strawberries than the stock.
  events.at(1)["startingTools"] = kCocktailTools;
  events.at(1)["dailyTools"] = 0;
  const auto cocktail = [](int coins, int flowers) {
    return json{{"progress", kFirstCocktail}, {"amount", {coins, flowers}}, {"id", {"Coin", "Flowers"}}};
  };
  events.at(1)["data"] = {
      {"type", "CocktailGame"},
      {"rounds",
       {{{"rewards", {{{"id", "Coin"}, {"amount", 200}}, {{"id", "Flowers"}, {"amount", 5}}}},
         {"cocktailRewards",
          {cocktail(kFirstCocktailCoins, kFirstCocktailFlowers), cocktail(80, 5), cocktail(90, 6)}}}}},
      {"finalRewards", {{{"id", "Coin"}, {"amount", 500}}, {{"id", "Flowers"}, {"amount", 20}}}}};
  const json firstRoom = {{"correctCallsPercentageBasedOnCards", {{{"min", 0.75}, {"max", 0.75}}}},
                          {"minNumberOfBingos", 60},
                          {"maxNumberOfBingos", 60},
                          {"cardCost", kCardCost},
                          {"daubXP", kDaubXP}};
  // The rooms are merged by index, and the second keeps its own. The online room's opponents never call a
  // bingo, so that the player's comes first; the level that its round brings opens the fourth room, so that
  // the summary leads to the lobby rather than into the online room's next wait. That wait is short, but long
  // enough for its simulated players to arrive, and the whole of it is still to run when the player comes.
  const json onlineRoom = {{"cardCost", kOnlineCardCost},
                           {"minAIPlayers", kOnlineOpponents},
                           {"maxAIPlayers", kOnlineOpponents},
                           {"multiplayerMinAIDifficulty", 0},
                           {"multiplayerMaxAIDifficulty", 0}};
  // One single offer, shown from the first login that is no new account's.
  const json offer = {
      {"storeName", "ledger"},
      {"assetBundle", "SingleOffer_Chest"},
      {"header", "Ledger Chest"},
      {"remainingTime", 86400},
      {"items",
       json::array(
           {{{"offerID", "normal_offer_nonpaying_1"},
             {"offerPercentageOff", "50%"},
             {"offerItems",
              {{"coins", kOfferCoins},
               {"flowers", kOfferFlowers},
               {"eventItem", 0},
               {"powerups", json::array({{{"ID", "doubleDaub"}, {"Amount", kOfferDoubleDaubs}}})}}}}})}};
  return {{"eventSchedule", events},
          {"newAccount",
           {{"coins", kStartingCoins},
            {"flowers", kStartingFlowers},
            {"powerups",
             {{"singleDaub", 1},
              {"coinBonus", none},
              {"giftBox", none},
              {"doubleDaub", none},
              {"doubleXP", none},
              {"tripleDaub", none},
              {"instantBingo", none}}}}},
          {"todayRewards",
           {{"flowers", 0}, {"coins", 0}, {"dailyExtraSpinVideoCount", 0}, {"doublePaymentVideoCount", 0}}},
          {"dailyLoginRewards", json::array({{{"Coins", kCalendarCoins}, {"Flowers", kCalendarFlowers}},
                                             {{"Coins", 1}},
                                             {{"Coins", 1}},
                                             {{"Coins", 1}},
                                             {{"Coins", 1}},
                                             {{"Coins", 1}},
                                             {{"Coins", 1}}})},
          {"spinningWheelData",
           json::array({{{"rewardType", "Coins"}, {"amount", 1}, {"pickRate", 0}},
                        {{"rewardType", "Flowers"}, {"amount", kWheelFlowers}, {"pickRate", 1}}})},
          {"welcomeMessage",
           {{"title", kWelcomeTitle},
            {"description", "Welcome!"},
            {"coins", kWelcomeCoins},
            {"flowers", kWelcomeFlowers},
            {"items", {"DoubleDaub", "InstantBingo"}},
            {"days", 30}}},
          {"levelRewards", nullptr},

          {"rooms", {firstRoom, json::object(), onlineRoom, {{"requiredLevel", 4}}}},
          {"multiplayerProperties",
           {{"lobbyQueueDuration", 10}, {"createdRoomMinProgress", 0}, {"createdRoomMaxProgress", 0}}},
          {"offersShop", json::array({offer})},
          // The other milestones keep the defaults' rewards.
          {"mission",
           {{"missionID", kMissionId},
            {"periodDays", nullptr},
            {"missionEndDate", "31/12/2099 23:00:00"},
            {"missionMileStones", [] {
               json mileStones =
                   json::parse(engine::Files::Read(server_support::DefaultsDir() + "/settings.json")
                                   .value())["mission"]["missionMileStones"];
               mileStones.at(0)["rewards"] = {{{"name", "Coins"}, {"count", kMileStoneCoins}},
                                              {{"name", "Flowers"}, {"count", kMileStoneFlowers}},
                                              {{"name", "doubleDaub"}, {"count", kMileStoneDoubleDaubs}}};
               return mileStones;
             }()}}}};
}

/// What a player holds, as the header, the server or the ledger sees it.
struct Holdings {
  int coins = 0, flowers = 0, powerups = 0, level = 0, xp = 0;
  /// The event tools: the paw hunt's magnifiers and the cocktail party's strawberries.
  int pawTools = 0, cocktailTools = 0;
  bool operator==(const Holdings&) const = default;
};

std::string Describe(const Holdings& held) {
  return fmt::format(
      "{} coins, {} flowers, {} power-ups, level {} with {} XP, {} paw tools, {} cocktail tools", held.coins,
      held.flowers, held.powerups, held.level, held.xp, held.pawTools, held.cocktailTools);
}

/// The first figure that the text of that id shows in a printed screen.
std::optional<int> Shown(const std::string& screen, const std::string& id) {
  const std::string opening = "text #" + id + " \"";
  const size_t at = screen.find(opening);
  if (at == std::string::npos) return std::nullopt;
  const std::string text = screen.substr(at + opening.size(), screen.find('"', at + opening.size()));
  if (text.empty() || (!std::isdigit(text[0]) && text[0] != '-')) return std::nullopt;
  return std::stoi(text);
}

/// One feature's visit. `play` ends where its grant has shown in the header (`{coins}` in it stands for the
/// coins that the header must come to), and `close` leads back to a clear lobby. `pays` works out the change
/// from what `play` printed.
struct Step {
  std::string name;
  std::string play;
  std::string close;
  std::function<Holdings(const Holdings& before, const std::string& printed)> pays;
  /// A round moves the experience by what the daubs earned; the others leave it alone.
  bool earnsExperience = false;
  /// What the server's matchmaking must bring to the screen, in its own time, and the lines that play on.
  std::pair<std::string, std::string> matched;
  /// The operator's command that the server's folder takes before the step, as "message --all ...".
  std::vector<std::string> beforehand;
  /// The quests' slot shows the claim's figure but not its currency.
  bool claimsAQuest = false;
  /// The states that a kill inside the step may leave besides the step not begun and the step paid, worked
  /// out from what it printed before the kill. A step without them is left not begun or paid.
  std::function<std::vector<Holdings>(const Holdings& before, const std::string& printed)> middles = {};
  /// Lays out a state of the account in the server's store before the step, while the game is stopped; the
  /// game launches on it.
  std::function<void(SQLite::Database& store, const std::string& player)> seeds = {};
};

std::string Include(const std::string& step) {
  return "include " + PlayFolder() + "/steps/" + step + ".play\n";
}

/// Leads from a lobby that a launch or a step has left, past its greetings and a level's popup.
std::string ToClearLobby() {
  return Include("back-to-lobby") + Include("close-event-popups") +
         "if #collectBTN tap #collectBTN\nwait 2\n" + Include("close-quests") +
         "if #dailySpinPUP back\nwait 1\n";
}

Holdings Plus(Holdings held, int coins, int flowers, int powerups) {
  held.coins += coins;
  held.flowers += flowers;
  held.powerups += powerups;
  return held;
}

Holdings PlusTools(Holdings held, int pawTools, int cocktailTools) {
  held.pawTools += pawTools;
  held.cocktailTools += cocktailTools;
  return held;
}

/// A round's cards are paid when its countdown starts; a kill before its end loses the round.
std::vector<Holdings> Charged(const Holdings& before, int coins, int flowers) {
  return {Plus(before, -coins, -flowers, 0)};
}

/// An ordinary round of the first room with one card, read at its summary.
Step Round(const std::string& name) {
  // A new level turns the carousel to its newest rooms.
  return {name,
          "if #amber_orchard tap #previousRoomBTN\nwait 1\nif #amber_orchard tap #previousRoomBTN\nwait 1\n" +
              // The quests' popup may greet the card selection.
              Include("open-selection") + Include("close-quests") +
              "tap #fewerCardsBTN\nexpect #cardsCountTXT \"1 Cards\"\ntap #playBTN\nuntil #Gameplay_MENU 40\n"
              "daub\nuntil #RoundSummary_MENU 400",
          "wait 40\nif #collectBTN tap #collectBTN\nwait 2\n" + Include("close-quests") +
              "if #leaderboardPUP back\nwait 1\nif #RateUs_PUP back\nwait 1\nif #CardSelection_MENU back\n" +
              "wait 2\n" + Include("close-quests") + "if #leaderboardPUP back\nwait 1\n" +
              "if #leaveRoomBTN tap #leaveRoomBTN\nwait 1\n" + ToClearLobby(),
          [](const Holdings& before, const std::string& printed) {
            const size_t summary = printed.rfind("menu #RoundSummary_MENU");
            if (summary == std::string::npos) throw std::runtime_error("no summary in:\n" + printed);
            const std::string shown = printed.substr(summary);
            Holdings after = Plus(before, Shown(shown, "totalCoinsTXT").value(),
                                  -kCardCost + Shown(shown, "totalFlowersTXT").value(),
                                  Shown(shown, "totalPowerupsTXT").value());
            // While the paw hunt plays, the summary's bar shows the magnifiers that the round brought it to.
            if (const auto tools = Shown(shown, "toolCountText")) after.pawTools = *tools;
            return after;
          },
          true,
          {},
          {},
          false,
          [](const Holdings& before, const std::string&) { return Charged(before, 0, kCardCost); }};
}

/// A round of the special room, at the price that its selection shows, read at its summary.
Step SpecialRound() {
  return {"special round",
          "tap #specialRoomBTN\nuntil #specialRoomInfoPUP 20\ntap #specialRoomInfoPlayButton\n"
          "until #MultipleBingoCardSelection_MENU\nwait 1\nsay -price-\nscreen\ntap #multiPlayBTN",
          "wait 40\nif #collectBTN tap #collectBTN\nwait 2\n" + Include("close-quests") +
              "if #leaderboardPUP back\nwait 1\nif #RateUs_PUP back\nwait 1\nif "
              "#MultipleBingoCardSelection_MENU back\n"
              "wait 1\nif #specialRoomInfoPUP back\n" +
              ToClearLobby(),
          [](const Holdings& before, const std::string& printed) {
            const size_t selection = printed.find("-price-"),
                         summary = printed.rfind("menu #RoundSummary_MENU");
            if (selection == std::string::npos || summary == std::string::npos)
              throw std::runtime_error("no price or summary in:\n" + printed);
            const std::string shown = printed.substr(summary);
            return Plus(before,
                        -Shown(printed.substr(selection), "multiPriceTXT").value() +
                            Shown(shown, "totalCoinsTXT").value(),
                        Shown(shown, "totalFlowersTXT").value(), Shown(shown, "totalPowerupsTXT").value());
          },
          true,
          {"menu #Gameplay_MENU", "daub\nuntil #RoundSummary_MENU 400"},
          {},
          false,
          [](const Holdings& before, const std::string& printed) {
            // Nothing is charged before the price has shown.
            const size_t selection = printed.find("-price-");
            if (selection == std::string::npos) return std::vector<Holdings>{};
            return Charged(before, Shown(printed.substr(selection), "multiPriceTXT").value(), 0);
          }};
}

/// The paw hunt's first round, from the lobby: four tiles, the last of which ends it, and its chest.
constexpr auto kPawHuntRound = R"(until #ClickerGameBTN 60
tap #ClickerGameBTN
until #clickerGame_MENU 20
wait 1
if #howToPlayPUP tap "OK"
wait 1
tap #pawTile0
wait 1
tap #pawTile1
wait 1
tap #pawTile2
wait 1
tap #pawTile3
until #roundCompletePUP 5
tap "Collect"
until #rewardsPUP
back
wait 1
expect #titleText "LEVEL 2")";

/// What the paw hunt's tiles 0 to 2 hold, in the order tapped.
constexpr std::array<Holdings, kPawHuntTiles - 1> kPawHuntTileRewards = {
    Holdings{.coins = 40}, Holdings{.coins = 40}, Holdings{.powerups = 1}};

/// What the first quest that can be claimed pays, as its slot shows it. A slot that is ready names no
/// currency, so the figure is put where the server's account moved by it; a doubled or a lost claim matches
/// none.
int QuestReward(const std::string& printed) {
  const size_t quests = printed.find("-quests-");
  const size_t claim = printed.find("button #claimButton", quests == std::string::npos ? 0 : quests);
  if (quests == std::string::npos || claim == std::string::npos)
    throw std::runtime_error("no quest to claim in:\n" + printed);
  return Shown(printed.substr(claim), "claimRewardAmountTXT").value();
}

Holdings WhereItMoved(const Holdings& before, const Holdings& after, int amount) {
  if (after.flowers - before.flowers == amount) return Plus(before, 0, amount, 0);
  if (after.powerups - before.powerups == amount) return Plus(before, 0, 0, amount);
  return Plus(before, amount, 0, 0);
}

/// A new account's tutorial, from the mascot's invitation to the lobby where the hand points at the daily
/// bonus, which the calendar's step opens. Its round is free and pays only its loot.
Step Tutorial() {
  return {"tutorial", Include("play-tutorial-round") + "expect #coinsTXT \"{coins}\" 10", "wait 1",
          [](const Holdings& before, const std::string&) {
            return Plus(before, kTutorialCoins, 0, kTutorialPowerups);
          }};
}

/// A round of the online room with one card, played alone with simulated opponents once its wait has run out,
/// and read at its summary like an ordinary round.
Step OnlineRound(const std::string& name) {
  Step round = Round(name);
  round.play =
      "if #tulip_meadow tap #nextRoomBTN\nwait 1\ntap #amber_orchard\ntap #roomInfoPlayButton\n"
      "until #CardSelection_MENU 120\nwait 0.5\nif #betUpgradeHintPUP tap #betUpgradeHintPUP/closeBTN\n" +
      Include("close-quests") + "tap #fewerCardsBTN\nexpect #cardsCountTXT \"1 Cards\"\n" +
      fmt::format("expect #priceTXT \"{}\"\ntap #playBTN", kOnlineCardCost);
  // The relay's answer makes the player ready; the rest of the wait runs in the game's own time. The round
  // has the simulated opponents and the player.
  round.matched = {"#notReadyBTN",
                   fmt::format("until #Gameplay_MENU 120\nexpect #playersCountTXT \"Players: {}\"\n"
                               "daub\nuntil #RoundSummary_MENU 400",
                               kOnlineOpponents + 1)};
  round.pays = [ordinary = round.pays](const Holdings& before, const std::string& printed) {
    return Plus(ordinary(before, printed), 0, kCardCost - kOnlineCardCost, 0);
  };
  round.middles = [](const Holdings& before, const std::string&) {
    return Charged(before, 0, kOnlineCardCost);
  };
  return round;
}

/// The single offer, bought from the lobby's offer button.
Step Offer() {
  return {"offer",
          fmt::format("tap #offerSlotBTN\nuntil #singleOfferPUP\nexpect #osAmountTXT \"{}\"\n"
                      "expect #osAmountTXT \"{}\"\nexpect #osAmountTXT \"{}\"\ntap #osBTN\ntap #storeBuy\n"
                      "expect #coinsTXT \"{{coins}}\" 60",
                      kOfferCoins, kOfferFlowers, kOfferDoubleDaubs),
          "absent #singleOfferPUP 10\n" + ToClearLobby(), [](const Holdings& before, const std::string&) {
            return Plus(before, kOfferCoins, kOfferFlowers, kOfferDoubleDaubs);
          }};
}

/// A player who has collected 97 items, three short of the first milestone, spread over the mission's twelve,
/// and claimed no milestone: the mission's progress as the server keeps it from the game's last save.
void SeedMissionProgress(SQLite::Database& store, const std::string& player) {
  constexpr int kItems = 12, kMileStones = 5, kShort = 3;
  std::vector<int> collected(kItems, (kFirstMileStone - kShort) / kItems);
  for (int item = 0; item < (kFirstMileStone - kShort) % kItems; ++item) ++collected[item];
  const json progress = {{"missionID", kMissionId},
                         {"progress",
                          {{"itemsCollectedCount", collected},
                           {"rewardClaimed", false},
                           {"mileStonesCollected", std::vector<int>(kMileStones, 0)}}}};
  SQLite::Statement save(store, "INSERT OR REPLACE INTO documents VALUES (?, 'missionProgress', ?)");
  save.bind(1, player);
  save.bind(2, progress.dump());
  save.exec();
}

/// A round of the first room on that progress, whose items reach the first milestone. It has four cards: each
/// card is done at its first bingo, and one card's items may come to fewer than the milestone lacks; the card
/// selection keeps the four for a later round. The mission's popup that counts the items in then offers the
/// milestone's claim, which the player leaves for later.
Step MissionRound() {
  constexpr int kCards = 4;
  Step round = Round("mission round");
  round.seeds = SeedMissionProgress;
  const std::string oneCard = "tap #fewerCardsBTN\nexpect #cardsCountTXT \"1 Cards\"\n";
  round.play.replace(round.play.find(oneCard), oneCard.size(),
                     fmt::format("tap #moreCardsBTN\ntap #moreCardsBTN\ntap #moreCardsBTN\n"
                                 "expect #cardsCountTXT \"{} Cards\"\nexpect #priceTXT \"{}\"\n",
                                 kCards, kCards * kCardCost));
  round.pays = [ordinary = round.pays](const Holdings& before, const std::string& printed) {
    return Plus(ordinary(before, printed), 0, -(kCards - 1) * kCardCost, 0);
  };
  round.middles = [](const Holdings& before, const std::string&) {
    return Charged(before, 0, kCards * kCardCost);
  };
  // It comes after the popups of the level, the quests and the leaderboard, each of which comes only after
  // the one before has gone.
  const std::string others =
      "if #questsPUP tap #questsPUP/closeBTN\nwait 1\n"
      "if #leaderboardPUP back\nwait 1\n"
      "if #RateUs_PUP back\nwait 1\n";
  round.close = "wait 40\nif #collectBTN tap #collectBTN\nwait 2\n" + others + others +
                "until #mileStone/claimButton 20\ntap #missionCloseBTN\nabsent #missionsPUP 5\n" +
                round.close;
  return round;
}

/// The first milestone, claimed in the mission's popup from the lobby.
Step MileStoneClaim() {
  return {"mission milestone",
          "tap #MissionsBTN\nuntil #missionsPUP\ntap #mileStone/claimButton\nexpect #coinsTXT \"{coins}\" 10",
          "absent #missionsPUP 5\n" + ToClearLobby(), [](const Holdings& before, const std::string&) {
            return Plus(before, kMileStoneCoins, kMileStoneFlowers, kMileStoneDoubleDaubs);
          }};
}

/// The claimed milestone after a launch, which a player who tries it again finds paid: a claim that the
/// server had not kept would pay once more.
Step MileStoneAgain() {
  return {"mission milestone again",
          "relaunch\n" + ToClearLobby() +
              "tap #MissionsBTN\nuntil #missionsPUP\nwait 1\n"
              "if #mileStone/claimButton tap #mileStone/claimButton\nwait 3",
          "if #missionsPUP back\nwait 1\n" + ToClearLobby(),
          [](const Holdings& before, const std::string&) { return before; }};
}

std::vector<Step> Steps() {
  const auto fixed = [](int coins, int flowers, int powerups) {
    return [=](const Holdings& before, const std::string&) { return Plus(before, coins, flowers, powerups); };
  };
  return {
      Tutorial(),
      {"calendar", "tap #DailyBonusBTN\nexpect #coinsTXT \"{coins}\" 10",
       "wait 3\nback\nwait 1\n" + ToClearLobby(), fixed(kCalendarCoins, kCalendarFlowers, 0)},
      {"wheel", "tap #wheelBTN\ntap #spinButton\nwait 8", "back\nwait 1\n" + ToClearLobby(),
       fixed(0, kWheelFlowers, 0)},
      {"inbox",
       fmt::format("tap #InboxBTN\ntap \"{0}\"\nuntil #inboxMessagePUP\ntap #collectBTN\nwait 2",
                   kWelcomeTitle),
       "tap \"Back\"\ntap \"Close\"\nwait 1\n" + ToClearLobby(), fixed(kWelcomeCoins, kWelcomeFlowers, 2)},
      Round("round"),
      {"coin pack",
       Include("buy-coins-and-powerups"),
       ToClearLobby(),
       fixed(kCoinPack, 0, kPowerupPack),
       false,
       {},
       {},
       false,
       // Two purchases: the coins may be had without the power-ups.
       [](const Holdings& before, const std::string&) { return std::vector{Plus(before, kCoinPack, 0, 0)}; }},
      {"inbox gift",
       fmt::format("wait 125\ntap #InboxBTN\nuntil \"{0}\" 20\ntap \"{0}\"\nuntil #inboxMessagePUP\ntap "
                   "#collectBTN\nwait 2",
                   kGiftTitle),
       "tap \"Back\"\ntap \"Close\"\nwait 1\n" + ToClearLobby(),
       fixed(kGiftCoins, kGiftFlowers, 3),
       false,
       {},
       {"message", "--all", "--title", kGiftTitle, "--text", "Thank you for playing!", "--coins",
        std::to_string(kGiftCoins), "--flowers", std::to_string(kGiftFlowers), "--item", "DoubleDaub",
        "--item", "DoubleDaub", "--item", "SingleDaub"}},
      Round("second round"),
      OnlineRound("online round"),
      Round("third round"),
      {"pack opening",
       "tap #CollectiblesBTN\nuntil #Collectibles_MENU 20\nwait 1\n" + Include("buy-common-pack"),
       "back\nwait 1\n" + ToClearLobby(), fixed(-kCommonPackCoins, 0, 0)},
      SpecialRound(),
      {"quest claim",
       "tap #QuestsBTN\nuntil #questsPUP\nwait 1\nsay -quests-\nscreen\ntap #claimButton\nwait 3",
       "back\nwait 1\n" + ToClearLobby(),
       [](const Holdings& before, const std::string&) { return before; },
       false,
       {},
       {},
       true},
      // The events' buttons come with the launch after the level that opens them.
      {"paw hunt",
       "relaunch\n" + ToClearLobby() + kPawHuntRound,
       "tap #closeButton\nuntil #Lobby_MENU 10\n" + ToClearLobby(),
       [](const Holdings& before, const std::string&) {
         return PlusTools(Plus(before, kPawHuntCoins, kPawHuntFlowers, kPawHuntPowerups), -kPawHuntTiles, 0);
       },
       false,
       {},
       {},
       false,
       // The tiles opened before the key, paid and their magnifiers spent.
       [](const Holdings& before, const std::string&) {
         std::vector<Holdings> opened;
         Holdings held = before;
         for (const Holdings& tile : kPawHuntTileRewards) {
           held = PlusTools(Plus(held, tile.coins, tile.flowers, tile.powerups), -1, 0);
           opened.push_back(held);
         }
         return opened;
       }},
      // The summary's bar counts the round's bingos into the paw hunt's magnifiers.
      Round("round in the paw hunt"),
      {"cocktail pour", Include("open-cocktail-party") + Include("pour"),
       "tap #closeButton\nuntil #Lobby_MENU 10\n" + ToClearLobby(),
       [](const Holdings& before, const std::string&) {
         return PlusTools(Plus(before, kFirstCocktailCoins, kFirstCocktailFlowers, 0), 0, -kFirstCocktail);
       }},
      Offer(),
      MissionRound(),
      MileStoneClaim(),
      MileStoneAgain(),
  };
}

class Ledger : public testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder.Path() + "/server");
    engine::Files::Write(folder.Path() + "/server/settings.json", ServerSettings().dump());
    server.emplace(folder.Path() + "/server");
    Launch();
    // A new account, whom the mascot invites to the tutorial.
    Play(Include("meet-mascot"));
  }

  void TearDown() override {
    if (game) EXPECT_EQ(game->Finish(), 0) << game->Output();
  }

  void Launch() {
    game.emplace(std::vector<std::string>{"plumvale-play", "--server", server->Url(), "--data-dir",
                                          folder.Path() + "/game", "--seed",
                                          std::to_string(GetParam() * 100 + launches++)});
  }

  /// Stops the game before a step that lays out a state on the server, so that nothing that the game still
  /// owes the server lands on it, and launches the game again on it.
  void Seed(const Step& step) {
    if (!step.seeds) return;
    ASSERT_EQ(game->Finish(), 0) << game->Output();
    {
      // The server's own wait for a busy store.
      constexpr int kBusyMs = 5000;
      SQLite::Database store(folder.Path() + "/server/server.db", SQLite::OPEN_READWRITE, kBusyMs);
      step.seeds(store, store.execAndGet("SELECT id FROM players").getString());
    }
    Launch();
    Play(ToClearLobby() + "wait 3");
  }

  /// Plays the lines, and returns what they printed.
  std::string Play(const std::string& lines) {
    const size_t known = game->Output().size();
    game->Write(lines + "\nsay -played-\n");
    game->ReadUntil("-played-");
    return game->Output().substr(known);
  }

  Holdings Header() {
    const std::string screen = Play("screen");
    const auto figure = [&](const std::string& id) {
      const auto shown = Shown(screen, id);
      if (!shown) throw std::runtime_error("the header shows no #" + id + ":\n" + screen);
      return *shown;
    };
    // The experience reads "done/needed".
    return {figure("coinsTXT"), figure("flowersTXT"), figure("powerupsTXT"), figure("levelTXT"),
            figure("xpProgressTXT")};
  }

  /// The tools that the events' own screens show, opened from a clear lobby and left again; nothing while
  /// the lobby has no buttons for them.
  std::optional<std::pair<int, int>> ShownTools() {
    if (Play("screen").find("#ClickerGameBTN") == std::string::npos) return std::nullopt;
    const std::string leave = "tap #closeButton\nuntil #Lobby_MENU 10\n" + ToClearLobby();
    const std::string paws = Play(
        "tap #ClickerGameBTN\nuntil #clickerGame_MENU 20\nwait 1\nif #howToPlayPUP tap \"OK\"\n"
        "wait 1\nscreen\n" +
        leave);
    const std::string cocktails = Play(Include("open-cocktail-party") + "wait 1\nscreen\n" + leave);
    const auto figure = [](const std::string& screen, const std::string& id) {
      const auto shown = Shown(screen, id);
      if (!shown) throw std::runtime_error("the event shows no #" + id + ":\n" + screen);
      return *shown;
    };
    return std::pair{figure(paws, "magniText"), figure(cocktails, "toolCountText")};
  }

  /// The header, and the events' tools where the game shows them; where it does not, the ledger's.
  Holdings InGame(const Holdings& expected) {
    Holdings shown = Header();
    const auto tools = ShownTools();
    eventsOpen = tools.has_value();
    shown.pawTools = tools ? tools->first : expected.pawTools;
    shown.cocktailTools = tools ? tools->second : expected.cocktailTools;
    return shown;
  }

  Holdings Stored() const {
    const SQLite::Database rows(folder.Path() + "/server/server.db");
    // An event that the player has not opened yet holds its stock.
    Holdings held{.pawTools = kPawHuntTools, .cocktailTools = kCocktailTools};
    SQLite::Statement player(rows, "SELECT id, level, xp FROM players");
    if (!player.executeStep()) return held;
    const std::string id = player.getColumn(0).getString();
    held.level = player.getColumn(1).getInt();
    held.xp = player.getColumn(2).getInt();
    SQLite::Statement balances(rows, "SELECT currency, amount FROM balances WHERE player = ?");
    balances.bind(1, id);
    while (balances.executeStep()) {
      (balances.getColumn(0).getString() == "CN" ? held.coins : held.flowers) +=
          balances.getColumn(1).getInt();
    }
    SQLite::Statement powerups(rows, "SELECT json FROM documents WHERE player = ? AND name = 'powerups'");
    powerups.bind(1, id);
    if (powerups.executeStep()) {
      const json counts = json::parse(powerups.getColumn(0).getString());
      for (const auto& [kind, count] : counts.items())
        held.powerups += count.is_number_integer() ? count.get<int>() : 0;
    }
    // Each run of an event keeps its progress under its own id; the latest run is the one that plays.
    for (const auto& [kind, tools] :
         {std::pair{"DevazerivEvuve", &held.pawTools}, std::pair{"DiradUzar", &held.cocktailTools}}) {
      SQLite::Statement progress(rows,
                                 "SELECT json FROM documents WHERE player = ? AND name LIKE ? "
                                 "ORDER BY name DESC LIMIT 1");
      progress.bind(1, id);
      progress.bind(2, fmt::format("event:{}-%", kind));
      if (progress.executeStep())
        *tools = json::parse(progress.getColumn(0).getString()).at("tool").get<int>();
    }
    return held;
  }

  /// The round that the killed game had finished and not paid, which the next launch pays.
  std::optional<OwedRound> LeftOwed() const {
    const SQLite::Database prefs(folder.Path() + "/game/prefs.db", SQLite::OPEN_READONLY);
    SQLite::Statement owed(prefs, "SELECT value FROM prefs WHERE key = 'OWED_ROUND'");
    if (!owed.executeStep()) return std::nullopt;
    return ReadOwedRound(owed.getColumn(0).getString());
  }

  /// How full the summary's paw hunt bar stands, as the game keeps it.
  float PawHuntBar() const {
    const SQLite::Database prefs(folder.Path() + "/game/prefs.db", SQLite::OPEN_READONLY);
    SQLite::Statement fill(prefs, "SELECT value FROM prefs WHERE key = 'CLICKERGAME_PROGRESSBAR'");
    return fill.executeStep() ? static_cast<float>(fill.getColumn(0).getDouble()) : 0;
  }

  /// Lets the game run in short steps until the server has brought `text` to the screen.
  void Await(const std::string& text) {
    constexpr int kMostSteps = 150;
    for (int step = 0; step < kMostSteps; ++step) {
      if (Play("screen").find(text) != std::string::npos) return;
      Play("wait 0.2");
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    throw std::runtime_error("the game does not come to " + text + ":\n" + Play("screen"));
  }

  /// The summary's last sight before it closes, once its figures have stopped counting up.
  std::string SettledSummary() {
    constexpr int kMostReadings = 400;
    std::string last;
    for (int reading = 0; reading < kMostReadings; ++reading) {
      const std::string screen = Play("wait 0.1\nscreen");
      if (screen.find("menu #RoundSummary_MENU") == std::string::npos) break;
      last = screen;
    }
    if (last.empty()) throw std::runtime_error("no summary");
    return last;
  }

  /// The header and the server both hold what the ledger says; the server may take a few calls to catch up.
  void ExpectLedger(const Holdings& expected, const std::string& when) {
    SCOPED_TRACE(when);
    Holdings stored = Stored();
    for (int attempt = 0; attempt < 20 && stored != expected; ++attempt) {
      Play("wait 1");
      stored = Stored();
    }
    const Holdings shown = InGame(expected);
    EXPECT_EQ(Describe(shown), Describe(expected)) << "in the game";
    EXPECT_EQ(Describe(stored), Describe(expected)) << "on the server";
  }

  /// A step's lines, in the stretches that the server's matchmaking and a settled summary part.
  struct Stretches {
    std::vector<std::vector<std::string>> lines;
    /// The stretch after which the server's matchmaking is awaited, and the one that ends at a summary.
    std::optional<size_t> awaits, summary;
  };

  static Stretches StretchesOf(const Step& step, const std::string& play) {
    const auto split = [](const std::string& text) {
      std::vector<std::string> lines;
      std::istringstream stream(text);
      for (std::string line; std::getline(stream, line);)
        if (!line.empty()) lines.push_back(line);
      return lines;
    };
    Stretches stretches;
    stretches.lines.push_back(split(play));
    if (!step.matched.first.empty()) {
      stretches.awaits = 0;
      stretches.lines.push_back(split(step.matched.second));
    }
    if (step.earnsExperience) stretches.summary = stretches.lines.size() - 1;
    stretches.lines.push_back(split(step.close));
    return stretches;
  }

  /// A line of a step after which the game is killed. The line that brings a summary is none: what the round
  /// pays is read from the summary before a later kill, and the round ends unpaid before an earlier one.
  struct KillPoint {
    size_t stretch = 0, line = 0;
  };

  static std::vector<KillPoint> KillPoints(const Stretches& stretches) {
    std::vector<KillPoint> points;
    for (size_t stretch = 0; stretch < stretches.lines.size(); ++stretch) {
      const size_t count = stretches.lines[stretch].size();
      for (size_t line = 0; line < count; ++line) {
        if (stretches.summary == stretch && line + 1 == count) continue;
        points.push_back({stretch, line});
      }
    }
    return points;
  }

  /// Plays the step, and returns what it printed. With a kill point, it plays up to that line, lets the next
  /// one begin, and kills the game `delay` microseconds after the line has ended.
  std::string PlayStep(const Step& step, const Holdings& before, std::optional<KillPoint> kill = {},
                       int delay = 0) {
    std::string play = step.play;
    if (const size_t mark = play.find("{coins}"); mark != std::string::npos)
      play.replace(mark, 7, std::to_string(step.pays(before, "").coins));
    const Stretches stretches = StretchesOf(step, play);
    std::string& printed = lastPrinted;
    printed.clear();
    for (size_t stretch = 0; stretch < stretches.lines.size(); ++stretch) {
      const std::vector<std::string>& lines = stretches.lines[stretch];
      if (kill && kill->stretch == stretch) {
        std::string written;
        for (size_t line = 0; line <= kill->line; ++line) written += lines[line] + "\n";
        written += "say -kill-after-this-line-\n";
        const size_t next = kill->line + 1;
        if (next < lines.size() && !(stretches.summary == stretch && next + 1 == lines.size()))
          written += lines[next] + "\n";
        const size_t known = game->Output().size();
        game->Write(written);
        game->ReadUntil("-kill-after-this-line-");
        usleep(delay);
        EXPECT_EQ(game->End(SIGKILL), -1) << game->Output();
        printed += game->Output().substr(known);
        return printed;
      }
      std::string text;
      for (const std::string& line : lines) text += line + "\n";
      printed += Play(text);
      if (stretches.awaits == stretch) Await(step.matched.first);
      if (stretches.summary == stretch) printed += SettledSummary();
    }
    return printed;
  }

  /// Plays the step whole, and returns what the ledger then holds.
  Holdings RunStep(const Step& step, const Holdings& before) {
    const std::string printed = PlayStep(step, before);
    Holdings expected = step.pays(before, printed);
    if (step.claimsAQuest) {
      Play("wait 2");
      expected = WhereItMoved(before, Stored(), QuestReward(printed));
    }
    if (step.earnsExperience) {
      // What the daubs earned is the server's word, once its balances have come to the ledger's; the ledger
      // holds the header to it, and it to more than before.
      Holdings stored = Stored();
      for (int attempt = 0; attempt < 20 && stored.coins != expected.coins; ++attempt) {
        Play("wait 1");
        stored = Stored();
      }
      EXPECT_GT(std::pair(stored.level, stored.xp), std::pair(before.level, before.xp)) << step.name;
      expected.level = stored.level;
      expected.xp = stored.xp;
    }
    return expected;
  }

  /// A state that a kill may leave the player in.
  struct Left {
    std::string name;
    Holdings held;
    bool paid = false;
  };

  /// What the step may have left when killed after printing `printed`: not begun, its own middle states, or
  /// paid as its print says; or, for a round that it left ended and unpaid, paid at the next launch.
  /// `pawHunt` is the fill of the paw hunt's bar before the step, while the paw hunt plays.
  static std::vector<Left> LegalStates(const Step& step, const Holdings& before, const std::string& printed,
                                       const std::optional<OwedRound>& owed, std::optional<float> pawHunt,
                                       const Holdings& stored) {
    std::vector<Left> states = {{"not begun", before}};
    const std::vector<Holdings> middles =
        step.middles ? step.middles(before, printed) : std::vector<Holdings>{};
    // None when its print does not say what it pays: it was killed before it paid.
    const auto paid = [&]() -> std::optional<Holdings> {
      try {
        Holdings after = step.pays(before, printed);
        if (step.claimsAQuest) after = WhereItMoved(before, stored, QuestReward(printed));
        return after;
      } catch (const std::exception&) {
        return std::nullopt;
      }
    }();
    if (paid) states.push_back({"paid", *paid, true});
    for (const Holdings& middle : middles) states.push_back({"left in the middle", middle});
    if (owed && step.earnsExperience) {
      // A round that ended unpaid is neither lost nor begun again: the next launch pays it, and sends the
      // paw hunt's tools that its bingos brought at the level it was played. The bar counts a card's price,
      // and every room of the ledger charges the first room's for a card.
      static_assert(kOnlineCardCost == kCardCost);
      states.clear();
      const Payout payout = RoundPayout(owed->tally, SumOf(owed->giftboxes));
      const int tools =
          pawHunt ? FillBar(*pawHunt, RoundExp(before.level, kCardCost, 1, owed->bingos)).tools : 0;
      for (const Holdings& charged : middles) {
        states.push_back({"paid at the next launch",
                          PlusTools(Plus(charged, payout.coins, payout.flowers, payout.powerups), tools, 0),
                          true});
      }
    }
    // A round that is paid moves the experience by the server's word, and only such a round moves it.
    if (step.earnsExperience) {
      const bool earned = std::pair(stored.level, stored.xp) > std::pair(before.level, before.xp);
      std::erase_if(states, [&](const Left& state) { return state.paid != earned; });
      for (Left& state : states) {
        if (!state.paid) continue;
        state.held.level = stored.level;
        state.held.xp = stored.xp;
      }
    }
    return states;
  }

  /// Kills the game inside the step at a seeded line and moment, relaunches it, and holds the game and the
  /// server to one state that the step allows. A step left unpaid is played again, whole.
  Holdings KillInside(const Step& step, const Holdings& before, std::mt19937& random) {
    const Stretches stretches = StretchesOf(step, step.play);
    const std::vector<KillPoint> points = KillPoints(stretches);
    const size_t index = std::uniform_int_distribution<size_t>(0, points.size() - 1)(random);
    const KillPoint point = points[index];
    const int delay = std::uniform_int_distribution<int>(0, kLongestKillDelayMicroseconds)(random);
    const std::string& line = stretches.lines[point.stretch][point.line];
    RecordProperty("killed", fmt::format("{}, {} us after line {} of {}: {}", step.name, delay, index + 1,
                                         points.size(), line));
    const std::optional<float> pawHunt = eventsOpen ? std::optional(PawHuntBar()) : std::nullopt;
    const std::string printed = PlayStep(step, before, point, delay);
    const std::optional<OwedRound> owed = LeftOwed();
    Launch();
    Play(ToClearLobby() + "wait 3");

    // The server takes what the killed game had queued as the relaunched one sends it.
    std::vector<Left> states;
    const Left* left = nullptr;
    Holdings stored;
    for (int attempt = 0; attempt < 20 && !left; ++attempt) {
      if (attempt > 0) Play("wait 1");
      stored = Stored();
      states = LegalStates(step, before, printed, owed, pawHunt, stored);
      const auto found =
          std::ranges::find_if(states, [&](const Left& state) { return state.held == stored; });
      if (found != states.end()) left = &*found;
    }
    if (!left) {
      std::string legal;
      for (const Left& state : states) legal += "\n  " + state.name + ": " + Describe(state.held);
      ADD_FAILURE() << step.name << " was killed " << delay << " us after \"" << line
                    << "\" and left the server at " << Describe(stored) << ", which is none of:" << legal
                    << "\nprinted:\n"
                    << printed;
      return stored;
    }
    RecordProperty("left", left->name);
    const Left state = *left;
    // A round paid at the launch brings its level's popups late.
    Play(ToClearLobby());
    const Holdings shown = InGame(state.held);
    EXPECT_EQ(Describe(shown), Describe(state.held))
        << step.name << " killed, " << state.name << ", in the game";
    if (state.paid || HasFailure()) return state.held;
    return RunStep(step, state.held);
  }

  server_support::TempFolder folder;
  std::optional<server_support::ServerProcess> server;
  std::optional<server_support::ChildProcess> game;
  int launches = 0;
  /// What the last step printed, for a failure's report.
  std::string lastPrinted;
  /// The lobby showed the events' buttons when last looked at.
  bool eventsOpen = false;
};

TEST_P(Ledger, EveryFeaturePaysWhatItsSettingsSayOnceAlsoWhenKilled) {
  std::mt19937 random(GetParam());
  const std::vector<Step> steps = Steps();
  const size_t killed = std::uniform_int_distribution<size_t>(0, steps.size() - 1)(random);

  Holdings expected = {kStartingCoins, kStartingFlowers, 1, 1, 0, kPawHuntTools, kCocktailTools};
  ExpectLedger(expected, "a new account");
  for (size_t at = 0; at < steps.size(); ++at) {
    const Step& step = steps[at];
    if (!step.beforehand.empty()) {
      std::vector<std::string> command = {"plumvale-server", "--data-dir", folder.Path() + "/server"};
      command.insert(command.end(), step.beforehand.begin(), step.beforehand.end());
      ASSERT_EQ(server_support::ChildProcess(command).Finish(), 0) << step.name;
    }
    ASSERT_NO_FATAL_FAILURE(Seed(step)) << step.name;
    expected = at == killed ? KillInside(step, expected, random) : RunStep(step, expected);
    ExpectLedger(expected, step.name + (at == killed ? ", killed and relaunched" : ""));
    if (HasFailure()) {
      ADD_FAILURE() << "stopped after " << step.name << ", which printed:\n" << lastPrinted;
      return;
    }
  }
  // One more launch changes nothing.
  Play("relaunch\n" + ToClearLobby() + "wait 3");
  ExpectLedger(expected, "a last relaunch");
}

INSTANTIATE_TEST_SUITE_P(, Ledger, testing::Values(1, 2, 3));

}  // namespace
