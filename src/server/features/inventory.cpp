/*
 * Sells catalogue items and keeps the list of what each player owns. A purchase finds the offer
 * through the catalogue functions in the table, checks the price the client expects, charges it
 * and then lets the offer's own `grant` deliver the goods. `GrantItem` and `OwnedItems` give other
 * features access to the same inventory rows.
 */
#include "server/features/inventory.h"

#include "server/features/currencies.h"
#include "server/features/features.h"

namespace server {
namespace {

using protocol::Error;

constexpr std::size_t kMaxRevokedAtOnce = 25;

Json DescribeItem(std::int64_t instance, std::string_view catalog, std::string_view itemId) {
  return {{"ItemId", itemId}, {"ItemInstanceId", std::to_string(instance)}, {"Catalog", catalog}};
}

// The table maps a catalogue's name to a function that looks up one item for this call. An unknown
// catalogue and an unknown item fail with the same error but different messages.
Offer FindOffer(Call& call) {
  const auto catalog = call.table.catalogs.find(call.params.Name("Catalog"));
  if (catalog == call.table.catalogs.end()) throw Failure(Error::ItemNotFound, "There is no such catalogue.");
  std::optional<Offer> offer = catalog->second(call, call.params.Name("ItemId"));
  if (!offer) throw Failure(Error::ItemNotFound, "The catalogue has no such item.");
  return std::move(*offer);
}

Json PurchaseItem(Call& call) {
  const int price = call.params.Int("Price");
  const std::string& currency = call.params.Name("Currency");
  // A free item takes either currency, but no other: its charge of nothing would keep a balance of it.
  if (!IsCurrency(currency)) RejectField("Currency", "CN or FL");
  const Offer offer = FindOffer(call);
  // The client's price is only compared, so a client with outdated prices is refused rather than
  // charged an amount it did not show.
  if (price != offer.price || (currency != offer.currency && !offer.anyCurrency)) {
    throw Failure(Error::WrongPrice, "The item has another price.");
  }
  // Charging comes before granting, so a charge that throws leaves nothing granted.
  Charge(call, currency, price);
  return {{"Items", offer.grant(call)}};
}

Json GetInventoryItems(Call& call) {
  Json items = Json::array();
  for (const Row& row :
       call.db.Query("SELECT id, catalog, item FROM inventory WHERE player = ? ORDER BY id", {call.player})) {
    items.push_back(DescribeItem(row.Long(0), row.Text(1), row.Text(2)));
  }
  return {{"Items", items}};
}

Json RevokeInventoryItems(Call& call) {
  const Json& items = call.params.List("Items");
  if (items.size() > kMaxRevokedAtOnce)
    throw Failure(Error::TooLarge, "There are too many items for one call.");
  for (const Json& item : items) {
    const Fields fields(item);
    call.RequireSelf(fields, "PlayFabId");
    // The player is part of the condition, so an id from someone else's inventory deletes nothing,
    // and neither does an unknown one.
    call.db.Run("DELETE FROM inventory WHERE player = ? AND id = ?",
                {call.player, fields.Name("ItemInstanceId")});
  }
  return {};
}

}  // namespace

Json GrantItem(Call& call, std::string_view catalog, std::string_view itemId) {
  // The update that changes nothing is there for RETURNING, which yields no row after DO NOTHING.
  // Granting an item already owned thus gives back the existing row's id instead of adding a
  // second row.
  const auto row = call.db.QueryOne(
      "INSERT INTO inventory (player, catalog, item) VALUES (?, ?, ?) "
      "ON CONFLICT DO UPDATE SET item = item RETURNING id",
      {call.player, catalog, itemId});
  Json item = DescribeItem(row.value().Long(0), catalog, itemId);
  item["UsesIncrementedBy"] = 1;
  return item;
}

std::vector<std::string> OwnedItems(const Call& call, std::string_view catalog) {
  std::vector<std::string> ids;
  for (const Row& row :
       call.db.Query("SELECT item FROM inventory WHERE player = ? AND catalog = ? ORDER BY id",
                     {call.player, catalog})) {
    ids.push_back(row.Text(0));
  }
  return ids;
}

void AddInventory(FunctionTable& table) {
  table.functions["PurchaseItem"] = {PurchaseItem};
  table.functions["GetInventoryItems"] = {GetInventoryItems};
  table.functions["RevokeInventoryItems"] = {RevokeInventoryItems};
}

}  // namespace server
