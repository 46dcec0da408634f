// One account plays through the features that pay, on a real server. Before each step the test works out
// what the step pays from the settings it wrote, or from what a round's summary shows; after it the header,
// the server's account and that ledger must agree. One step, chosen by the seed, is killed at a seeded moment
// after its grant has shown, and the relaunched game must have it exactly once.
#include <SQLiteCpp/Database.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <thread>

#include "engine/system/files.h"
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

constexpr int kStartingCoins = 1000, kStartingFlowers = 500, kCardCost = 1;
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
  bool operator==(const Holdings&) const = default;
};

std::string Describe(const Holdings& held) {
  return fmt::format("{} coins, {} flowers, {} power-ups, level {} with {} XP", held.coins, held.flowers,
                     held.powerups, held.level, held.xp);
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
              "wait 2\n" + Include("close-quests") + "if #leaveRoomBTN tap #leaveRoomBTN\nwait 1\n" +
              ToClearLobby(),
          [](const Holdings& before, const std::string& printed) {
            const size_t summary = printed.rfind("menu #RoundSummary_MENU");
            if (summary == std::string::npos) throw std::runtime_error("no summary in:\n" + printed);
            const std::string shown = printed.substr(summary);
            return Plus(before, Shown(shown, "totalCoinsTXT").value(),
                        -kCardCost + Shown(shown, "totalFlowersTXT").value(),
                        Shown(shown, "totalPowerupsTXT").value());
          },
          true};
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
          {"menu #Gameplay_MENU", "daub\nuntil #RoundSummary_MENU 400"}};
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
      {"coin pack", Include("buy-coins-and-powerups"), ToClearLobby(), fixed(kCoinPack, 0, kPowerupPack)},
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
      {"paw hunt", "relaunch\n" + ToClearLobby() + kPawHuntRound,
       "tap #closeButton\nuntil #Lobby_MENU 10\n" + ToClearLobby(),
       fixed(kPawHuntCoins, kPawHuntFlowers, kPawHuntPowerups)},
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

  Holdings Stored() const {
    const SQLite::Database rows(folder.Path() + "/server/server.db");
    Holdings held;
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
    return held;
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
    const Holdings shown = Header();
    EXPECT_EQ(Describe(shown), Describe(expected)) << "in the header";
    EXPECT_EQ(Describe(stored), Describe(expected)) << "on the server";
  }

  server_support::TempFolder folder;
  std::optional<server_support::ServerProcess> server;
  std::optional<server_support::ChildProcess> game;
  int launches = 0;
};

TEST_P(Ledger, EveryFeaturePaysWhatItsSettingsSayOnceAlsoWhenKilled) {
  std::mt19937 random(GetParam());
  const std::vector<Step> steps = Steps();
  const size_t killed = std::uniform_int_distribution<size_t>(0, steps.size() - 1)(random);

  Holdings expected = {kStartingCoins, kStartingFlowers, 1, 1, 0};
  ExpectLedger(expected, "a new account");
  for (size_t at = 0; at < steps.size(); ++at) {
    const Step& step = steps[at];
    const Holdings before = expected;
    std::string play = step.play;
    if (const size_t mark = play.find("{coins}"); mark != std::string::npos)
      play.replace(mark, 7, std::to_string(step.pays(before, "").coins));
    if (!step.beforehand.empty()) {
      std::vector<std::string> command = {"plumvale-server", "--data-dir", folder.Path() + "/server"};
      command.insert(command.end(), step.beforehand.begin(), step.beforehand.end());
      ASSERT_EQ(server_support::ChildProcess(command).Finish(), 0) << step.name;
    }
    ASSERT_NO_FATAL_FAILURE(Seed(step)) << step.name;
    std::string printed = Play(play);
    if (const auto& [awaited, then] = step.matched; !awaited.empty()) {
      Await(awaited);
      printed += Play(then);
    }
    if (step.earnsExperience) printed += SettledSummary();
    if (at == killed) {
      // The game plays on while the signal is on its way.
      game->Write("say -grant-shown-\n" + step.close + "\nwait 30\n");
      game->ReadUntil("-grant-shown-");
      const int delay = std::uniform_int_distribution<int>(0, kLongestKillDelayMicroseconds)(random);
      RecordProperty("killed", fmt::format("{}, {} us after its grant showed", step.name, delay));
      usleep(delay);
      ASSERT_EQ(game->End(SIGKILL), -1) << game->Output();
      Launch();
      Play(ToClearLobby() + "wait 3");
    } else {
      Play(step.close);
    }
    expected = step.pays(before, printed);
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
    ExpectLedger(expected, step.name + (at == killed ? ", killed and relaunched" : ""));
    if (HasFailure()) {
      ADD_FAILURE() << "stopped after " << step.name << ":\n" << printed;
      return;
    }
  }
  // One more launch changes nothing.
  Play("relaunch\n" + ToClearLobby() + "wait 3");
  ExpectLedger(expected, "a last relaunch");
}

INSTANTIATE_TEST_SUITE_P(, Ledger, testing::Values(1, 2, 3));

}  // namespace
