#include <cstdlib>
#include <fstream>
#include <regex>

#include "engine/system/files.h"
#include "player/player_manager.h"
#include "support/game_test.h"
#include "support/recorded_analytics.h"

namespace {

using Lines = RecordedAnalytics::Lines;
using WalletEvents = GameTest;

/// What the services are told while a player claims the daily bonus, wins a round and shops, recorded once
/// from a known good build. Set PLUMVALE_RECORD to a file name to write the lines there instead of comparing.
constexpr std::string_view kFixture = "/../player/fixtures/wallet_events.txt";

// The mission's items would take places on the cards from the loot that these events tell of.
constexpr std::string_view kBeforeSignIn = R"(
set /mission null
set /rooms/0/correctCallsPercentageBasedOnCards [{"min": 1, "max": 1}]
set /rooms/0/minNumberOfBingos 1
set /rooms/0/maxNumberOfBingos 1
set /lootSettings {"giftBoxCoin": 0, "collectibleCoins": 0}
set /newAccount {"coins": 1500, "flowers": 30}
set /todayRewards/flowers 3
set /todayRewards/flowerVideoCount 1
set /todayRewards/flowerVideoReward 5
include steps/to-lobby.play
)";

constexpr std::string_view kDailyClaim = R"(
tap #DailyBonusBTN
tap #coinsCollectButton
until #coinsTimerObject
tap #flowersCollectButton
until #flowersTimerObject
wait 3
tap #FlowersRewardedVideo/videoWatchButton
until "You have received 5 Flowers."
tap #AdsUIEG/okBTN
tap #dailyRewardPUP/closeBTN
until #dailySpinPUP
tap #spinButton
back
until #finalRewardAmount
wait 1
back
wait 2
tap #dailySpinPUP/closeBtn
wait 1
)";

constexpr std::string_view kRound = R"(
include steps/start-round.play
daub
until #RoundSummary_MENU
expect #totalCoinsTXT "200" 20
tap "Continue"
until #CardSelection_MENU
until #leaderboardPUP
back
back
until #Lobby_MENU
wait 1
)";

constexpr std::string_view kPurchases = R"(
tap #addCoinsBTN
tap #coin_pack_1/buyBTN
tap #storeBuy
tap #purchaseSuccessfulPUP/okBTN
tap #addFlowersBTN
tap #flower_pack_1/buyBTN
tap #storeBuy
tap #purchaseSuccessfulPUP/okBTN
tap #addCoinsBTN
tap #powerupsTab
tap #super_powerups/coinBTN
tap #okBTN
wait 1
)";

/// The records of one stretch of play, with what each account and each receipt draws anew made plain: the
/// player's id, the store's order and token, and the receipt's signature.
Lines Normalised(Lines lines) {
  const std::string id = PlayerManager::Instance->UserID();
  static const std::regex drawn(R"re(("orderId":|"purchaseToken":)"[0-9a-f]+"|[0-9a-f]{128})re");
  for (std::string& line : lines) {
    for (auto at = line.find(id); !id.empty() && at != line.npos; at = line.find(id, at)) {
      line.replace(at, id.size(), "PLAYER");
    }
    line = std::regex_replace(line, drawn, "$1DRAWN");
  }
  return lines;
}

Lines Read(const std::string& path) {
  std::ifstream file(path);
  Lines lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

TEST_F(WalletEvents, ADailyClaimARoundAndPurchasesTellTheServicesWhatTheyAlwaysHave) {
  Play(kBeforeSignIn);
  auto& analytics = RecordedAnalytics::Install();
  Lines recorded;
  for (const auto& [title, script] :
       {std::pair{"# a daily claim", kDailyClaim}, {"# a round", kRound}, {"# purchases", kPurchases}}) {
    Play(script);
    recorded.emplace_back(title);
    for (std::string& line : Normalised(analytics.Take())) recorded.push_back(std::move(line));
  }

  if (const char* record = std::getenv("PLUMVALE_RECORD")) {
    std::ofstream out(record);
    for (const std::string& line : recorded) out << line << '\n';
    GTEST_SKIP() << "recorded into " << record;
  }
  const Lines expected = Read(PlayFolder() + std::string(kFixture));
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(recorded, expected);
}

}  // namespace
