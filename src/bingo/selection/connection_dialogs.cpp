/*
 * Builds the two connection messages as one-button popups, picking the join text by the kind of
 * failure and handing the caller's close callback on to the disconnect popup.
 */
#include "bingo/selection/connection_dialogs.h"

#include "multiplayer/pun_manager.h"
#include "shell/dialogs/dialogue_popups.h"

void ShowJoinFailure(RoomJoinFailure failure) {
  // A failure other than Connect gets the room-joining text.
  DialoguePopups::Instance->OpenOKPopup(
      "Error", failure == RoomJoinFailure::Connect
                   ? "Failed to connect to the server, please check your internet connection and try again."
                   : "Failed to join a room, please check your internet connection and try again.");
}

void ShowDisconnected(engine::Callback<> onClosed) {
  DialoguePopups::Instance->OpenOKPopup(
      "Disconnected",
      "You have been disconnected, please check your internet connection and join the room again.",
      std::move(onClosed));
}
