/*
 * Reads the three cosmetic shops from one asset file on first use and keeps them for the rest of
 * the run. A slot's index is its position in the file.
 */
#include "backend/cosmetic_catalog.h"

#include <array>
#include <stdexcept>

#include "backend/documents/network_data.h"
#include "engine/system/files.h"

namespace Networking {
namespace {

std::vector<CosmeticItem> ReadShop(const char* key) {
  const std::string path = engine::Files::Asset("data/cosmetics.json");
  std::vector<CosmeticItem> slots;
  for (const NetworkData& slot : NetworkRequestData(engine::Files::Read(path).value_or("")).Children(key)) {
    // A slot with missing fields is still kept, so the indexes after it do not shift. Without a
    // price it counts as free.
    slots.push_back({.ItemID = slot.GetString("itemId").value_or(""),
                     .name = slot.GetString("name").value_or(""),
                     .price = slot.GetInt("price").value_or(0),
                     .useAdToUnlock = slot.GetBoolean("useAdToUnlock").value_or(false)});
  }
  if (slots.empty()) throw std::runtime_error(path + " lists no " + key);
  return slots;
}

}  // namespace

const std::vector<CosmeticItem>& CosmeticSlots(CosmeticKind kind) {
  // The order must match CosmeticKind, whose value is the index: Dauber is 1 and picks "daubers".
  // If a read throws, the static stays unset and the next call reads again.
  static const std::array shops = {ReadShop("avatars"), ReadShop("daubers"), ReadShop("frames")};
  return shops.at(static_cast<std::size_t>(kind));
}

}  // namespace Networking
