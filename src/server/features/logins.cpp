/*
 * Signs players in and manages which outside identities lead to an account. A link maps a provider
 * and a subject to one player, and both login calls end in LogIn, which finds that player or
 * creates one, then issues a ticket. LogIn fills call.player itself, while the linking calls rely
 * on it being set already.
 */
#include "server/core/secrets.h"
#include "server/core/tickets.h"
#include "server/features/currencies.h"
#include "server/features/features.h"
#include "server/features/identities.h"
#include "server/features/inbox.h"
#include "server/features/powerups.h"

namespace server {
namespace {

using protocol::Error;

constexpr std::size_t kMaxDeviceIdBytes = 256;

/// Empty when no account has that link.
std::string LinkedPlayer(const Call& call, std::string_view provider, std::string_view subject) {
  const auto row =
      call.db.QueryOne("SELECT player FROM links WHERE provider = ? AND subject = ?", {provider, subject});
  return row ? row->Text(0) : std::string();
}

// A row that a constraint of the table refuses counts as zero changes, and that is how a clash is
// noticed without a query beforehand.
void Link(Call& call, std::string_view provider, std::string_view subject) {
  if (call.db.Run("INSERT OR IGNORE INTO links (provider, subject, player) VALUES (?, ?, ?)",
                  {provider, subject, call.player}) == 0) {
    throw Failure(Error::AccountAlreadyLinked, "This account is already linked to another ID.");
  }
}

// Leaves the new id in call.player. An id that is already taken inserts nothing, so the loop draws
// another; the starting grants come after it because they act on the final id.
void CreateAccount(Call& call) {
  // A seeded server draws the same ids again after each start.
  do {
    call.player = call.chance.NewId();
  } while (call.db.Run("INSERT OR IGNORE INTO players (id, created_at, login_at, unread) VALUES (?, ?, ?, 1)",
                       {call.player, call.now, call.now}) == 0);
  SetStartingBalances(call);
  GrantStartingPowerups(call);
  SendWelcome(call);
}

bool IsUnread(const Call& call) {
  return call.db.QueryOne("SELECT 1 FROM players WHERE id = ? AND unread", {call.player}).has_value();
}

Json LogIn(Call& call, std::string_view provider, std::string_view subject) {
  const bool mayCreate = call.params.Flag("CreateAccount");
  // With this flag an existing account still counts as newly created while its unread mark, set at
  // creation, remains.
  const bool resumes = call.params.Flag("ResumeCreation");
  call.player = LinkedPlayer(call, provider, subject);
  const bool isNew = call.player.empty();
  if (isNew) {
    if (!mayCreate) throw Failure(Error::AccountNotFound, "No account is linked to this ID.");
    CreateAccount(call);
    // Must follow CreateAccount, since the link stores the id that it put in call.player.
    Link(call, provider, subject);
  }
  call.db.Run("UPDATE players SET login_at = ? WHERE id = ?", {call.now, call.player});
  return {{"PlayerId", call.player},
          {"Ticket", IssueTicket(call)},
          {"ExpiresIn", kTicketLifetime / kSecond},
          {"NewlyCreated", isNew || (resumes && IsUnread(call))}};
}

Json LoginWithDevice(Call& call) {
  // The link holds a digest of the device id, so the same digest has to be made here to find the
  // account again.
  return LogIn(call, kDeviceProvider, DigestOf(call.params.Name("DeviceId", kMaxDeviceIdBytes)));
}

Json LoginWithIdentity(Call& call) {
  const Identity identity = UseIdentityToken(call);
  return LogIn(call, identity.provider, identity.id);
}

Json CheckTicket(Call& call) { return {{"PlayerId", call.player}}; }

// Linking an identity that the player already owns changes nothing and succeeds.
Json LinkIdentity(Call& call) {
  const Identity identity = UseIdentityToken(call);
  const std::string owner = LinkedPlayer(call, identity.provider, identity.id);
  if (owner.empty()) {
    Link(call, identity.provider, identity.id);
  } else if (owner != call.player) {
    throw Failure(Error::IdentityInUse, "This ID is already linked to another account.");
  }
  return {};
}

Json Unlink(Call& call) {
  const std::string& provider = call.params.Name("Provider");
  if (provider != kDeviceProvider && provider != kSocialProvider && provider != kPlatformProvider) {
    RejectField("Provider", "device, social or platform");
  }
  call.db.Run("DELETE FROM links WHERE player = ? AND provider = ?", {call.player, provider});
  // Runs after the link is gone, so it sees what remains: with device and social links, dropping
  // social keeps the account, and dropping device next deletes it.
  call.db.Run("DELETE FROM players WHERE id = ?1 AND NOT EXISTS (SELECT 1 FROM links WHERE player = ?1)",
              {call.player});
  return {};
}

// The update skips links already greeted, so a repeated call changes no row and answers false, as
// does a player without a social link.
Json RegisterFacebookConnect(Call& call) {
  const int changed =
      call.db.Run("UPDATE links SET greeted = 1 WHERE player = ? AND provider = ? AND NOT greeted",
                  {call.player, kSocialProvider});
  return {{"firstTime", changed > 0}};
}

}  // namespace

void AddLogins(FunctionTable& table) {
  table.functions["LoginWithDevice"] = {LoginWithDevice, Access::Anyone};
  table.functions["LoginWithIdentity"] = {LoginWithIdentity, Access::Anyone};
  table.functions["CheckTicket"] = {CheckTicket};
  table.functions["LinkIdentity"] = {LinkIdentity};
  table.functions["Unlink"] = {Unlink, Access::Ticket};
  table.functions["RegisterFacebookConnect"] = {RegisterFacebookConnect};
}

}  // namespace server
