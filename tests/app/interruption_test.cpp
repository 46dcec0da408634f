// The game is killed or closed around a round, and started again on the same data.
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>

#include "backend/network_manager.h"
#include "engine/system/random.h"
#include "events/events_manager.h"
#include "meta/quests/quests_manager.h"
#include "server_support/child_process.h"
#include "server_support/server_process.h"
#include "server_support/temp_folder.h"
#include "support/game_test.h"
#include "support/server_account.h"

namespace {

using server_support::ChildProcess;
using server_support::ServerProcess;
using server_support::TempFolder;

/// Every round is won, so that each payout has coins, experience and soon a new level in it.
constexpr auto kNewPlayer =
    "include steps/easy-first-room.play\n"
    "set /rooms/0/daubXP 40\n"
    "include steps/no-daily-popup.play\n"
    "include steps/to-lobby.play\n";

/// The same rounds as kNewPlayer's, for a server of the test's own.
constexpr auto kSharedServerSettings = R"({
  "newAccount": {"flowers": 500},
  "todayRewards": {"flowers": 0},
  "rooms": [{"correctCallsPercentageBasedOnCards": [{"min": 0.75, "max": 0.75}],
             "minNumberOfBingos": 60, "maxNumberOfBingos": 60, "daubXP": 40}]})";

/// A level-up popup holds its rewards back from the header until it is collected.
constexpr auto kCollect = "\nif #collectBTN tap #collectBTN\nwait 2";

class Interruption : public GameTest {
 protected:
  /// Starts the game on the folder, up to a lobby that agrees with the server, and closes it again.
  ServerAccount Visit(const TempFolder& folder, std::string_view script = "until #Lobby_MENU 30\nwait 3",
                      const std::string& serverUrl = {}) {
    Launch({.dataFolder = folder.Path(), .serverUrl = serverUrl});
    Play(std::string(script) + kCollect);
    ServerAccount account = ServerAccount::Fetch(*driver);
    account.ExpectInHeader();
    driver->Quit();
    driver.reset();
    return account;
  }
};

TEST_F(Interruption, AKilledGameStartsAgainWithAWholeAccount) {
  constexpr int kKills = __has_feature(address_sanitizer) ? 3 : 12;
  constexpr int kHighestPrice = 10;
  constexpr int kLongestDelayMicroseconds = 2000;
  const TempFolder folder;
  engine::Random random(1);
  const ServerAccount first = Visit(folder, fmt::format("set /newAccount/flowers 500\n{}", kNewPlayer));
  ServerAccount before = first;
  for (int kill = 0; kill < kKills; ++kill) {
    // The game says when the moment has come, and plays on while the signal is on its way.
    const std::string moments[] = {fmt::format("daub {}\nsay now\ndaub", random.Range(0, 12)),
                                   "daub\nuntil #RoundSummary_MENU\nsay now",
                                   fmt::format("daub\nwait {:.2f}\nsay now", random.Range(1.0F, 10.0F))};
    ChildProcess game({"plumvale-play", "--data-dir", folder.Path(), "--seed", std::to_string(kill)});
    game.Write("until #Lobby_MENU 30\nenter-round\n" + moments[kill % 3] + "\nwait 60\n");
    game.ReadUntil("now");
    usleep(random.Range(0, kLongestDelayMicroseconds));
    ASSERT_EQ(game.End(SIGKILL), -1) << game.Output();

    const ServerAccount after = Visit(folder);
    SCOPED_TRACE(before.Describe() + " became " + after.Describe());
    EXPECT_EQ(after.userId, first.userId);
    EXPECT_GE(after.coins, before.coins);
    EXPECT_GE(after.flowers, before.flowers - kHighestPrice);
    EXPECT_GE(after.powerups, before.powerups);
    EXPECT_GE(std::pair(after.level, after.xp), std::pair(before.level, before.xp));
    before = after;
  }
  Visit(folder, "until #Lobby_MENU 30\nrounds 1\nrelaunch\nuntil #Lobby_MENU 30\nwait 3");
}

