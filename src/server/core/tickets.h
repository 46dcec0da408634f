#pragma once

#include <string>

#include "server/core/call.h"

namespace server {

inline constexpr Time kTicketLifetime = kDay;

/// Makes a new ticket for the call's player.
std::string IssueTicket(Call& call);

/// The id of the ticket's player, empty if the account has been erased. Refuses an unknown or expired ticket.
std::string PlayerOfTicket(Database& db, const std::string& ticket, Time now);

}  // namespace server
