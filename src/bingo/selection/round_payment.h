#pragma once

struct RoomProperties;
struct RoundChoice;

/// Takes the round's flowers, or with auto-daub perhaps a free round. When the flowers are short it takes
/// nothing, opens the shop and returns false.
bool PayForRound(const RoundChoice& choice, const RoomProperties& room);

/// Counts a paid round in the analytics and the lifetime totals.
void RecordRoundStart(const RoundChoice& choice, const RoomProperties& room);

/// The free auto-daub rounds that the player has left.
int FreeAutoDaubs();
