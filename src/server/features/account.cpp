/*
 * Answers the calls with which players read, change or reset their own account, and registers them
 * by name. The handlers act on the row of the calling player, while other features add their part
 * of the details through the table's account sections.
 */
#include <algorithm>

#include "server/features/currencies.h"
#include "server/features/features.h"
#include "server/features/powerups.h"

namespace server {
namespace {

constexpr std::size_t kMaxUrlBytes = 2048;

// A missing list, or a value that is no list, makes nobody an admin.
bool IsAdmin(const Call& call) {
  const Json& admins = call.settings.At("/admins");
  return admins.is_array() && std::find(admins.begin(), admins.end(), call.player) != admins.end();
}

Json GetPlayerProfile(Call& call) {
  const Row row =
      call.db.QueryOne("SELECT level, display_name FROM players WHERE id = ?", {call.player}).value();
  return {{"level", row.Int(0)}, {"displayName", row.Text(1)}};
}

Json GetAccountDetails(Call& call) {
  call.RequireSelf(call.params, "ID");
  // The second condition spares a write when the mark is already cleared.
  call.db.Run("UPDATE players SET unread = 0 WHERE id = ? AND unread", {call.player});
  const Row row = call.db
                      .QueryOne(
                          "SELECT display_name, created_at, login_at, level, xp, avatar_url "
                          "FROM players WHERE id = ?",
                          {call.player})
                      .value();
  Json data = {{"userId", call.player},
               {"admin", IsAdmin(call)},
               {"accountInfo", {{"displayName", row.Text(0)}}},
               {"creationDate", row.Long(1)},
               {"loginDate", row.Long(2)},
               {"level", row.Int(3)},
               {"xp", row.Int(4)}};
  // The key is left out when no picture is set, rather than sent empty.
  if (const std::string url = row.Text(5); !url.empty()) data["customAvatarURL"] = url;
  // Sections run after the keys above are set, so they can overwrite them, and before the balances
  // are read, so a balance that one changes is answered as changed.
  for (const AccountSection& section : call.table.accountSections) section(call, data);
  return {{"data", data},
          {"currencies", {{"COINS", BalanceOf(call, kCoins)}, {"FLOWERS", BalanceOf(call, kFlowers)}}}};
}

Json SetDisplayName(Call& call) {
  call.db.Run("UPDATE players SET display_name = ? WHERE id = ?",
              {call.params.Name("DisplayName"), call.player});
  return {};
}

Json SetProfileLanguage(Call& call) {
  call.Save("profile", {{"language", call.params.Name("Language")}});
  return {};
}

Json SetAvatarUrl(Call& call) {
  std::string url = call.params.Text("Url", kMaxUrlBytes);
  // The game's own mark for "no picture".
  if (url == "-") url.clear();
  if (!url.empty() && !url.starts_with("http://") && !url.starts_with("https://")) {
    RejectField("Url", "an http or https address");
  }
  call.db.Run("UPDATE players SET avatar_url = ? WHERE id = ?", {url, call.player});
  return {};
}

// Name, picture, sign-in links, tickets and purchases stay. The starting grants come last, because
// the deletes would take away whatever they had put in those tables.
Json ResetPlayerData(Call& call) {
  call.db.Run("DELETE FROM documents WHERE player = ?", {call.player});
  call.db.Run("DELETE FROM inventory WHERE player = ?", {call.player});
  call.db.Run("DELETE FROM messages WHERE player = ?", {call.player});
  call.db.Run("UPDATE players SET level = 1, xp = 0 WHERE id = ?", {call.player});
  SetStartingBalances(call);
  GrantStartingPowerups(call);
  return {};
}

}  // namespace

// Giving only a handler leaves the access at its default, the ticket of an existing account, so
// the handlers can expect the player's row to be there.
void AddAccount(FunctionTable& table) {
  table.functions["GetPlayerProfile"] = {GetPlayerProfile};
  table.functions["GetAccountDetails"] = {GetAccountDetails};
  table.functions["SetDisplayName"] = {SetDisplayName};
  table.functions["SetProfileLanguage"] = {SetProfileLanguage};
  table.functions["SetAvatarUrl"] = {SetAvatarUrl};
  table.functions["ResetPlayerData"] = {ResetPlayerData};
}

}  // namespace server
