// plumvale-soak: a random player on a fresh account, for hours of game time.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/play/screen_reader.h"
#include "backend/network_manager.h"
#include "engine/system/log.h"
#include "soak/random_player.h"

namespace {

using app::PlayFailure;
using app::ScreenReader;

constexpr double kSecondsBetweenChecks = 600;
/// Long enough for every delayed save to be sent and every counter to stop.
constexpr double kSecondsToSettle = 15;

platform::Fault DrawFault(engine::Random& random) {
  using Kind = platform::Fault::Kind;
  const float draw = random.Value();
  return {draw < 0.08F ? Kind::LoseCall : (draw < 0.12F ? Kind::LoseAnswer : Kind::None),
          random.Value() < 0.2F ? random.Range(0.0F, 4.0F) : 0};
}

void ExpectShown(const std::string& target, long long onServer) {
  const std::string shown = ScreenReader::TextOf(*ScreenReader::Find(target).at(0));
  if (shown != std::to_string(onServer))
    throw PlayFailure(fmt::format("{} shows {}, the server has {}", target, shown, onServer));
}

void CompareWithServer(app::Driver& driver) {
  std::optional<Networking::IAccountDetailsData> account;
  Networking::NetworkManager::Instance->GetAccountDetails(
      {&driver, [&](const auto& answer) { account = answer; }});
  if (!driver.WaitFor([&] { return account.has_value(); }) || account->HasErrors)
    throw PlayFailure("the server does not answer");
  long long powerups = 0;
  for (const auto& entry : account->ScriptData->Children("powerupsCollection"))
    powerups += entry.GetInt("Amount").value();
  ExpectShown("#coinsTXT", account->Currencies->GetInt("COINS").value());
  ExpectShown("#flowersTXT", account->Currencies->GetInt("FLOWERS").value());
  ExpectShown("#levelSlot/levelTXT", account->ScriptData->GetInt("level").value());
  ExpectShown("#powerupsTXT", powerups);
}

/// Plays in spells. After each the faults stop, and the player must get back to a clear lobby.
void Soak(app::Driver& driver, RandomPlayer& player, std::uint64_t seed, double hours, bool faults) {
  double played = 0;
  engine::Random trouble(~seed);
  const engine::Object scope;
  driver.OnFrame.Subscribe(&scope, [&] { played += app::Driver::kFrameSeconds; });
  while (played < hours * 3600) {
    if (faults) driver.faults.chooser = [&](const std::string& /*call*/) { return DrawFault(trouble); };
    const double end = std::min(played + kSecondsBetweenChecks, hours * 3600);
    do player.Act();
    while (played < end);
    driver.faults.chooser = nullptr;
    for (int visit = 0; visit < 2; ++visit) {  // Waiting may bring up one more popup.
      if (!player.ReturnToLobby()) throw PlayFailure("the lobby cannot be reached");
      driver.Wait(kSecondsToSettle);
    }
    if (!faults) CompareWithServer(driver);
  }
}

}  // namespace

int main(int argc, char** argv) {
  app::Driver::Options options;
  double hours = 1;
  bool faults = false;
  std::vector<std::string> mustSee;
  CLI::App commandLine("Lets a random player loose on Plumvale", "plumvale-soak");
  commandLine.add_option("--seed", options.seed, "Fixes the game and the player");
  commandLine.add_option("--hours", hours, "Game time to play");
  commandLine.add_flag("--faults", faults, "Delay and lose backend calls");
  commandLine.add_option("--must-see", mustSee, "Fail unless these screens came up");
  commandLine.add_flag("--log", options.printLog, "Print the game's log");
  CLI11_PARSE(commandLine, argc, argv);

  app::Driver driver(options);
  RandomPlayer player(driver, options.seed);
  std::set<std::string> untranslated;
  const engine::Object scope;
  engine::Log::OnMessage().Subscribe(&scope, [&](const engine::LogEntry& entry) {
    if (entry.text.ends_with("translation dictionary.")) untranslated.insert(entry.text);
  });
  try {
    Soak(driver, player, options.seed, hours, faults);
    for (const std::string& screen : mustSee) {
      if (player.screensSeen[screen] == 0) throw PlayFailure("the player never saw " + screen);
    }
    if (!untranslated.empty()) throw PlayFailure("some texts have no translation");
  } catch (const std::exception& failure) {
    for (const std::string& line : untranslated) fmt::print("{}\n", line);
    fmt::print("Seed {} failed: {}\nLast actions:\n{}On screen:\n{}", options.seed, failure.what(),
               player.RecentActions(), ScreenReader::Describe());
    return 1;
  }
  fmt::print("Seed {}: {} hours, {} relaunches. Screens seen:", options.seed, hours, player.relaunches);
  for (const auto& [screen, count] : player.screensSeen) {
    if (count > 0) fmt::print(" {}={}", screen, count);
  }
  fmt::print("\n");
}
