/*
 * Parses the command line and then does one of two jobs on a data folder. Without a subcommand it
 * stacks a call queue on a backend and an HTTP front on the queue, and serves until the front's
 * Run returns. With `message` it opens a backend directly, with neither queue nor front, sends one
 * letter and exits. The options write into variables whose initial values are the defaults, so
 * parsing has to come before either job.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server/call_queue.h"
#include "server/http_front.h"
#include "server/server.h"

namespace {

namespace fs = std::filesystem;

// A variable that is set but empty counts as unset. With only HOME=/home/me the result is
// /home/me/.local/share/plumvale-server; with neither variable it is a folder relative to the
// working directory.
fs::path DefaultDataDir() {
  constexpr const char* kFolder = "plumvale-server";
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / kFolder;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share" / kFolder;
  return kFolder;
}

// Found from the executable's real place, with symbolic links resolved, not from the working
// directory: /opt/game/bin/plumvale-server looks in /opt/game/bin/../share/plumvale/server. It
// needs Linux's /proc, and canonical throws if the link cannot be resolved.
fs::path DefaultsDir() { return fs::canonical("/proc/self/exe").parent_path() / "../share/plumvale/server"; }

/// Each game holds up to three sockets, and the usual soft limit is a mere 1024.
void AllowManyConnections() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  // A process may raise its soft limit up to the hard one without privileges. A failure here is
  // ignored, and the server starts with the limit it had.
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

void Serve(const std::string& dataDir, const server::FrontOptions& options, const server::Limits& limits) {
  AllowManyConnections();
  // The queue is given the backend and the front is given the queue, so keep this order: locals
  // are destroyed in reverse, and each then goes before what it was built on.
  server::Server backend({.dataDir = dataDir, .defaultsDir = DefaultsDir(), .limits = limits});
  server::CallQueue queue(backend);
  server::HttpFront front(queue, options);
  front.StopOnSignals();
  fmt::print("Listening on {}\n", front.Url());
  // Output to a pipe is buffered, so without the flush a process waiting to read the address might
  // not see it while the server runs.
  std::fflush(stdout);
  front.Run();
}

/// What the operator's "message" command puts into the inboxes.
struct MessageOptions {
  std::string to;
  bool all = false;
  std::string title;
  std::string text;
  int coins = 0;
  int flowers = 0;
  std::vector<std::string> items;
  int days = 7;
};

void SendMessage(const std::string& dataDir, const MessageOptions& message) {
  server::Server backend({.dataDir = dataDir, .defaultsDir = DefaultsDir()});
  const nlohmann::json letter = {{"title", message.title}, {"description", message.text},
                                 {"coins", message.coins}, {"flowers", message.flowers},
                                 {"items", message.items}, {"days", message.days}};
  // An empty recipient stands for everybody here, which is why main refuses a command that has
  // neither a player's id nor --all.
  const int sent = backend.SendMessage(message.all ? "" : message.to, letter.dump());
  fmt::print("Sent to {} {}.\n", sent, sent == 1 ? "inbox" : "inboxes");
}

}  // namespace

int main(int argc, char** argv) try {
  server::FrontOptions options;
  std::string dataDir = DefaultDataDir();
  CLI::App app("Serves accounts and online rooms to Plumvale games started with --server.",
               "plumvale-server");
  app.add_option("--listen", options.listen, "Address to serve on; port 0 picks a free one")
      ->type_name("HOST:PORT")
      ->capture_default_str();
  app.add_option("--max-match-players", options.game.maxMatchPlayers, "Largest match of the special room")
      ->check(CLI::Range(1, 64))
      ->capture_default_str();
  app.add_option("--match-gather-ms", options.game.gatherMs,
                 "How long the matchmaker waits for more players once a match could be made")
      ->check(CLI::Range(0, 60'000))
      ->capture_default_str();
  app.add_option("--max-connections-per-address", options.maxConnectionsPerAddress,
                 "Connections that one address may hold open; at most a quarter of the file descriptors")
      ->check(CLI::Range(1, 1'000'000))
      ->capture_default_str();
  app.add_option("--max-downloads-per-ticket", options.maxLargeCallsPerTicket,
                 "Event contents that one player may be downloading at once")
      ->check(CLI::Range(1, 100'000))
      ->capture_default_str();
  app.add_option("--max-downloads-per-address", options.maxLargeCallsPerAddress,
                 "Event contents that one address may be downloading at once")
      ->check(CLI::Range(1, 100'000))
      ->capture_default_str();
  server::Limits limits;
  app.add_option("--free-registrations-per-address", limits.freeRegistrationsPerAddress,
                 "New sign-in names that one address may register in an hour before each further one waits")
      ->check(CLI::Range(0, 1'000'000))
      ->capture_default_str();
  app.add_option("--data-dir", dataDir, "Folder of server.db and of your own settings.json")
      ->type_name("DIR")
      ->capture_default_str();
  app.set_version_flag("--version", "plumvale-server " PLUMVALE_VERSION);
  // Subcommands take this setting over when they are created, so it must come before
  // add_subcommand. It lets `message --title Hi --text Hello --all --data-dir DIR` pass --data-dir
  // up to the main command.
  app.fallthrough();

  MessageOptions message;
  CLI::App* send = app.add_subcommand(
      "message",
      "Puts a message, with a gift if you like, into one player's inbox or everybody's, and exits");
  auto* to = send->add_option("--to", message.to, "The player's id")->type_name("PLAYER");
  send->add_flag("--all", message.all, "Every account on this server")->excludes(to);
  send->add_option("--title", message.title, "The message's title")->required();
  send->add_option("--text", message.text, "The message itself")->required();
  send->add_option("--coins", message.coins, "Coins that it pays")->check(CLI::NonNegativeNumber);
  send->add_option("--flowers", message.flowers, "Flowers that it pays")->check(CLI::NonNegativeNumber);
  send->add_option("--item", message.items, "A power-up that it pays, such as DoubleDaub; repeat it for more")
      ->type_name("NAME");
  send->add_option("--days", message.days, "How long it stays in the inbox")
      ->check(CLI::Range(1, 365))
      ->capture_default_str();

  // The macro returns from main itself on a bad option, and also after printing the help or the
  // version.
  CLI11_PARSE(app, argc, argv);
  if (send->parsed()) {
    // Also catches an empty id, as in `--to ""`, which would otherwise address every account.
    // Being thrown after the parse macro, the error goes to the handler at the end of main.
    if (message.to.empty() && !message.all) throw CLI::RequiredError("--to or --all");
    SendMessage(dataDir, message);
    return EXIT_SUCCESS;
  }
  Serve(dataDir, options, limits);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "plumvale-server: {}\n", error.what());
  return EXIT_FAILURE;
}
