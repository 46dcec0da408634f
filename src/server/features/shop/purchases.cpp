// The store delivers a purchase again until the game is done with it, so a receipt that comes twice means a
// lost answer or a lost save, and the second answer must make up for exactly that. What the game credits by
// itself is listed until its save has come. For what the server credits, the stored state tells what happened
// in between:
//   'answered'     nothing yet
//   'reloaded'     the game has logged in again, and so has seen what the server credited
//   'overwritten'  before that, it saved a collection of power-ups that lacked the purchase's
//   'settled'      the game has acknowledged the purchase, or it has been made up for
#include "server/features/shop/purchases.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "server/core/secrets.h"
#include "server/features/currencies.h"
#include "server/features/events.h"
#include "server/features/features.h"
#include "server/features/powerups.h"
#include "server/features/shop/booster.h"
#include "server/features/shop/offers.h"
#include "server/features/shop/products.h"

namespace server {
namespace {

using protocol::Error;

constexpr std::size_t kMaxReceiptBytes = 4096;
constexpr std::size_t kMaxSignatureBytes = 256;
constexpr std::string_view kCollectionPart = "powerups";

/// What a purchase gave. The server has credited `powerups` and `boosterTime`.
struct Grant {
  /// The items that the game credits by itself and has not saved yet, under their currency or
  /// `kCollectionPart`.
  std::map<std::string, Json> unsaved;
  PowerupAmounts powerups;
  Time boosterTime = 0;

