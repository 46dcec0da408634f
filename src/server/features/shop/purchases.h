#pragma once

#include "server/core/call.h"

namespace server {

/// Call when the game adds to a currency: that part of the purchases in the call's "Orders" is saved now.
void NoteOrdersSaved(Call& call, std::string_view part);

/// Call when the game adds to its collection of power-ups.
void NotePowerupsAdded(Call& call);

/// Call when the game replaces its collection of power-ups: those of a bundle that it has not heard of yet
/// are gone with that, and are owed again.
void NoteCollectionReplaced(Call& call);

}  // namespace server
