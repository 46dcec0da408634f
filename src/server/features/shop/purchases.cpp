// A purchase is stored with what it listed. The store delivers it again until the game has had an answer, so
// a receipt that comes twice means a lost answer, and the second one must make up for exactly that. The
// stored state tells what has happened in between:
//   'answered'     nothing yet
//   'reloaded'     the game has logged in again, and so has seen what the server credited
//   'overwritten'  before that, it saved a collection of power-ups that lacked the purchase's
//   'settled'      the game has acknowledged the purchase, or it has been made up for
#include "server/features/shop/purchases.h"

#include <fmt/core.h>

#include <algorithm>

#include "server/core/secrets.h"
#include "server/features/currencies.h"
#include "server/features/features.h"
#include "server/features/powerups.h"
#include "server/features/shop/booster.h"
#include "server/features/shop/products.h"

namespace server {
namespace {

using protocol::Error;

constexpr std::size_t kMaxReceiptBytes = 4096;
constexpr std::size_t kMaxSignatureBytes = 256;

/// What a purchase gave. The server has credited `powerups` and `boosterTime`; the game credits any other.
struct Grant {
  Json items = Json::array();
  PowerupAmounts powerups;
  Time boosterTime = 0;

  std::string Stored() const {
    return Json{{"items", items}, {"powerups", powerups}, {"boosterTime", boosterTime}}.dump();
  }
  static Grant FromStored(const std::string& text) {
    const Json stored = Json::parse(text);
    return {stored.at("items"), stored.at("powerups").get<PowerupAmounts>(),
            stored.at("boosterTime").get<Time>()};
  }
};

struct Order {
  std::string id;
  std::string product;
};

Order ReadSignedOrder(const Call& call) {
  const std::string& text = call.params.Text("ReceiptJson", kMaxReceiptBytes);
  const std::string& signature = call.params.Text("Signature", kMaxSignatureBytes);
  const Json& key = call.settings.At("/receipts/publicKey");
  // The receipt may be good, so it is not refused: the store delivers it again.
  if (!key.is_string()) throw Failure(Error::Internal, "The server has no key to check receipts with.");
  if (!SignatureMatches(key.get<std::string>(), text, signature)) {
    throw Failure(Error::Refused, "The receipt is not signed by the store.");
  }
  const Json data = call.params.EmbeddedObject("ReceiptJson");
  const Fields receipt(data);
  if (call.settings.At("/receipts/packageName") != receipt.Name("packageName") ||
      receipt.Int("purchaseState") != 0) {
    throw Failure(Error::Refused, "The receipt is not of a completed purchase in this game.");
  }
  return {.id = receipt.Name("orderId"), .product = receipt.Name("productId")};
}

Json ListProductOnly(const std::string& product) { return Json::array({Json{{"ItemId", product}}}); }

void GrantAll(Call& call, const PowerupAmounts& powerups) {
  for (const auto& [id, amount] : powerups) GrantPowerups(call, id, amount);
}

Grant GrantBundle(Call& call, const Bundle& bundle) {
  Grant grant{.items = ListItems(bundle.powerups), .powerups = bundle.powerups};
  if (bundle.coins > 0) grant.items.push_back({{"ItemId", fmt::format("coins_{}", bundle.coins)}});
  if (bundle.flowers > 0) grant.items.push_back({{"ItemId", fmt::format("flowers_{}", bundle.flowers)}});
  // The game adds the currency on the server by itself whenever no power-up is listed.
  if (!bundle.powerups.empty()) {
    GrantAll(call, bundle.powerups);
    Credit(call, kCoins, bundle.coins);
    Credit(call, kFlowers, bundle.flowers);
  }
  return grant;
}

Grant GrantProduct(Call& call, const std::string& product) {
  if (IsCurrencyPack(product)) return {.items = ListProductOnly(product)};
  if (const auto bundle = FindBundle(call.settings, product)) return GrantBundle(call, *bundle);
  if (const auto pack = FindPowerupPack(call.settings, product); pack && !pack->price) {
    return {.items = ListItems(Draw(call, *pack))};
  }
  if (const auto duration = FindBoosterDuration(call.settings, product);
      duration && !IsFreeBooster(product)) {
    return {.items = ExtendBooster(call, product, *duration), .boosterTime = *duration};
  }
  throw Failure(Error::ItemNotFound, "The catalogue has no such product.");
}

/// The items to list for a purchase that was granted `elapsed` ago.
Json AnswerAgain(Call& call, const Order& order, const Grant& grant, const std::string& state, Time elapsed) {
  if (grant.boosterTime > 0) {
    const bool ranUnseen = state == "reloaded" || state == "overwritten";
    return ExtendBooster(call, order.product,
                         ranUnseen ? std::clamp(elapsed, Time{0}, grant.boosterTime) : 0);
  }
  if (grant.powerups.empty()) return grant.items;
  if (state != "overwritten") return ListProductOnly(order.product);
  GrantAll(call, grant.powerups);
  return ListItems(grant.powerups);
}

Json Fulfil(Call& call, const Order& order) {
  const std::string& currency = call.params.Name("CurrencyCode");
  const int cents = call.params.Int("PurchasePrice");
  const auto known =
      call.db.QueryOne("SELECT player, granted, state, time FROM purchases WHERE order_id = ?", {order.id});
  if (!known) {
    const Grant grant = GrantProduct(call, order.product);
    call.db.Run(
        "INSERT INTO purchases (order_id, player, product, currency, cents, time, granted, state) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 'answered')",
        {order.id, call.player, order.product, currency, cents, call.now, grant.Stored()});
    return grant.items;
  }
  if (known->Text(0) != call.player)
    throw Failure(Error::Refused, "The receipt has been used by another account.");
  call.db.Run("UPDATE purchases SET state = 'settled' WHERE order_id = ?", {order.id});
  return AnswerAgain(call, order, Grant::FromStored(known->Text(1)), known->Text(2),
                     call.now - known->Long(3));
}

Json ValidateReceipt(Call& call) {
  const Json fulfilment = {{"FulfilledItems", Fulfil(call, ReadSignedOrder(call))}};
  return {{"Fulfillments", Json::array({fulfilment})}};
}

/// The game's word that it has had the answer about its latest purchase of a product.
Json RealPurchase(Call& call) {
  call.db.Run(
      "UPDATE purchases SET state = 'settled' "
      "WHERE rowid = (SELECT max(rowid) FROM purchases WHERE player = ? AND product = ?)",
      {call.player, call.params.Name("Product")});
  return {};
}

void NoteReloaded(Call& call, Json& /*data*/) {
  call.db.Run("UPDATE purchases SET state = 'reloaded' WHERE player = ? AND state = 'answered'",
              {call.player});
}

std::optional<Offer> FindCoinPack(Call& call, const std::string& itemId) {
  const std::optional<PowerupPack> pack = FindPowerupPack(call.settings, itemId);
  if (!pack || !pack->price) return std::nullopt;
  return Offer{.currency = std::string(kCoins), .price = *pack->price, .grant = [pack](Call& paid) {
                 return ListItems(Draw(paid, *pack));
               }};
}

}  // namespace

void NoteCollectionReplaced(Call& call) {
  call.db.Run("UPDATE purchases SET state = 'overwritten' WHERE player = ? AND state = 'answered'",
              {call.player});
}

void AddPurchases(FunctionTable& table) {
  table.functions["ValidateReceipt"] = {ValidateReceipt};
  table.functions["RealPurchase"] = {RealPurchase};
  table.catalogs["Main"] = FindCoinPack;
  table.accountSections.emplace_back(NoteReloaded);
}

}  // namespace server
