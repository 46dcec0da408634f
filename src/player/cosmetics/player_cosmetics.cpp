/*
 * Brings the three collections together with the player's own photo, and passes changes on to the
 * backend, the listeners and the multiplayer rooms. An import sets the photo's address at once,
 * but the collections only write their local keys and show the result after their `Load`.
 */
#include "player/cosmetics/player_cosmetics.h"

#include "backend/network_manager.h"
#include "multiplayer/room_keys.h"
#include "platform/rooms/realtime_rooms.h"
#include "player/answer_logs.h"

using namespace Networking;

CosmeticCollection& PlayerCosmetics::Of(CosmeticKind kind) {
  if (kind == CosmeticKind::Avatar) return avatars;
  return kind == CosmeticKind::Dauber ? daubers : frames;
}

engine::Picture PlayerCosmetics::OwnPicture(CosmeticKind kind, int index) {
  // Without a loaded photo, the photo slot falls back to the avatar picture of that index.
  const bool showsPhoto = kind == CosmeticKind::Avatar && index == kPhotoSlot && customAvatar;
  return showsPhoto ? customAvatar : Of(kind).PictureOf(index);
}

void PlayerCosmetics::Select(CosmeticKind kind, int index) {
  Of(kind).Select(index);
  if (kind == CosmeticKind::Avatar) {
    // The collection is asked for the index because it may have replaced an invalid one with 0. Of
    // the three kinds only an avatar is sent to the backend here; a dauber or frame needs the
    // collection's `Save`.
    NetworkManager::Instance->SavePlayerSelectedAvatar(avatars.Selected(),
                                                       LogAnswer(this, "Failed to save player avatar."));
  }
  // A dauber is no part of the portrait or of the room properties, so nobody is told.
  if (kind == CosmeticKind::Dauber) return;
  OnPortraitChanged.Raise();
  // The rooms client keeps these until it connects, and from one connection to the next.
  platform::RealtimeRooms::Get().SetPlayerProperties(platform::RoomValues()
                                                         .Set(RoomKeys::kSelectedAvatar, avatars.Selected())
                                                         .Set(RoomKeys::kSelectedFrame, frames.Selected()));
}

void PlayerCosmetics::SetPhotoAddress(const std::string& url) {
  customAvatarURL = url;
  NetworkManager::Instance->SavePlayerCustomAvatar(
      url,
      LogAnswer(this, "Failed to save player custom avatar.", "Successfuly saved player custom avatar."));
  // The rooms get the address without waiting for the backend's answer.
  platform::RealtimeRooms::Get().SetPlayerProperties(
      platform::RoomValues().Set(RoomKeys::kCustomAvatarURL, url));
}

void PlayerCosmetics::Import(const NetworkData& account) {
  customAvatarURL = account.GetString("customAvatarURL").value_or("");
  avatars.Import(account);
  daubers.Import(account);
  frames.Import(account);
}
