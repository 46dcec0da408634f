#pragma once

#include <string_view>
#include <vector>

#include "backend/cosmetic_catalog.h"
#include "backend/documents/network_data.h"
#include "engine/graphics/picture.h"
#include "engine/scene/ref.h"

/// The avatars, the daubers or the frames: which of them the player has unlocked, and which is selected. An
/// index outside the list stands for the first item.
class CosmeticCollection final : public engine::Object {
 public:
  explicit CosmeticCollection(Networking::CosmeticKind kind);

  int Selected() const { return selected; }
  /// In the order in which they were unlocked.
  const std::vector<int>& Unlocked() const { return unlocked; }
  bool IsUnlocked(int index) const;
  int Count() const;
  int RandomIndex() const;
  /// An item's picture, or that of one of its variants, such as "_special".
  engine::Picture PictureOf(int index, std::string_view variant = {}) const;

  /// Unlocks on this device only: the backend learns of ownership from the purchase.
  void Unlock(int index);
  /// Selects on this device; `Save` tells the backend.
  void Select(int index);
  /// Hands the stored unlocked list and the selection to the kind's uploader, which sends the newest within
  /// seconds.
  void Save();
  /// Writes the selection and the unlocked list of the account's details to the local keys; `Load` then takes
  /// them.
  void Import(const Networking::NetworkData& account);
  /// Reads the selection and the unlocked list from the local keys.
  void Load();

 private:
  int Checked(int index) const { return index >= 0 && index < Count() ? index : 0; }

  Networking::CosmeticKind kind;
  int selected = 0;
  std::vector<int> unlocked;
};
