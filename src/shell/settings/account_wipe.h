#pragma once

#include "backend/network.h"
#include "engine/sequence/sequence.h"

/// Has the server reset the player's progress and then revokes whatever the inventory still lists; calls back
/// with the reset's answer. Nothing is revoked unless the reset has succeeded.
engine::Sequence ResetPlayerData(Networking::ResponseCallback callback);

/// Unbinds every login from the account, which erases it. Stops at the first failure, and tells whether all
/// went.
engine::Sequence UnlinkAllLogins(engine::Callback<bool> callback);

/// Forgets the saves that still wait to be sent, so that none brings wiped progress back.
void DropQueuedSaves();
