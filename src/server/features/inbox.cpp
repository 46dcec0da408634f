/*
 * Keeps each player's inbox: messages that may carry currencies and power-ups, paid out once.
 * Letters come in through `ReadLetter`, which checks them, and `SendLetter` or `SendLetterToAll`,
 * which store them as rows with an expiry. The player's calls look a row up with `Find`, pay it
 * with `Pay` and then set its flags with `MarkClaimed`. The `claimed` column is what prevents a
 * second payment, so any new way of paying must test it first and set it afterwards.
 */
#include "server/features/inbox.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <string_view>

#include "server/features/currencies.h"
#include "server/features/features.h"
#include "server/features/leaderboards.h"
#include "server/features/powerups.h"

namespace server {
namespace {

using protocol::Error;

constexpr std::size_t kMaxTitleBytes = 200;
constexpr std::size_t kMaxDescriptionBytes = 2000;
constexpr std::size_t kMaxItems = 100;
constexpr std::size_t kMaxIds = 500;
constexpr int kMaxDays = 365;

/// The power-ups of the game, as its collection names them. A message's item pays one of the power-up whose
/// id it spells, letter case aside.
constexpr std::array<std::string_view, 10> kPowerupIds = {
    "singleDaub",   "giftBox",      "coinBonus",  "doubleDaub",   "doubleXP",
    "doublePayout", "instantBingo", "tripleDaub", "superCharger", "wild"};

/// Reward names that the game shows in a message without paying them.
constexpr std::array<std::string_view, 4> kShownOnly = {"Coins", "Flowers", "Powerups", "AutoDaubRounds"};

// The characters are taken as unsigned because `std::tolower` is undefined for negative values,
// which bytes outside ASCII can give.
bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(
      a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Returns the spelling from `kPowerupIds`, not the item's own, so "DoubleDaub" and "doubledaub"
// both become "doubleDaub".
std::optional<std::string_view> PowerupOf(std::string_view item) {
  const auto found =
      std::ranges::find_if(kPowerupIds, [&](std::string_view id) { return SameLetters(id, item); });
  if (found == kPowerupIds.end()) return std::nullopt;
  return *found;
}

// Stored text that is not a JSON list counts as no items, so one such row does not stop the whole
// inbox from loading.
Json ItemsOf(const std::string& stored) {
  Json items = protocol::ParseJson(stored);
  return items.is_array() ? items : Json::array();
}

struct Stored {
  std::int64_t id = 0;
  int coins = 0;
  int flowers = 0;
  Json items;
  bool claimed = false;
};

// Columns are read by position. The SELECT lists in `Messages` and `Find` must keep the same
// order, since this function and `MessageOf` both rely on it.
Stored StoredOf(const Row& row) {
  return {.id = row.Long(0),
          .coins = row.Int(3),
          .flowers = row.Int(4),
          .items = ItemsOf(row.Text(5)),
          .claimed = row.Long(8) != 0};
}

// The id goes out as text, which `IdOf` later parses back. The expiration is the time left in
// seconds, not a date: 90500 ms left gives 90.5.
Json MessageOf(const Row& row, Time now) {
  return {
      {"id", std::to_string(row.Long(0))},
      {"isRead", row.Long(7) != 0},
      {"isClaimed", row.Long(8) != 0},
      {"title", row.Text(1)},
      {"description", row.Text(2)},
      {"expiration", static_cast<double>(row.Long(6) - now) / kSecond},
      {"rewards",
       {{"currencies", {{"coins", row.Int(3)}, {"flowers", row.Int(4)}}}, {"items", ItemsOf(row.Text(5))}}}};
}

/// The player's messages that have not expired, oldest first; the expired ones are dropped for good.
Json Messages(Call& call) {
  // Deleting first means that the query below needs no expiry test of its own.
  call.db.Run("DELETE FROM messages WHERE player = ? AND expires_at <= ?", {call.player, call.now});
  Json messages = Json::array();
  for (const Row& row : call.db.Query(
           "SELECT id, title, description, coins, flowers, items, expires_at, read, claimed FROM messages "
           "WHERE player = ? ORDER BY id",
           {call.player})) {
    messages.push_back(MessageOf(row, call.now));
  }
  return messages;
}

// Accepts a whole positive number and nothing else: "12" gives 12, while "12a", " 12", "0", "-3",
// an empty text and a number too large for 64 bits give nothing.
std::optional<std::int64_t> IdOf(std::string_view text) {
  std::int64_t id = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (error != std::errc() || end != text.data() + text.size() || id <= 0) return std::nullopt;
  return id;
}

/// The player's message of that id, unless it has expired.
std::optional<Stored> Find(Call& call, std::string_view idText) {
  // A malformed id, another player's message and an expired one all give the same empty result, so
  // callers cannot tell them apart.
  const std::optional<std::int64_t> id = IdOf(idText);
  if (!id) return std::nullopt;
  const auto row = call.db.QueryOne(
      "SELECT id, title, description, coins, flowers, items, expires_at, read, claimed FROM messages "
      "WHERE id = ? AND player = ? AND expires_at > ?",
      {*id, call.player, call.now});
  if (!row) return std::nullopt;
  return StoredOf(*row);
}

/// Pays what the message holds, and answers with what that was.
Json Pay(Call& call, const Stored& message) {
  // Zero or negative amounts are not credited, and the answer below reports them as 0 to match.
  if (message.coins > 0) Credit(call, kCoins, message.coins);
  if (message.flowers > 0) Credit(call, kFlowers, message.flowers);
  // Equal power-ups are summed so that each is granted once with its count. The items
  // "DoubleDaub", "doubledaub" and "Coins" grant two of "doubleDaub"; "Coins" is no power-up and
  // pays nothing here.
  std::map<std::string, int> powerups;
  for (const Json& item : message.items) {
    if (!item.is_string()) continue;
    if (const auto id = PowerupOf(item.get<std::string>())) ++powerups[std::string(*id)];
  }
  Json granted = Json::array();
  for (const auto& [id, count] : powerups) {
    GrantPowerups(call, id, count);
    granted.push_back({{"ItemId", id}, {"UsesIncrementedBy", count}});
  }
  return {{"VirtualCurrency",
           {{std::string(kCoins), std::max(message.coins, 0)},
            {std::string(kFlowers), std::max(message.flowers, 0)}}},
          {"GrantedItems", granted}};
}

// Does not check the owner, so the id must come from `Find`, which does.
void MarkClaimed(Call& call, std::int64_t id, bool alsoRead) {
  if (alsoRead) {
    call.db.Run("UPDATE messages SET read = 1, claimed = 1 WHERE id = ?", {id});
  } else {
    call.db.Run("UPDATE messages SET claimed = 1 WHERE id = ?", {id});
  }
}

Json GetMessages(Call& call) {
  // Runs before the inbox is read, so that any message it adds is already in this answer.
  DeliverDailyPrizes(call);
  return {{"messages", Messages(call)}};
}

Json ReadMessage(Call& call) {
  const std::optional<Stored> message = Find(call, call.params.Name("ID"));
  if (!message) throw Failure(Error::ItemNotFound, "No such message is in the inbox.");
  call.db.Run("UPDATE messages SET read = 1 WHERE id = ?", {message->id});
  return {};
}

/// A message is its reward's container: opening it pays the reward, once.
Json UnlockContainer(Call& call) {
  const std::optional<Stored> message = Find(call, call.params.Name("ItemInstanceId"));
  if (!message) throw Failure(Error::ItemNotFound, "No such message is in the inbox.");
  if (message->claimed) throw Failure(Error::Refused, "The message's gift has been taken already.");
  Json answer = Pay(call, *message);
  // Opening the gift leaves the message unread; `ReadMessage` sets that flag separately.
  MarkClaimed(call, message->id, false);
  answer["UnlockedItemInstanceId"] = std::to_string(message->id);
  return answer;
}

/// Reads and claims each listed message; one that has been paid before is only marked. Ids that name no
/// message in the inbox are passed over.
Json ReadAndClaimAllMessages(Call& call) {
  // The ids may arrive as a JSON list or as a text that contains one.
  const Json ids =
      call.params.Any("IDs").is_string() ? call.params.EmbeddedList("IDs") : call.params.List("IDs");
  if (ids.size() > kMaxIds) RejectField("IDs", fmt::format("a list of at most {} ids", kMaxIds));
  Json claimed = Json::array();
  for (const Json& id : ids) {
    if (!id.is_string()) RejectField("IDs", "a list of texts");
    // Each id is looked up afresh, after the earlier ones were marked. An id listed twice is
    // therefore found claimed the second time and is not paid again.
    const std::optional<Stored> message = Find(call, id.get<std::string>());
    if (!message) continue;
    if (!message->claimed) {
      Pay(call, *message);
      // Only messages paid by this call are listed in the answer, not those claimed before.
      claimed.push_back(id);
    }
    MarkClaimed(call, message->id, true);
  }
  return {{"claimed", claimed}};
}

// Adds the inbox to the account data. Like `GetMessages` it drops expired messages, but it
// delivers no daily prizes.
void WriteInbox(Call& call, Json& data) { data["inbox"] = {{"messages", Messages(call)}}; }

}  // namespace

Letter ReadLetter(const Json& message) {
  if (!message.is_object()) throw Failure(Error::BadRequest, "A message must be a JSON object.");
  const Fields fields(message);
  Letter letter{.title = fields.Name("title", kMaxTitleBytes),
                .description = fields.Text("description", kMaxDescriptionBytes)};
  if (fields.Has("coins")) letter.coins = fields.Int("coins");
  if (fields.Has("flowers")) letter.flowers = fields.Int("flowers");
  // Without "days" the letter keeps its default lifetime of 7 days.
  if (fields.Has("days")) letter.lifetime = fields.Int("days", 1, kMaxDays) * kDay;
  if (fields.Has("items")) {
    const Json& items = fields.List("items");
    if (items.size() > kMaxItems) RejectField("items", fmt::format("a list of at most {} names", kMaxItems));
    for (const Json& item : items) {
      // An item that is not a text becomes an empty name, which matches neither list and is
      // rejected below.
      const std::string name = item.is_string() ? item.get<std::string>() : std::string();
      // Shown-only names must match exactly, unlike power-ups: "doubledaub" is accepted, but
      // "coins" is not.
      const bool shown = std::ranges::find(kShownOnly, name) != kShownOnly.end();
      if (!PowerupOf(name) && !shown) {
        RejectField("items",
                    "a list of power-ups, such as \"DoubleDaub\", or Coins, Flowers, Powerups and "
                    "AutoDaubRounds");
      }
      letter.items.push_back(name);
    }
  }
  return letter;
}

void SendLetter(Database& db, Time now, const std::string& player, const Letter& letter) {
  db.Run(
      "INSERT INTO messages (player, title, description, coins, flowers, items, sent_at, expires_at) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      {player, letter.title, letter.description, letter.coins, letter.flowers,
       protocol::WriteJson(Json(letter.items)), now, now + letter.lifetime});
}

int SendLetterToAll(Database& db, Time now, const Letter& letter) {
  // The SELECT makes one row for each player, whose id fills the `player` column. Accounts opened
  // later do not get the letter.
  return db.Run(
      "INSERT INTO messages (player, title, description, coins, flowers, items, sent_at, expires_at) "
      "SELECT id, ?, ?, ?, ?, ?, ?, ? FROM players",
      {letter.title, letter.description, letter.coins, letter.flowers,
       protocol::WriteJson(Json(letter.items)), now, now + letter.lifetime});
}

void SendWelcome(Call& call) {
  // Settings without a welcome object simply send nothing.
  const Json& welcome = call.settings.At("/welcomeMessage");
  if (!welcome.is_object()) return;
  Letter letter;
  try {
    letter = ReadLetter(welcome);
  } catch (const Failure&) {
    // A mistyped welcome is the operator's to mend; the account opens without it.
    return;
  }
  SendLetter(call.db, call.now, call.player, letter);
}

void AddInbox(FunctionTable& table) {
  table.functions["GetMessages"] = {GetMessages};
  table.functions["ReadMessage"] = {ReadMessage};
  table.functions["UnlockContainer"] = {UnlockContainer};
  table.functions["ReadAndClaimAllMessages"] = {ReadAndClaimAllMessages};
  // Registers the inbox as a section of the account data, besides the functions that players call
  // by name.
  table.accountSections.emplace_back(WriteInbox);
}

}  // namespace server
