#pragma once

#include <string>
#include <vector>

namespace Networking {

enum class CosmeticKind { Avatar, Dauber, Frame };

/// One slot of a cosmetic shop. The game knows it by its index, the backend by its item id.
struct CosmeticItem {
  std::string ItemID;
  std::string name;
  /// In coins; 0 is free.
  int price = 0;
  bool useAdToUnlock = false;
};

/// The slots of one shop in index order, from data/cosmetics.json.
const std::vector<CosmeticItem>& CosmeticSlots(CosmeticKind kind);

}  // namespace Networking
