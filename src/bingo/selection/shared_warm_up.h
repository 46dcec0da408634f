#pragma once

/// The warm-up of an online room, as its properties hold it. Everybody reads it; only the master writes.
namespace SharedWarmUp {

/// False outside a room.
bool IsMaster();
int SecondsLeft();
/// Ready players, real and simulated.
int JoinedPlayers();
int SimulatedPlayersToCome();

void PublishTick(int secondsLeft, int simulatedArrivals);
void SetReady(int playerNumber, bool ready);
/// Closes the room, sends the round to every ready player, and sends the others looking for another room.
void SendRound();

}  // namespace SharedWarmUp