/// A key of the running clicker event's progress that the server holds.
int ClickerProgress(app::Driver& driver, const char* key = "round") {
  std::optional<Networking::INetworkResponse> answer;
  const engine::Object scope;
  Networking::NetworkManager::Instance->GetEventData(
      Quorin::Event::EventsManager::Instance->ClickerGameEventID(),
      {&scope, [&](const auto& given) { answer = given; }});
  if (!driver.WaitFor([&] { return answer.has_value(); }) || answer->HasErrors)
    throw app::PlayFailure("the server does not answer");
  return answer->ScriptData->GetInt(key).value_or(-1);
}
int ClickerRound(app::Driver& driver) { return ClickerProgress(driver); }

/// The popups that may greet a login, closed in turn; the game's own process reads no steps from files.
std::string ClosingPopups() {
  std::string closing;
  for (int pass = 0; pass < 3; ++pass)
    for (const char* popup : {"clickerWelcomePUP", "cocktailWelcomePUP", "singleOfferPUP", "groupOfferPUP",
                              "boosterWelcomePUP", "dailyRewardPUP", "facebookLoginRewardPUP"}) {
      closing += fmt::format("if #{} back\nwait 1\n", popup);
    }
  return closing;
}

// The paw hunt pays a round in the frame that saves it: a kill, in the pause after its key or at any other
// moment, leaves the round paid and saved, or neither.
TEST_F(Interruption, AKilledPawHuntPaysItsRoundWithItsSaveOrNotAtAll) {
  constexpr int kKills = __has_feature(address_sanitizer) ? 2 : 6;
  constexpr int kLongestDelayMicroseconds = 3000;
  // Round 1's tiles 0 to 2 and its chest.
  constexpr int kRoundCoins = 380, kRoundFlowers = 10, kRoundPowerups = 1;
  engine::Random random(3);
  const auto visit = [this](const TempFolder& folder, std::string_view script) {
    Launch({.dataFolder = folder.Path()});
    Play(std::string(script) + "\nuntil #Lobby_MENU 30\nwait 3\ninclude steps/close-event-popups.play");
    const ServerAccount account = ServerAccount::Fetch(*driver);
    const int round = ClickerRound(*driver);
    driver->Quit();
    driver.reset();
    return std::pair(account, round);
  };
  const std::string closePopups = ClosingPopups();
  int paid = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const TempFolder folder;
    const auto [before, startRound] =
        visit(folder, "set /eventSchedule/0/startingTools 6\ninclude steps/reach-event-level.play");
    ASSERT_EQ(startRound, 0);
    ChildProcess game({"plumvale-play", "--data-dir", folder.Path(), "--seed", std::to_string(kill)});
    game.Write(fmt::format(
        "until #Lobby_MENU 30\nwait 3\n{}tap #ClickerGameBTN\n"
        "until #clickerGame_MENU 20\nwait 1\nif #howToPlayPUP back\nwait 1\n"
        "tap #pawTile0\nwait 1\ntap #pawTile1\nwait 1\ntap #pawTile2\nwait 1\ntap #pawTile3\nwait {:.2f}\n"
        "say now\nwait 60\n",
        closePopups, random.Range(0.0F, 3.0F)));
    game.ReadUntil("now");
    usleep(random.Range(0, kLongestDelayMicroseconds));
    ASSERT_EQ(game.End(SIGKILL), -1) << game.Output();

    const auto [after, round] = visit(folder, "");
    SCOPED_TRACE(before.Describe() + " became " + after.Describe());
    const bool saved = round == 1;
    paid += saved ? 1 : 0;
    EXPECT_TRUE(round == 0 || saved) << round;
    EXPECT_EQ(after.coins, before.coins + (saved ? kRoundCoins : 0));
    EXPECT_EQ(after.flowers, before.flowers + (saved ? kRoundFlowers : 0));
    EXPECT_EQ(after.powerups, before.powerups + (saved ? kRoundPowerups : 0));
  }
  RecordProperty("roundsSavedBeforeTheKill", paid);
}

