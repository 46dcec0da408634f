// plumvale-soak: a random player on a fresh account, for hours of game time.
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "app/play/card_player.h"
#include "app/play/screen_reader.h"
#include "engine/system/prefs.h"
#include "soak/random_player.h"
#include "support/server_account.h"

namespace {

using app::PlayFailure;

constexpr double kSecondsBetweenChecks = 300;
/// Long enough for every delayed save to be sent and every counter to stop.
constexpr double kSecondsToSettle = 15;

struct Plan {
  double hours = 1;
  bool faults = false;
  std::vector<std::string> mustSee;
};

/// A bad network: single calls lost or slow, and now and then a run of them.
class Trouble {
 public:
  explicit Trouble(std::uint64_t seed) : random(seed) {}

  platform::Fault Next() {
    using Kind = platform::Fault::Kind;
    if (outage == 0 && random.Value() < 0.005F) outage = random.Range(5, 40);
    const float draw = outage > 0 ? 0 : random.Value();
    outage = std::max(0, outage - 1);
    const float longestDelay = random.Value() < 0.05F ? 20 : 4;
    const Kind kind = draw < 0.06F ? Kind::LoseCall : (draw < 0.1F ? Kind::LoseAnswer : Kind::None);
    if (kind != Kind::None) ++lost;
    return {kind, random.Value() < 0.2F ? random.Range(0.0F, longestDelay) : 0};
  }

  /// The calls and answers lost so far.
  int lost = 0;

 private:
  engine::Random random;
  /// The calls that are still to be lost in a row.
  int outage = 0;
};

/// The outbox's index in the preferences: the calls made and not yet answered.
constexpr auto kOutboxKey = "backend.outbox";
/// A header may still count up a reward that has flown into it.
constexpr double kSecondsToCountUp = 3;

/// At each arrival in a clear lobby with no call of the account waiting to reach the server, and nothing lost
/// on the network since the launch fetched the account, nothing holds a reward back, so the header must show
/// the server's account. (A claim whose answer was lost is paid by the server, and shown at the next fetch.)
/// The check's own call is spared the faults.
class LobbyAudit : public engine::Object {
 public:
  LobbyAudit(app::Driver& driver, std::shared_ptr<const Trouble> trouble) : trouble(std::move(trouble)) {
    driver.OnLaunch.Subscribe(this, [this] { lostAtLaunch = this->trouble->lost; });
  }

  void Visit(app::Driver& driver, PlayRecord& record) {
    const bool clear = !app::CardPlayer::RoundIsRunning() && RandomPlayer::InClearLobby();
    const bool arrived = clear && !wasClear;
    wasClear = clear;
    if (!arrived || trouble->lost != lostAtLaunch || !engine::Prefs::GetString(kOutboxKey).empty()) return;
    const platform::FaultSource chooser = std::exchange(driver.faults.chooser, nullptr);
    record.Note("the header is held to the server");
    for (double waited = 0;; waited += 0.5) {
      try {
        ServerAccount::Fetch(driver).ExpectInHeader();
        break;
      } catch (const PlayFailure&) {
        if (waited >= kSecondsToCountUp) throw;
      }
      driver.Wait(0.5);
      // Something came up while the header counted: this lobby is over.
      if (!RandomPlayer::InClearLobby() || !engine::Prefs::GetString(kOutboxKey).empty()) {
        driver.faults.chooser = chooser;
        return;
      }
    }
    driver.faults.chooser = chooser;
    ++audits;
  }

  int audits = 0;

 private:
  std::shared_ptr<const Trouble> trouble;
  int lostAtLaunch = 0;
  bool wasClear = false;
};

/// Plays in spells. After each the faults stop, and the player must get back to a clear lobby.
void Soak(app::Driver& driver, PlayRecord& record, std::uint64_t seed, const Plan& plan) {
  RandomPlayer player(driver, record, seed);
  const auto trouble = std::make_shared<Trouble>(~seed);
  LobbyAudit audit(driver, trouble);
  while (record.secondsPlayed < plan.hours * 3600) {
    if (plan.faults)
      driver.faults.chooser = [trouble](const std::string& /*call*/) { return trouble->Next(); };
    const double end = record.secondsPlayed + kSecondsBetweenChecks;
    while (record.secondsPlayed <
           std::min(end + (player.IsAbsorbed() ? kSecondsBetweenChecks : 0), plan.hours * 3600)) {
      player.Act();
      audit.Visit(driver, record);
    }
    driver.faults.chooser = nullptr;
    record.Note("a spell ends");
    for (int visit = 0; visit < 2; ++visit) {  // Waiting may bring up one more popup.
      if (!player.ReturnToLobby()) throw PlayFailure("the lobby cannot be reached");
      driver.Wait(kSecondsToSettle);
    }
    if (plan.faults) {
      // A claim whose answer was lost shows at the next fetch of the account: a launch brings it, after the
      // outbox has sent what waited.
      driver.Relaunch(0);
      if (!player.ReturnToLobby()) throw PlayFailure("the lobby cannot be reached after a relaunch");
      driver.Wait(kSecondsToSettle);
      if (!player.ReturnToLobby()) throw PlayFailure("the lobby cannot be reached after a relaunch");
    }
    if (engine::Prefs::GetString(kOutboxKey).empty()) {
      ServerAccount::Fetch(driver).ExpectInHeader();
      ++audit.audits;
    }
  }
  record.Note(fmt::format("{} lobbies agreed with the server", audit.audits));
  fmt::print("{} lobbies agreed with the server\n", audit.audits);
  for (const std::string& screen : plan.mustSee) {
    if (!record.Saw(screen)) throw PlayFailure("the player never saw " + screen);
  }
}

}  // namespace

int main(int argc, char** argv) try {
  app::Driver::Options options;
  Plan plan;
  CLI::App commandLine("Lets a random player loose on Plumvale", "plumvale-soak");
  commandLine.add_option("--seed", options.seed, "Fixes the game and the player");
  commandLine.add_option("--hours", plan.hours, "Game time to play");
  commandLine.add_flag("--faults", plan.faults, "Delay and lose backend calls");
  commandLine.add_option("--must-see", plan.mustSee, "Fail unless these screens came up");
  commandLine.add_option("--data-dir", options.dataFolder,
                         "A folder to keep, or one with settings of its own");
  commandLine.add_flag("--log", options.printLog, "Print the game's log, with all that the player does");
  CLI11_PARSE(commandLine, argc, argv);

  app::Driver driver(options);
  PlayRecord record(driver);
  try {
    Soak(driver, record, options.seed, plan);
  } catch (const std::exception& failure) {
    fmt::print("Seed {} failed after {:.0f} s: {}\nLast actions:\n{}On screen:\n{}", options.seed,
               record.secondsPlayed, failure.what(), record.RecentActions(), app::ScreenReader::Describe());
    return 1;
  }
  fmt::print("Seed {}: {}", options.seed, record.Summary());
} catch (const std::exception& failure) {
  std::fprintf(stderr, "plumvale-soak: %s\n", failure.what());
  return 1;
}
