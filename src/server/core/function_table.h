#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/core/call.h"

namespace server {

/// What a caller must show.
enum class Access {
  /// The ticket of an existing account.
  Player,
  /// A ticket, even one whose account has been erased; `Call::player` is then empty.
  Ticket,
  Anyone,
};

/// What the slow part of a call works with. It runs on the caller's thread, before the call is queued.
struct Preparation {
  const Fields& params;
  /// Who made the call, such as an IP address; empty in the game's own process.
  const std::string& address;
  Time now;
  /// Runs `read` with the database to itself. Keep it short: calls wait meanwhile.
  std::function<void(const std::function<void(Database&)>& read)> withDatabase;
  /// Handed on to the handler as `Call::prepared`.
  std::string& prepared;
};

/// A call's handler. It returns the answer (null for an empty one) or throws a `Failure`.
struct Function {
  std::function<Json(Call&)> handler;
  Access access = Access::Player;
  /// The part that takes long, such as a password's hash, done where it holds up no other call. It returns
  /// the answer when that settles the call (its changes are then none), or nothing to go on to the handler.
  /// The handler must stand without it, since only calls that go through the queue are prepared.
  std::function<std::optional<protocol::Answer>(Preparation&)> prepare;
  /// The answer can be large (it sets `Call::sharedAnswer`), so the HTTP front limits how many of these
  /// calls one ticket and one address have under way at once.
  bool large = false;
};

/// Writes a feature's keys into the "data" of the account details.
using AccountSection = std::function<void(Call&, Json& data)>;

/// A catalogue item that a currency buys.
struct Offer {
  std::string currency;
  int price = 0;
  /// A free item may be asked for in either currency.
  bool anyCurrency = false;
  /// Hands the item over, once it is paid, and returns the list of items that this added.
  std::function<Json(Call&)> grant;
};

/// Finds an item in one catalogue.
using Catalog = std::function<std::optional<Offer>(Call&, const std::string& itemId)>;

/// Everything that the features plug into the server.
struct FunctionTable {
  std::map<std::string, Function, std::less<>> functions;
  std::vector<AccountSection> accountSections;
  /// The catalogues that "PurchaseItem" sells from, by name.
  std::map<std::string, Catalog, std::less<>> catalogs;
};

}  // namespace server