// An offer's event tools are added by the server with the purchase: a kill at any moment after the tap on the
// store's sheet leaves the purchase with its coins and its tools, once, or, when the store had not yet taken
// it, with neither.
TEST_F(Interruption, AGameKilledAfterAnOfferWithEventToolsPaysThemOnce) {
  constexpr int kKills = __has_feature(address_sanitizer) ? 2 : 6;
  constexpr int kLongestDelayMicroseconds = 3000;
  constexpr int kOfferCoins = 500, kOfferTools = 3;
  engine::Random random(5);
  const auto visit = [this](const TempFolder& folder, std::string_view script) {
    Launch({.dataFolder = folder.Path()});
    // Long enough for the store to hand a purchase that is still pending to the relaunched game.
    Play(std::string(script) + "\nuntil #Lobby_MENU 30\nwait 8\ninclude steps/close-event-popups.play");
    const ServerAccount account = ServerAccount::Fetch(*driver);
    const int tools = ClickerProgress(*driver, "tool");
    driver->Quit();
    driver.reset();
    return std::pair(account, tools);
  };
  const std::string closePopups = ClosingPopups();
  int paid = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const TempFolder folder;
    const auto [before, toolsBefore] = visit(
        folder,
        "set /eventSchedule/0/startingTools 2\n"
        R"(set /offersShop [{"storeName": "paws", "assetBundle": "SingleOffer_Gift", "header": "Paws", )"
        R"("remainingTime": 3600, "items": [{"offerID": "event_offer_nonpaying_1", "offerPercentageOff": "50%", )"
        R"("offerItems": {"coins": 500, "flowers": 0, "eventItem": 3, "powerups": []}}]}])"
        "\ninclude steps/reach-event-level.play");
    ASSERT_EQ(toolsBefore, 2);
    ChildProcess game({"plumvale-play", "--data-dir", folder.Path(), "--seed", std::to_string(kill)});
    game.Write(
        fmt::format("until #Lobby_MENU 30\nwait 3\n{}tap #offerSlotBTN\nuntil #singleOfferPUP\ntap #osBTN\n"
                    "tap #storeBuy\nwait {:.2f}\nsay now\nwait 60\n",
                    closePopups, random.Range(0.0F, 2.0F)));
    game.ReadUntil("now");
    usleep(random.Range(0, kLongestDelayMicroseconds));
    ASSERT_EQ(game.End(SIGKILL), -1) << game.Output();

    const auto [after, tools] = visit(folder, "");
    SCOPED_TRACE(fmt::format("{} with {} tools became {} with {}", before.Describe(), toolsBefore,
                             after.Describe(), tools));
    const bool bought = tools != toolsBefore;
    paid += bought ? 1 : 0;
    EXPECT_EQ(tools, toolsBefore + (bought ? kOfferTools : 0));
    EXPECT_EQ(after.coins, before.coins + (bought ? kOfferCoins : 0));
    EXPECT_EQ(after.flowers, before.flowers);
  }
  // The store keeps a purchase from the tap on: it is paid once the game is back.
  EXPECT_EQ(paid, kKills);
}

// The paw hunt's tools that a round's bingos bring are owed from the frame in which the round ends: a kill
// before its summary opens leaves them to the relaunch, which sends them as the events are set up.
TEST_F(Interruption, ARoundKilledBeforeItsSummaryBringsThePawHuntItsToolsAllTheSame) {
  constexpr int kStartingTools = 5;
  // The same seed plays the same round: once to its summary, and once killed when it has ended.
  std::optional<std::pair<ServerAccount, int>> atTheSummary;
  for (const bool toTheSummary : {true, false}) {
    SCOPED_TRACE(toTheSummary ? "to the summary" : "killed before the summary");
    const TempFolder folder;
    ChildProcess game({"plumvale-play", "--data-dir", folder.Path(), "--seed", "3"});
    game.Write(fmt::format("include {}/steps/reach-event-level.play\nenter-round\ndaub\n{}say now\n",
                           PlayFolder(), toTheSummary ? "until #RoundSummary_MENU 20\nwait 10\n" : ""));
    game.ReadUntil("now");
    // The game waits for its next line; the round's end reaches the disk a moment after its frame.
    usleep(50000);
    ASSERT_EQ(game.End(SIGKILL), -1) << game.Output();

    Launch({.dataFolder = folder.Path()});
    Play("until #Lobby_MENU 30\nwait 3\ninclude steps/close-event-popups.play");
    const ServerAccount account = ServerAccount::Fetch(*driver);
    const int tools = ClickerProgress(*driver, "tool");
    driver->Quit();
    driver.reset();
    if (atTheSummary) {
      EXPECT_EQ(account.Describe(), atTheSummary->first.Describe());
      EXPECT_EQ(tools, atTheSummary->second);
    } else {
      EXPECT_GT(tools, kStartingTools);
      atTheSummary = std::pair(account, tools);
    }
  }
}

