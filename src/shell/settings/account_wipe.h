#pragma once

#include "backend/network.h"
#include "engine/sequence/sequence.h"

/// Revokes the player's inventory and has the server reset their progress; calls back with the answer that
/// ended it. A failed revocation does not stop it, since the reset revokes whatever is left.
engine::Sequence ResetPlayerData(Networking::ResponseCallback callback);

/// Unbinds every login from the account, which erases it. Stops at the first failure, and tells whether all
/// went.
engine::Sequence UnlinkAllLogins(engine::Callback<bool> callback);

/// Forgets the saves that still wait to be sent, so that none brings wiped progress back.
void DropQueuedSaves();
