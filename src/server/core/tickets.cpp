/*
 * Issues tickets and resolves them to players; the table holds only digests, so a ticket's text
 * can't be read back from it.
 */
#include "server/core/tickets.h"

#include "server/core/secrets.h"

namespace server {

std::string IssueTicket(Call& call) {
  // A ticket whose expiry equals now is already refused by PlayerOfTicket, so this removes none
  // still in use.
  call.db.Run("DELETE FROM tickets WHERE expires_at <= ?", {call.now});
  std::string ticket = NewSecret();
  call.db.Run("INSERT INTO tickets VALUES (?, ?, ?)",
              {DigestOf(ticket), call.player, call.now + kTicketLifetime});
  return ticket;
}

std::string PlayerOfTicket(Database& db, const std::string& ticket, Time now) {
  const auto row =
      db.QueryOne("SELECT player FROM tickets WHERE digest = ? AND expires_at > ?", {DigestOf(ticket), now});
  if (!row) throw Failure(protocol::Error::InvalidTicket, "The ticket is missing, unknown or expired.");
  return row->Text(0);
}

}  // namespace server