TEST_F(Interruption, ClosingAtTheSummaryKeepsAsMuchAsWaitingDoes) {
  const auto keptAfter = [this](std::string_view trouble, std::string_view ending) {
    const TempFolder folder;
    return Visit(folder, fmt::format("{}{}\nrounds 1\n{}\ndelay none\nrelaunch\nuntil #Lobby_MENU 30\nwait 3",
                                     kNewPlayer, trouble, ending));
  };
  const ServerAccount patient = keptAfter("", "wait 60");
  ASSERT_GT(patient.level, 1) << "the round is meant to pay everything that a round can";
  EXPECT_EQ(keptAfter("", "").Describe(), patient.Describe());
  EXPECT_EQ(keptAfter("", "wait 1\nback").Describe(), patient.Describe());
  // Slow answers leave saves waiting in the game's queues when it closes.
  EXPECT_EQ(keptAfter("delay SaveTrackedData 5", "").Describe(), patient.Describe());
}

/// How a killed game's account compares, after the relaunch, with the same play left alone.
enum class Outcome { Whole, Unpaid, InPart, MoreThanWhole };

const char* NameOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::Whole:
      return "paid whole once";
    case Outcome::Unpaid:
      return "not paid";
    case Outcome::InPart:
      return "paid in part";
    case Outcome::MoreThanWhole:
      return "paid more than once";
  }
  return "";
}

Outcome Compare(const ServerAccount& after, const ServerAccount& before, const ServerAccount& whole) {
  if (after.Describe() == whole.Describe()) return Outcome::Whole;
  // An unpaid round has still cost its cards.
  ServerAccount unpaid = after;
  unpaid.flowers = before.flowers;
  if (unpaid.Describe() == before.Describe()) return Outcome::Unpaid;
  const bool more = after.coins > whole.coins || after.flowers > whole.flowers ||
                    after.powerups > whole.powerups ||
                    std::pair(after.level, after.xp) > std::pair(whole.level, whole.xp);
  return more ? Outcome::MoreThanWhole : Outcome::InPart;
}

