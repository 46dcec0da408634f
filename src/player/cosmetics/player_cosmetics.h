#pragma once

#include <string>

#include "engine/scene/event.h"
#include "player/cosmetics/cosmetic_collection.h"

/// How the player looks: an avatar or a photo, a frame around it, and a dauber.
class PlayerCosmetics final : public engine::Object {
 public:
  /// The avatar slot that shows the player's photo, when there is one.
  static constexpr int kPhotoSlot = 0;

  /// The avatar or the frame was selected anew.
  engine::Event<> OnPortraitChanged;

  CosmeticCollection avatars{Networking::CosmeticKind::Avatar};
  CosmeticCollection daubers{Networking::CosmeticKind::Dauber};
  CosmeticCollection frames{Networking::CosmeticKind::Frame};
  std::string customAvatarURL = "-";
  engine::Picture customAvatar;

  CosmeticCollection& Of(Networking::CosmeticKind kind);
  /// What a slot shows to the player, which for the photo slot may be the photo.
  engine::Picture OwnPicture(Networking::CosmeticKind kind, int index);

  /// Selects, and tells the portraits and the online room; an avatar is also saved as the selected one at
  /// once. The player manager hands the kind to its uploader.
  void Select(Networking::CosmeticKind kind, int index);
  void SetPhotoAddress(const std::string& url);
  /// Takes the photo's address, and writes the rest of the account's cosmetics to the local keys, which the
  /// collections then load.
  void Import(const Networking::NetworkData& account);
};