  bool IsCreditedByGame() const { return powerups.empty() && boosterTime == 0; }
  std::string Stored() const {
    return Json{{"unsaved", unsaved}, {"powerups", powerups}, {"boosterTime", boosterTime}}.dump();
  }
  static Grant FromStored(const std::string& text) {
    const Json stored = protocol::ReadJson(text);
    return {stored.at("unsaved").get<decltype(unsaved)>(), stored.at("powerups").get<PowerupAmounts>(),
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

Json ListOnly(const std::string& itemId) { return Json::array({Json{{"ItemId", itemId}}}); }

void GrantAll(Call& call, const PowerupAmounts& powerups) {
  for (const auto& [id, amount] : powerups) GrantPowerups(call, id, amount);
}

/// `items` and all that `grant` has unsaved.
Json ListUnsaved(const Grant& grant, Json items = Json::array()) {
  for (const auto& [part, listed] : grant.unsaved) items.insert(items.end(), listed.begin(), listed.end());
  return items;
}

struct Fulfilment {
  Grant grant;
  Json items;
};

Fulfilment LeaveToGame(std::string_view part, const Json& items) {
  Grant grant;
  if (!items.empty()) grant.unsaved.emplace(part, items);
  return {grant, items};
}

Fulfilment GrantBundle(Call& call, const Bundle& bundle) {
  Grant currency;
  if (bundle.coins > 0) currency.unsaved.emplace(kCoins, ListOnly(fmt::format("coins_{}", bundle.coins)));
  if (bundle.flowers > 0)
    currency.unsaved.emplace(kFlowers, ListOnly(fmt::format("flowers_{}", bundle.flowers)));
  const Json items = ListUnsaved(currency, ListItems(bundle.powerups));
  // The game adds the currency on the server by itself whenever no power-up is listed.
  if (bundle.powerups.empty()) return {currency, items};
  GrantAll(call, bundle.powerups);
  Credit(call, kCoins, bundle.coins);
  Credit(call, kFlowers, bundle.flowers);
  return {{.powerups = bundle.powerups}, items};
}

/// Lists an offer's event tools once the paw hunt's progress holds them.
void GrantEventTools(Call& call, const Order& order, const OfferContent& offer, Json& items) {
  if (offer.eventTools <= 0) return;
  if (!GrantClickerTools(call, order.id, offer.eventTools)) return;
  items.push_back({{"ItemId", fmt::format("eventTool_{}", offer.eventTools)}});
}

/// The game adds an offer's power-ups with its own save, which names the order; the server credits the
/// currency only when power-ups are listed, since otherwise the game adds it by itself. The event tools are
/// the server's to add, in this call, so that they come with the purchase once, whatever becomes of the game.
Fulfilment GrantOffer(Call& call, const Order& order, const OfferContent& offer) {
  if (offer.powerups.empty()) {
    Grant currency;
    if (offer.coins > 0) currency.unsaved.emplace(kCoins, ListOnly(fmt::format("coins_{}", offer.coins)));
    if (offer.flowers > 0)
      currency.unsaved.emplace(kFlowers, ListOnly(fmt::format("flowers_{}", offer.flowers)));
    Json items = ListUnsaved(currency);
    GrantEventTools(call, order, offer, items);
    return {currency, items};
  }
  Json items = Json::array();
  if (offer.coins > 0) items.push_back({{"ItemId", fmt::format("coins_{}", offer.coins)}});
  if (offer.flowers > 0) items.push_back({{"ItemId", fmt::format("flowers_{}", offer.flowers)}});
  Json powerups = Json::array();
  for (const auto& [id, amount] : offer.powerups)
    powerups.push_back({{"ItemId", fmt::format("{}_{}", id, amount)}});
  items.insert(items.end(), powerups.begin(), powerups.end());
  GrantEventTools(call, order, offer, items);
  Credit(call, kCoins, offer.coins);
  Credit(call, kFlowers, offer.flowers);
  Grant grant;
  grant.unsaved.emplace(kCollectionPart, powerups);
  return {grant, items};
}

Fulfilment GrantProduct(Call& call, const Order& order) {
  const std::string& product = order.product;
  if (const auto currency = CurrencyOfPack(product)) return LeaveToGame(*currency, ListOnly(product));
  if (const auto bundle = FindBundle(call.settings, product)) return GrantBundle(call, *bundle);
  if (const auto offer = FindOfferContent(call.settings, product)) return GrantOffer(call, order, *offer);
  if (const auto pack = FindPowerupPack(call.settings, product); pack && !pack->price) {
    return LeaveToGame(kCollectionPart, ListItems(Draw(call, *pack)));
  }
  if (const auto duration = FindBoosterDuration(call.settings, product);
      duration && !IsFreeBooster(product)) {
    return {{.boosterTime = *duration}, ExtendBooster(call, product, *duration)};
  }
  // It has been paid for, so it is not refused: the settings may come to list it again.
  throw Failure(Error::Internal, "The catalogue has no such product.");
}

/// The items to list for a purchase that was granted `elapsed` ago.
Json AnswerAgain(Call& call, const Order& order, const Grant& grant, const std::string& state, Time elapsed) {
  if (grant.IsCreditedByGame()) return ListUnsaved(grant);
  if (grant.boosterTime > 0) {
    const bool ranUnseen = state == "reloaded" || state == "overwritten";
    return ExtendBooster(call, order.product,
                         ranUnseen ? std::clamp(elapsed, Time{0}, grant.boosterTime) : 0);
  }
  if (state != "overwritten") return ListOnly(order.product);
  GrantAll(call, grant.powerups);
  return ListItems(grant.powerups);
}

Fulfilment Fulfil(Call& call, const Order& order) {
  const std::string& currency = call.params.Name("CurrencyCode");
  const int cents = call.params.Int("PurchasePrice");
  const auto known =
      call.db.QueryOne("SELECT player, granted, state, time FROM purchases WHERE order_id = ?", {order.id});
  if (!known) {
    Fulfilment first = GrantProduct(call, order);
    call.db.Run(
        "INSERT INTO purchases (order_id, player, product, currency, cents, time, granted, state) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, 'answered')",
        {order.id, call.player, order.product, currency, cents, call.now, first.grant.Stored()});
    return first;
  }
  if (known->Text(0) != call.player)
    throw Failure(Error::Refused, "The receipt has been used by another account.");
  call.db.Run("UPDATE purchases SET state = 'settled' WHERE order_id = ?", {order.id});
  const Grant grant = Grant::FromStored(known->Text(1));
  return {grant, AnswerAgain(call, order, grant, known->Text(2), call.now - known->Long(3))};
}

Json ValidateReceipt(Call& call) {
  const auto [grant, items] = Fulfil(call, ReadSignedOrder(call));
  Json answer = {{"Fulfillments", Json::array({Json{{"FulfilledItems", items}}})}};
  if (grant.IsCreditedByGame()) answer["Saved"] = grant.unsaved.empty();
  return answer;
}

/// Empty for an order that is not the player's.
Grant GrantOf(const Call& call, const std::string& orderId) {
  const auto row = call.db.QueryOne("SELECT granted FROM purchases WHERE order_id = ? AND player = ?",
                                    {orderId, call.player});
  return row ? Grant::FromStored(row->Text(0)) : Grant();
}

Json IsPurchaseSaved(Call& call) {
  return {{"Saved", GrantOf(call, call.params.Name("Order")).unsaved.empty()}};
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

void NoteOrdersSaved(Call& call, std::string_view part) {
  if (!call.params.Has("Orders")) return;
  for (const Json& order : call.params.List("Orders")) {
    if (!order.is_string()) RejectField("Orders", "a list of order ids");
    const auto& orderId = order.get_ref<const std::string&>();
    Grant grant = GrantOf(call, orderId);
    if (grant.unsaved.erase(std::string(part)) == 0) continue;
    call.db.Run("UPDATE purchases SET granted = ? WHERE order_id = ?", {grant.Stored(), orderId});
  }
}

void NotePowerupsAdded(Call& call) { NoteOrdersSaved(call, kCollectionPart); }

void NoteCollectionReplaced(Call& call) {
  NoteOrdersSaved(call, kCollectionPart);
  call.db.Run("UPDATE purchases SET state = 'overwritten' WHERE player = ? AND state = 'answered'",
              {call.player});
}

void AddPurchases(FunctionTable& table) {
  table.functions["ValidateReceipt"] = {ValidateReceipt};
  table.functions["RealPurchase"] = {RealPurchase};
  table.functions["IsPurchaseSaved"] = {IsPurchaseSaved};
  table.catalogs["Main"] = FindCoinPack;
  table.accountSections.emplace_back(NoteReloaded);
}

}  // namespace server