// It holds because each backend call waits until the frame that made it is on disk: otherwise a kill can let
// a payout's first calls through and lose the frame that marked the round paid.
TEST_F(Interruption, AGameKilledAfterARoundOrAPurchaseIsPaidWholeOnceAtTheRelaunch) {
  // PLUMVALE_KILLS sets the number of rounds; every fifth is followed by a purchase, and another by the
  // collection of a message's gift.
  const char* asked = std::getenv("PLUMVALE_KILLS");
  const int kills = asked ? std::atoi(asked) : __has_feature(address_sanitizer) ? 4 : 12;
  constexpr int kSeeds = 4;
  constexpr float kSecondsAfterTheEnd = 3;
  // A frame's preferences reach the disk a moment after the frame, so the kill comes at least that late.
  constexpr int kShortestDelayMicroseconds = 1000;
  constexpr int kLongestDelayMicroseconds = 3000;
  const TempFolder serverFolder;
  std::ofstream(serverFolder.Path() + "/settings.json") << kSharedServerSettings;
  const ServerProcess server(serverFolder.Path());
  // The moments differ from run to run; PLUMVALE_KILL_SEED set to the seed in a failure's trace repeats them.
  const char* givenSeed = std::getenv("PLUMVALE_KILL_SEED");
  const std::uint64_t momentSeed =
      givenSeed ? std::strtoull(givenSeed, nullptr, 10)
                : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  SCOPED_TRACE(fmt::format("moments drawn with seed {}", momentSeed));
  engine::Random random(momentSeed);

  // Each play starts from a new account in the lobby.
  const auto newPlayer = [&](const TempFolder& folder) {
    return Visit(folder, "include steps/to-lobby.play\nwait 3", server.Url());
  };
  const auto play = [&](const TempFolder& folder, int seed, const std::string& moment) {
    auto game = std::make_unique<ChildProcess>(
        std::vector<std::string>{"plumvale-play", "--server", server.Url(), "--data-dir", folder.Path(),
                                 "--seed", std::to_string(seed)});
    // The offers that greet this login are closed first.
    game->Write(
        "until #Lobby_MENU 30\nwait 2\nif #singleOfferPUP back\nwait 1\nif #groupOfferPUP back\nwait 1\n"
        "if #boosterWelcomePUP back\n" +
        moment + "\nsay now\nwait 60\n");
    game->ReadUntil("now");
    return game;
  };
  const auto round = [](float seconds) { return fmt::format("enter-round\ndaub\nwait {:.2f}", seconds); };
  const std::string purchase = "tap #addCoinsBTN\ntap #coin_pack_1/buyBTN\ntap #storeBuy";
  constexpr int kPackCoins = 5000;
  // The welcome message of the default settings, and its gift.
  const std::string collect = "tap #InboxBTN\ntap \"Welcome to Plumvale!\"\ntap #collectBTN";
  const ServerAccount kWelcome{.coins = 500, .flowers = 10, .powerups = 2};

  // The same seed plays the same round, which the uninterrupted game is paid for.
  std::map<int, ServerAccount> paidInFull;
  for (int seed = 0; seed < kSeeds; ++seed) {
    const TempFolder folder;
    newPlayer(folder);
    const auto game = play(folder, seed, round(kSecondsAfterTheEnd) + "\nwait 10");
    ASSERT_EQ(game->Finish(), 0) << game->Output();
    paidInFull[seed] = Visit(folder, "until #Lobby_MENU 30\nwait 3", server.Url());
  }

  std::map<std::string, int> counts;
  enum class Act { Round, Purchase, Collect };
  const auto killAndRelaunch = [&](int seed, Act act) {
    const TempFolder folder;
    const ServerAccount before = newPlayer(folder);
    const float moment = random.Range(0.0F, kSecondsAfterTheEnd);
    const std::string tap = act == Act::Purchase ? purchase : collect;
    const auto game =
        play(folder, seed, act == Act::Round ? round(moment) : fmt::format("{}\nwait {:.2f}", tap, moment));
    usleep(random.Range(kShortestDelayMicroseconds, kLongestDelayMicroseconds));
    ASSERT_EQ(game->End(SIGKILL), -1) << game->Output();

    const ServerAccount after = Visit(folder, "until #Lobby_MENU 30\nwait 3", server.Url());
    ServerAccount whole = act == Act::Round ? paidInFull[seed] : before;
    if (act == Act::Purchase) whole.coins += kPackCoins;
    if (act == Act::Collect) {
      whole.coins += kWelcome.coins;
      whole.flowers += kWelcome.flowers;
      whole.powerups += kWelcome.powerups;
    }
    whole.userId = after.userId;
    const Outcome outcome = Compare(after, before, whole);
    const char* name = act == Act::Round ? "round" : act == Act::Purchase ? "purchase" : "collect";
    ++counts[fmt::format("{} {}", name, NameOf(outcome))];
    // Either way, the round, the purchase or the claim had been made when the game was killed.
    EXPECT_EQ(outcome, Outcome::Whole) << fmt::format("{} killed {:.2f} s after {}: {} became {}, not {}",
                                                      name, moment, act == Act::Round ? "the end" : "the tap",
                                                      before.Describe(), after.Describe(), whole.Describe());
  };
  for (int kill = 0; kill < kills; ++kill) {
    killAndRelaunch(kill % kSeeds, Act::Round);
    if (kill % 5 == 4) killAndRelaunch(kill % kSeeds, Act::Purchase);
    if (kill % 5 == 2) killAndRelaunch(kill % kSeeds, Act::Collect);
  }
  for (const auto& [outcome, count] : counts) std::printf("%s: %d\n", outcome.c_str(), count);
}

/// What the claimed quests of one kind of reward have paid, by quest id.
std::map<std::string, int> Claimed(SessionRewardTypes type) {
  std::map<std::string, int> claimed;
  for (const auto* draw :
       {&QuestsManager::Instance->DailyQuests(), &QuestsManager::Instance->WeeklyQuests()}) {
    for (const engine::Ref<Quest>& quest : *draw) {
      if (quest->IsClaimed() && *quest->RewardType == type) claimed[*quest->QuestID] = quest->RewardAmount;
    }
  }
  return claimed;
}

int Sum(const std::map<std::string, int>& coins) {
  int sum = 0;
  for (const auto& [id, amount] : coins) sum += amount;
  return sum;
}

