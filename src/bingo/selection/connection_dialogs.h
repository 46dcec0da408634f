#pragma once

#include "engine/scene/callback.h"

enum class RoomJoinFailure;

/// Tells the player why an online room could not be joined.
void ShowJoinFailure(RoomJoinFailure failure);
void ShowDisconnected(engine::Callback<> onClosed);
