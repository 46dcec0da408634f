#include <fmt/core.h>

#include <array>
#include <utility>

#include "server/features/currencies.h"
#include "server/features/features.h"

// The card album: the catalogue "Cards" sells each theme's packs, and the server draws their cards. The album
// itself ("cardsData") is the game's save: it pays the set, theme and duplicate rewards by itself.
namespace server {
namespace {

using protocol::Error;

constexpr const char* kCatalog = "Cards";
constexpr const char* kAlbum = "cardsData";
constexpr int kCardsInPack = 5;
constexpr int kPercent = 100;
constexpr int kDefaultNewPercentage = 70;
constexpr int kLastIndex = 99;
constexpr std::size_t kMaxEntries = kLastIndex + 1;

enum Rarity { kCommon, kRare, kEpic, kRarities };

/// The chances of each rarity, slot by slot, of one kind of pack.
using Slots = std::array<std::array<int, kRarities>, kCardsInPack>;

constexpr std::array<Slots, 3> kPackSlots = {{
    {{{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 80, 20}}},
    {{{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 80, 20}, {0, 80, 20}}},
    {{{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}}},
}};
constexpr std::array<const char*, 3> kPackKinds = {"common", "rare", "epic"};

struct CatalogCard {
  std::string id;
  int set = 0;
  int slot = 0;
  Rarity rarity = kCommon;
  bool collected = false;
};

Rarity RarityNamed(const Json& name) {
  if (name == "Epic") return kEpic;
  if (name == "Rare") return kRare;
  return kCommon;
}

int Number(const Json& entry, const char* key) {
  return AsInt(entry.contains(key) ? entry[key] : Json(), 0, kLastIndex).value_or(0);
}

std::string DeckKey(int deck) { return fmt::format("deck{}", deck); }
std::string SetKey(int set) { return fmt::format("set{}", set); }

/// The cards of one theme, with what the album holds of them.
std::vector<CatalogCard> ThemeCards(const Call& call, int deck, const Json& album) {
  std::vector<CatalogCard> cards;
  const Json::json_pointer sets("/decks/" + DeckKey(deck) + "/sets");
  const Json& saved = album.contains(sets) ? album[sets] : Json::object();
  for (const Json& entry : call.settings.Catalog(kCatalog)) {
    if (entry.value("ItemClass", "") != "Card" || Number(entry, "Deck") != deck) continue;
    CatalogCard card{.id = entry.value("ItemId", ""),
                     .set = Number(entry, "Set"),
                     .slot = Number(entry, "Slot"),
                     .rarity = RarityNamed(entry.value("Rarity", Json()))};
    const std::string key = SetKey(card.set);
    if (saved.is_object() && saved.contains(key) && saved[key].is_object()) {
      const Json& list = saved[key].value("cardsList", Json::array());
      card.collected = list.is_array() && std::cmp_less(card.slot, list.size()) && list[card.slot] == 1;
    }
    cards.push_back(std::move(card));
  }
  return cards;
}

int PickWeighted(Call& call, const std::array<int, kRarities>& weights) {
  int total = 0;
  for (const int weight : weights) total += weight;
  int roll = static_cast<int>(call.chance.Below(total));
  for (int rarity = 0; rarity < kRarities; ++rarity) {
    if (roll < weights[rarity]) return rarity;
    roll -= weights[rarity];
  }
  return kCommon;
}

/// A card of that rarity, new or owned as asked when there is one such, else any card of that rarity.
CatalogCard* PickCard(Call& call, std::vector<CatalogCard>& cards, int rarity, bool isNew) {
  std::vector<CatalogCard*> pool, candidates;
  for (CatalogCard& card : cards) {
    if (card.rarity != rarity) continue;
    pool.push_back(&card);
    if (card.collected != isNew) candidates.push_back(&card);
  }
  const std::vector<CatalogCard*>& from = candidates.empty() ? pool : candidates;
  return from.empty() ? nullptr : from[call.chance.Below(from.size())];
}

void MarkCollected(Json& album, int deck, const CatalogCard& card) {
  Json& set = album["decks"][DeckKey(deck)]["sets"][SetKey(card.set)];
  if (!set.is_object()) set = Json::object();
  Json& list = set["cardsList"];
  if (!list.is_array()) list = Json::array();
  while (std::cmp_less_equal(list.size(), card.slot)) list.push_back(0);
  list[card.slot] = 1;
  if (!set.contains("rewardClaimed")) set["rewardClaimed"] = false;
}

/// Draws a pack of five slot by slot, as new or owned cards by "newPercentage", and records them in the
/// album, so that they are the player's even if the game's own save never comes.
Json DrawPack(Call& call, int deck, int kind) {
  Json album = call.Load(kAlbum);
  std::vector<CatalogCard> cards = ThemeCards(call, deck, album);
  const Json& percentage = call.settings.At("/collectiblesSettings/newPercentage");
  const int newPercentage = percentage.is_number()
                                ? AsInt(percentage, -kPercent, kPercent * 2).value_or(kDefaultNewPercentage)
                                : kDefaultNewPercentage;
  Json items = Json::array();
  for (const auto& weights : kPackSlots.at(kind)) {
    const bool isNew = static_cast<int>(call.chance.Below(kPercent)) <= newPercentage;
    CatalogCard* card = PickCard(call, cards, PickWeighted(call, weights), isNew);
    if (!card) throw Failure(Error::Internal, "The theme has no card of a rarity that its packs hold.");
    card->collected = true;
    MarkCollected(album, deck, *card);
    // A card drawn twice is one entry of two uses, where it was first drawn.
    auto known = std::ranges::find_if(items, [&](const Json& item) { return item["ItemId"] == card->id; });
    if (known != items.end()) {
      (*known)["UsesIncrementedBy"] = (*known)["UsesIncrementedBy"].get<int>() + 1;
    } else {
      items.push_back({{"ItemId", card->id}, {"Catalog", kCatalog}, {"UsesIncrementedBy", 1}});
    }
  }
  if (!album.contains("duplicatePoints")) album["duplicatePoints"] = 0;
  call.Save(kAlbum, album);
  return items;
}

/// "<theme>_<store>_bundle" at the price that the settings give its kind; "..._free" for nothing, in either
/// currency, for a pack that the player owns or the daily free one.
std::optional<Offer> FindOffer(Call& call, const std::string& itemId) {
  for (const Json& entry : call.settings.Catalog(kCatalog)) {
    if (entry.value("ItemClass", "") != "Theme") continue;
    const std::string theme = entry.value("ItemId", "");
    const int deck = Number(entry, "Deck");
    for (int kind = 0; kind < std::ssize(kPackKinds); ++kind) {
      const std::string pricing = fmt::format("/collectiblesSettings/{}PackPrice", kPackKinds.at(kind));
      const Json& store = call.settings.At(pricing + "/store");
      if (!store.is_string()) continue;
      const std::string bundle = fmt::format("{}_{}_bundle", theme, store.get<std::string>());
      const auto grant = [deck, kind](Call& paid) { return DrawPack(paid, deck, kind); };
      if (itemId == bundle + "_free")
        return Offer{.currency = std::string(kCoins), .anyCurrency = true, .grant = grant};
      if (itemId != bundle) continue;
      const bool coins = call.settings.At(pricing + "/currencyType") == "Coins";
      return Offer{.currency = std::string(coins ? kCoins : kFlowers),
                   .price = call.settings.Count(pricing + "/price", 0),
                   .grant = grant};
    }
  }
  return std::nullopt;
}

Json ReadSet(const Json& entry) {
  const Fields set(entry);
  Json list = Json::array();
  const Json& cards = set.List("cardsList");
  if (cards.size() > kMaxEntries) RejectField("cardsList", fmt::format("at most {} long", kMaxEntries));
  for (const Json& card : cards) list.push_back(AsInt(card, 0, kMaxInt).value_or(0));
  return {{"cardsList", list}, {"rewardClaimed", set.Flag("rewardClaimed")}};
}

/// The game sends its decks and sets as lists, and reads them back as objects named by their index.
Json SaveCardsProgress(Call& call) {
  const Json save = call.params.EmbeddedObject("Data");
  const Fields fields(save);
  Json album = {{"duplicatePoints", fields.Int("duplicatePoints")},
                {"packs", Json::object()},
                {"decks", Json::object()}};
  const Fields packs(fields.Object("packs"));
  for (const char* kind : kPackKinds) album["packs"][kind] = packs.Has(kind) ? packs.Int(kind) : 0;
  const Json& decks = fields.List("updatedDecks");
  if (decks.size() > kMaxEntries) RejectField("updatedDecks", fmt::format("at most {} long", kMaxEntries));
  for (const Json& entry : decks) {
    const Fields deck(entry);
    Json sets = Json::object();
    const Json& updated = deck.List("updatedSets");
    if (updated.size() > kMaxEntries) RejectField("updatedSets", fmt::format("at most {} long", kMaxEntries));
    for (const Json& set : updated) sets[SetKey(Fields(set).Int("setIndex", 0, kLastIndex))] = ReadSet(set);
    album["decks"][DeckKey(deck.Int("deckIndex", 0, kLastIndex))] = {
        {"rewardClaimed", deck.Flag("rewardClaimed")}, {"sets", sets}};
  }
  call.Save(kAlbum, album);
  return {};
}

void WriteAlbum(Call& call, Json& data) {
  if (Json album = call.Load(kAlbum); !album.empty()) data[kAlbum] = std::move(album);
}

}  // namespace

void AddCards(FunctionTable& table) {
  table.functions["SaveCardsProgress"] = {SaveCardsProgress};
  table.catalogs[kCatalog] = FindOffer;
  table.accountSections.emplace_back(WriteAlbum);
}

}  // namespace server
