#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/call.h"

namespace server {

/// Milliseconds since 1970-01-01 UTC.
using Time = std::int64_t;

/// Takes one line about something that the operator should mend.
using Log = std::function<void(const std::string& line)>;

/// Bounds on what one caller's address may do, beside the fixed ones on wrong passwords.
struct Limits {
  /// New sign-in names that one address may register within an hour; each one beyond makes the next
  /// registration from there wait, 1 second at first and twice as long each time, up to 10 minutes.
  int freeRegistrationsPerAddress = 20;
};

struct Options {
  /// Holds server.db and the operator's settings.json. Created, owner-only, when missing.
  std::string dataDir;
  /// Holds the default settings.json and the catalogues: share/plumvale/server.
  std::string defaultsDir;
  /// The wall clock; the system's when empty. Only ever read on the thread that makes or posts a call.
  std::function<Time()> clock;
  /// Fixes the chance that a player can see (ids, names, draws). Tickets never depend on it.
  std::optional<std::uint64_t> seed;
  /// False skips the wait for the disk, so a power cut may lose answered calls. For headless play and tests.
  bool durable = true;
  /// Called on whichever thread applies calls; standard error when empty.
  Log log;
  /// A server.db that is no database is renamed "server.db.damaged-TIME" and a new one begins, in place of
  /// refusing to start. For the server inside a game, whose player has no other way out.
  bool setAsideDamaged = false;
  Limits limits;
};

/// A request and the time at which it was made.
struct TimedRequest {
  protocol::Request request;
  Time time = 0;
  /// Who made it, such as an IP address; empty in the game's own process.
  std::string address;
  /// What `Server::Prepare` worked out; only the server sets it.
  std::string prepared;
  /// True when the caller takes `Answer::sharedBody`; otherwise the server copies it into the body.
  bool sharesBodies = false;
};

/// The backend: accounts, currencies, catalogues and server functions over one database.
/// Any thread may use it. `CallQueue` runs it in the background, and `HttpFront` serves it to other games.
class Server {
 public:
  /// Throws `std::runtime_error`, with a message for the user, when a folder or the database is unusable.
  explicit Server(Options options);
  ~Server();

  /// Applies one call, wholly or not at all, and answers once it is on disk. Never throws.
  protocol::Answer Handle(const protocol::Request& request);

  /// Like `Handle` for each request in turn, but they share one wait for the disk. Calls are applied as they
  /// are, so those that `NeedsPreparing` do their slow part here, unless `Prepare` did it first.
  std::vector<protocol::Answer> HandleAll(std::span<const TimedRequest> requests);

  /// True for a call whose slow part (a sign-in's password) is better done by `Prepare` than where calls
  /// wait on each other.
  bool NeedsPreparing(std::string_view call) const;
  /// Does the call's slow part on this thread, holding the database only to read. Returns the answer when
  /// that settles the call, such as a wrong password; otherwise the request, filled in, goes on to
  /// `HandleAll`.
  std::optional<protocol::Answer> Prepare(TimedRequest& request);

  /// True for a call whose answer can be large, such as an event's content.
  bool IsLarge(std::string_view call) const;

  /// Puts the JSON text `value` at the JSON pointer in the settings document ("null" removes the key), and
  /// keeps the change in the data folder's settings.json. Throws `std::runtime_error` for a bad argument.
  void SetSetting(std::string_view pointer, std::string_view value);

  /// Puts a message into the inbox of one account, or of every account when `player` is empty, and returns
  /// how many inboxes that was. `message` is the JSON text of {title, description, coins?, flowers?, items?,
  /// days?}. Throws `std::runtime_error` for a bad message or an unknown account.
  int SendMessage(std::string_view player, std::string_view message);

  Time Now() const;

  /// What the player should hear of the start: that a damaged database was set aside, and where.
  const std::optional<std::string>& Notice() const;

 private:
  class Core;
  std::unique_ptr<Core> core;
};

}  // namespace server
