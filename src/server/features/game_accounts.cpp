// The accounts of the game server that runs the special room. A backend player has at most one, made on
// request; its sessions are tokens whose digests the player's documents keep.
#include <algorithm>

#include "protocol/game_server.h"
#include "server/core/secrets.h"
#include "server/features/features.h"

namespace server {
namespace {

namespace gs = protocol::gameserver;
using protocol::Error;

constexpr const char* kAccount = "gameServerAccount";
constexpr const char* kSessions = "gameServerSessions";
/// Devices that one account may be signed in on at once; the oldest session ends first.
constexpr std::size_t kMaxSessions = 8;
constexpr std::size_t kMaxTokenBytes = 1024;
constexpr std::size_t kMaxAvatarUrlBytes = 1024;
constexpr std::size_t kMaxLookups = 100;

Time Seconds(Time milliseconds) { return milliseconds / kSecond; }

Json IssueToken(Call& call, const Json& account) {
  const Time expiresAt = Seconds(call.now) + gs::kTokenLifetimeSeconds;
  const std::string token = gs::MakeToken(
      {account["userId"].get<std::string>(), account["username"].get<std::string>(), expiresAt}, NewSecret());
  Json stored = call.Load(kSessions);
  Json live = Json::array();
  for (const Json& session : stored.value("sessions", Json::array())) {
    if (session.value("expiresAt", Time{0}) > Seconds(call.now)) live.push_back(session);
  }
  live.push_back({{"digest", DigestOf(token)}, {"expiresAt", expiresAt}});
  while (live.size() > kMaxSessions) live.erase(live.begin());
  call.Save(kSessions, {{"sessions", live}});
  return {{"token", token},
          {"userId", account["userId"]},
          {"username", account["username"]},
          {"expiresAt", expiresAt}};
}

/// Usernames are unique, so that none can pass for another's.
void RequireFree(Call& call, const std::string& username) {
  const auto taken =
      call.db.QueryOne("SELECT 1 FROM documents WHERE name = ? AND json_extract(json, '$.username') = ?",
                       {std::string_view(kAccount), std::string_view(username)});
  if (taken) throw Failure(Error::IdentityInUse, "Another account has that username.");
}

/// A player's id shows on every leaderboard row, so as a username it would pass for that player.
bool IsAnothersId(Call& call, const std::string& username) {
  return username != call.player &&
         call.db.QueryOne("SELECT 1 FROM players WHERE id = ?", {std::string_view(username)}).has_value();
}

/// Gives the player's own id back to them as a username. An account that took it before that was refused
/// goes by its own player's id instead, which such an account may hold in turn; each step settles one account
/// on its own id, so the chain ends.
void ReclaimOwnId(Call& call) {
  std::string name = call.player;
  while (const auto holder =
             call.db.QueryOne("SELECT player, json FROM documents WHERE name = ? AND player <> ? "
                              "AND json_extract(json, '$.username') = ?",
                              {std::string_view(kAccount), std::string_view(name), std::string_view(name)})) {
    const std::string player = holder->Text(0);
    Json account = protocol::ParseJson(holder->Text(1));
    if (!account.is_object()) break;
    account["username"] = player;
    call.db.Run("UPDATE documents SET json = ? WHERE player = ? AND name = ?",
                {protocol::WriteJson(account), std::string_view(player), std::string_view(kAccount)});
    name = player;
  }
}

/// The id is no proof by itself, since leaderboards show it: only the player whose backend ticket came with
/// the call may sign in with it, and the username is that id.
Json Authenticate(Call& call) {
  const std::string& customId = call.params.Name("customId");
  if (customId != call.player) {
    throw Failure(Error::Forbidden, "A game-server account is reached only with its own backend login.");
  }
  if (call.params.Has("username") && call.params.Name("username") != customId) {
    RejectField("username", "the custom id itself");
  }
  Json account = call.Load(kAccount);
  bool created = false;
  if (!account.contains("userId")) {
    if (!call.params.Flag("create")) throw Failure(Error::AccountNotFound, "No account has this custom id.");
    ReclaimOwnId(call);
    account = {{"userId", NewSecret().substr(0, 32)}, {"username", customId}, {"avatarUrl", ""}};
    call.Save(kAccount, account);
    created = true;
  } else if (IsAnothersId(call, account.value("username", ""))) {
    ReclaimOwnId(call);
    account["username"] = customId;
    call.Save(kAccount, account);
  }
  Json answer = IssueToken(call, account);
  answer["created"] = created;
  return answer;
}

/// The player of a token that the server still honours.
std::string PlayerOfToken(Call& call, std::string_view key = "token") {
  const std::string& token = call.params.Text(key, kMaxTokenBytes);
  const std::optional<gs::TokenClaims> claims = gs::ReadToken(token);
  if (claims && claims->expiresAt > Seconds(call.now)) {
    const auto row = call.db.QueryOne(
        "SELECT player FROM documents, json_each(documents.json, '$.sessions') AS session "
        "WHERE name = ? AND json_extract(session.value, '$.digest') = ? "
        "AND json_extract(session.value, '$.expiresAt') > ?",
        {std::string_view(kSessions), DigestOf(token), Seconds(call.now)});
    if (row) return row->Text(0);
  }
  throw Failure(Error::InvalidToken, "The game-server session is unknown or has expired.");
}

Json AccountOf(Call& call, const std::string& player) {
  call.player = player;
  Json account = call.Load(kAccount);
  if (!account.contains("userId")) throw Failure(Error::InvalidToken, "The game-server account is gone.");
  return account;
}

Json GetAccount(Call& call) {
  const Json account = AccountOf(call, PlayerOfToken(call));
  return {{"userId", account["userId"]},
          {"username", account["username"]},
          {"customId", call.player},
          {"avatarUrl", account.value("avatarUrl", "")}};
}

/// Also what the socket asks before it lets a client in.
Json CheckToken(Call& call) {
  const Json account = AccountOf(call, PlayerOfToken(call));
  return {{"userId", account["userId"]}, {"username", account["username"]}};
}

std::vector<std::string> Names(const Call& call, std::string_view key) {
  std::vector<std::string> names;
  if (!call.params.Has(key)) return names;
  const Json& list = call.params.List(key);
  if (list.size() > kMaxLookups) RejectField(key, "a list of at most 100 texts");
  for (const Json& name : list) {
    if (!name.is_string()) RejectField(key, "a list of texts");
    names.push_back(name.get<std::string>());
  }
  return names;
}

Json GetUsers(Call& call) {
  PlayerOfToken(call);
  const std::vector<std::string> ids = Names(call, "ids");
  const std::vector<std::string> usernames = Names(call, "usernames");
  Json users = Json::array();
  const auto rows = call.db.Query("SELECT json FROM documents WHERE name = ?", {std::string_view(kAccount)});
  for (const auto& row : rows) {
    const Json account = protocol::ParseJson(row.Text(0));
    if (!account.is_object() || !account.contains("userId")) continue;
    const std::string id = account.value("userId", "");
    const std::string username = account.value("username", "");
    if (std::ranges::find(ids, id) == ids.end() &&
        std::ranges::find(usernames, username) == usernames.end()) {
      continue;
    }
    users.push_back({{"userId", id}, {"username", username}, {"avatarUrl", account.value("avatarUrl", "")}});
  }
  return {{"users", users}};
}

Json UpdateAccount(Call& call) {
  Json account = AccountOf(call, PlayerOfToken(call));
  const std::string& username = call.params.Name("username");
  const std::string& avatarUrl = call.params.Text("avatarUrl", kMaxAvatarUrlBytes);
  if (IsAnothersId(call, username))
    throw Failure(Error::IdentityInUse, "That username is another player's id.");
  if (username == call.player) {
    ReclaimOwnId(call);
  } else if (username != account.value("username", "")) {
    RequireFree(call, username);
  }
  account["username"] = username;
  account["avatarUrl"] = avatarUrl;
  call.Save(kAccount, account);
  return {};
}

}  // namespace

void AddGameAccounts(FunctionTable& table) {
  table.functions[std::string(gs::kAuthenticate)] = {Authenticate};
  table.functions[std::string(gs::kGetAccount)] = {GetAccount, Access::Anyone};
  table.functions[std::string(gs::kGetUsers)] = {GetUsers, Access::Anyone};
  table.functions[std::string(gs::kUpdateAccount)] = {UpdateAccount, Access::Anyone};
  table.functions[std::string(gs::kCheckToken)] = {CheckToken, Access::Anyone};
}

}  // namespace server