TEST_F(Interruption, AQuestClaimKilledAtAnyMomentIsPaidExactlyWhenItIsSaved) {
  constexpr int kKills = __has_feature(address_sanitizer) ? 2 : 6;
  constexpr int kLongestDelayMicroseconds = 4000;
  engine::Random random(7);
  int claims = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    const TempFolder folder;
    // Rounds of four cards at the highest bet finish the quests of rounds, whichever are drawn.
    Launch({.dataFolder = folder.Path(), .seed = static_cast<std::uint64_t>(kill)});
    Play(std::string("set /mission null\n") + kNewPlayer + "rounds 3\nwait 10");
    const auto waiting = [](const engine::Ref<Quest>& quest) {
      return quest->IsFinished() && !quest->IsClaimed();
    };
    const bool claimable = std::ranges::any_of(QuestsManager::Instance->DailyQuests(), waiting);
    driver->Quit();
    driver.reset();
    const ServerAccount before = Visit(folder);
    if (!claimable) continue;
    ++claims;

    ChildProcess game({"plumvale-play", "--data-dir", folder.Path(), "--seed", std::to_string(kill)});
    game.Write("include " + PlayFolder() +
               "/steps/back-to-lobby.play\nif #dailySpinPUP back\nwait 1\n"
               "if #CollectiblesHintUIEG include " +
               PlayFolder() +
               "/steps/past-the-album.play\n"
               "tap #QuestsBTN\nuntil #questsPUP\ntap #claimButton\nsay now\nwait 60\n");
    game.ReadUntil("now");
    usleep(random.Range(0, kLongestDelayMicroseconds));
    ASSERT_EQ(game.End(SIGKILL), -1) << game.Output();

    Launch({.dataFolder = folder.Path()});
    Play("until #Lobby_MENU 30\nwait 3");
    const ServerAccount after = ServerAccount::Fetch(*driver);
    const int coins = Sum(Claimed(SessionRewardTypes::Coins));
    const int flowers = Sum(Claimed(SessionRewardTypes::Flowers));
    driver->Quit();
    driver.reset();
    EXPECT_EQ(after.coins, before.coins + coins) << before.Describe() << " became " << after.Describe();
    EXPECT_EQ(after.flowers, before.flowers + flowers) << before.Describe() << " became " << after.Describe();
  }
  EXPECT_GT(claims, 0) << "no draw had a quest to claim";
}

// A card pack is bought, and the game killed while its answer or the album's save is on the way: the price is
// taken once, and the five cards that the server drew are the player's at the relaunch.
TEST_F(Interruption, AGameKilledWhileAPackOpensKeepsItsCardsAndPaysOnce) {
  constexpr int kKills = __has_feature(address_sanitizer) ? 2 : 4;
  constexpr int kPackCoins = 800;
  constexpr int kLongestDelayMicroseconds = 3000;
  engine::Random random(3);
  for (int kill = 0; kill < kKills; ++kill) {
    const TempFolder folder;
    const ServerAccount before = Visit(folder,
                                       "set /levelRewards/packs/first 0\nset /levelRewards/packs/most 0\n"
                                       "set /collectiblesSettings/newPercentage 100\n"
                                       "include steps/level-four.play\ninclude steps/past-the-album.play");
    ChildProcess game({"plumvale-play", "--data-dir", folder.Path(), "--seed", std::to_string(kill)});
    game.Write(
        fmt::format("include {}/steps/back-to-lobby.play\ntap #CollectiblesBTN\ntap #packsTab\n"
                    "tap #commonPackSettings/BuyPackButton\ntap #confirmBTN\nwait {:.2f}\nsay now\nwait 60\n",
                    PlayFolder(), random.Range(0.0F, 1.0F)));
    game.ReadUntil("now");
    usleep(random.Range(0, kLongestDelayMicroseconds));
    ASSERT_EQ(game.End(SIGKILL), -1) << game.Output();

    const ServerAccount after = Visit(folder,
                                      "include steps/back-to-lobby.play\ntap #CollectiblesBTN\n"
                                      "expect #totalCollectedCardsTXT \"5/60\"\nback\nuntil #Lobby_MENU");
    EXPECT_EQ(after.coins, before.coins - kPackCoins) << before.Describe() << " became " << after.Describe();
  }
}

}  // namespace
