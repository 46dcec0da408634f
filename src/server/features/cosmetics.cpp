/*
 * Sells, selects and lists the profile items of three kinds, which share one catalogue. The table
 * of kinds drives both ends: AddCosmetics registers a save function for each row, and
 * WriteCosmetics writes a block of account data for each row. FindOffer gives the price of an item
 * and a grant that adds it to the inventory, while Select stores the chosen id in a document of
 * its own. The account data joins the two, inventory and selections.
 */
#include <algorithm>
#include <array>

#include "server/features/currencies.h"
#include "server/features/features.h"
#include "server/features/inventory.h"

namespace server {
namespace {

constexpr const char* kCatalog = "Profiles";
constexpr const char* kSelections = "cosmetics";

/// The names that one kind of cosmetic goes by.
struct Kind {
  const char* itemClass;
  const char* saveCall;
  const char* dataKey;
  const char* selectedKey;
  const char* unlockedKey;
};

constexpr std::array kKinds = {
    Kind{"Avatars", "SavePlayerAvatars", "avatarsData", "selectedAvatar", "unlockedAvatars"},
    Kind{"Daubers", "SavePlayerDaubers", "daubersData", "selectedDauber", "unlockedDaubers"},
    Kind{"Frames", "SavePlayerFrames", "framesData", "selectedFrame", "unlockedFrames"},
};

const Json* FindEntry(const Call& call, const std::string& itemId) {
  for (const Json& entry : call.settings.Catalog(kCatalog)) {
    if (entry.at("ItemId") == itemId) return &entry;
  }
  return nullptr;
}

// An id that the catalogue lacks is of no kind, so callers need no check of their own for a
// missing entry.
bool IsOfKind(const Call& call, const std::string& itemId, const Kind& kind) {
  const Json* entry = FindEntry(call, itemId);
  return entry && entry->at("ItemClass") == kind.itemClass;
}

std::optional<Offer> FindOffer(Call& call, const std::string& itemId) {
  const Json* entry = FindEntry(call, itemId);
  if (!entry) return std::nullopt;
  // Only the coin price counts: an entry without one throws here and yields no offer.
  const int price = entry->at("VirtualCurrencyPrices").at(kCoins).get<int>();
  // The inventory holds an item once, so a second purchase would take the price for nothing.
  if (const auto owned = OwnedItems(call, kCatalog);
      price > 0 && std::ranges::find(owned, itemId) != owned.end()) {
    throw Failure(protocol::Error::Refused, "The player owns the item already.");
  }
  // The lambda holds its own copy of itemId, so the grant can run after FindOffer has returned.
  return Offer{.currency = std::string(kCoins), .price = price, .grant = [itemId](Call& paid) {
                 return Json::array({GrantItem(paid, kCatalog, itemId)});
               }};
}

/// Ownership is not asked for: free and video items are never bought.
Json Select(Call& call, const Kind& kind) {
  const std::string& itemId = call.params.Name("SelectedID");
  if (!IsOfKind(call, itemId, kind))
    throw Failure(protocol::Error::ItemNotFound, "The catalogue has no such item.");
  // The whole document is loaded and one key changed, which keeps the selections of the other
  // kinds.
  Json selections = call.Load(kSelections);
  selections[kind.selectedKey] = itemId;
  call.Save(kSelections, selections);
  return {};
}

void WriteCosmetics(Call& call, Json& data) {
  const Json selections = call.Load(kSelections);
  const std::vector<std::string> owned = OwnedItems(call, kCatalog);
  for (const Kind& kind : kKinds) {
    std::string unlocked;
    for (const std::string& itemId : owned) {
      // Owned frames f1 and f2 give "f1,f2"; a kind with nothing owned gives an empty string.
      if (IsOfKind(call, itemId, kind)) unlocked += (unlocked.empty() ? "" : ",") + itemId;
    }
    data[kind.dataKey] = {{kind.selectedKey, selections.value(kind.selectedKey, "")},
                          {kind.unlockedKey, unlocked}};
  }
}

}  // namespace

void AddCosmetics(FunctionTable& table) {
  for (const Kind& kind : kKinds) {
    table.functions[kind.saveCall] = {[kind](Call& call) { return Select(call, kind); }};
  }
  // A second name for the avatar handler; the loop must have registered that one first, or the
  // lookup fails.
  table.functions["SavePlayerSelectedAvatar"] = table.functions.at("SavePlayerAvatars");
  table.catalogs[kCatalog] = FindOffer;
  table.accountSections.emplace_back(WriteCosmetics);
}

}  // namespace server
