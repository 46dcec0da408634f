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
  /// Selects, and hands the selection to the kind's uploader.
  void Select(int index);
  /// Replaces the selection and the unlocked list with those of the account's details.
  void Import(const Networking::NetworkData& account);

 private:
  int Checked(int index) const { return index >= 0 && index < Count() ? index : 0; }
  void Load();
  void Save();

  Networking::CosmeticKind kind;
  int selected = 0;
  std::vector<int> unlocked;
};
