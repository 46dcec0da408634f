/*
 * Turns lists of cards or shop prices into catalogue entries and prints a finished catalogue as
 * JSON text. For cards, Execute walks themes, sets and rarity groups in order, gives each group
 * its run of indexes and lets GetCatalogs build the entries. The ids taken so far are shared
 * across the whole run, so an id is unique in the album and not just in its set. The first failure
 * ends the run without a document. The avatar export keeps no state.
 */
#include "tools/export/catalogue_export.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

namespace tools {
namespace {

// These limits also fix where each group's indexes start: commons at 0, rares at 5, epics at 5 + 3
// = 8. Raising one shifts the indexes of the groups after it.
constexpr int kMostCommons = 5, kMostRares = 3, kMostEpics = 2;
constexpr int kJsonIndent = 2;

std::string Lower(std::string text) {
  // The unsigned char matters: std::tolower is undefined for the negative values that a plain char
  // can hold.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

// IndexesFrom(5, 3) gives 5, 6, 7, and a count of 0 gives an empty list. The count must not be
// negative, as it becomes the vector's size.
std::vector<int> IndexesFrom(int first, int count) {
  std::vector<int> indexes(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) indexes[static_cast<size_t>(i)] = first + i;
  return indexes;
}

}  // namespace

std::string CatalogsData::ToJson() const {
  // An ordered_json keeps keys as inserted, where the plain json type would sort them by name.
  nlohmann::ordered_json entries = nlohmann::ordered_json::array();
  for (const CatalogData& entry : Catalog) {
    entries.push_back({{"ItemId", entry.ItemId},
                       {"ItemClass", entry.ItemClass},
                       {"DisplayName", entry.DisplayName},
                       {"Description", entry.Description},
                       {"CanBecomeCharacter", entry.CanBecomeCharacter},
                       {"IsStackable", entry.IsStackable},
                       {"IsTradable", entry.IsTradable},
                       {"IsLimitedEdition", entry.IsLimitedEdition},
                       {"InitialLimitedEditionCount", entry.InitialLimitedEditionCount},
                       {"CustomData", entry.CustomData},
                       {"VirtualCurrencyPrices", {{"CN", entry.VirtualCurrencyPrices}}}});
  }
  const nlohmann::ordered_json document = {{"CatalogVersion", CatalogVersion},
                                           {"Catalog", std::move(entries)},
                                           {"DropTables", nlohmann::ordered_json::array()}};
  // By default dump throws on text that is not valid UTF-8.
  return document.dump(kJsonIndent) + "\n";
}

std::string CardsToJson::GetId(const std::string& name) {
  // Only spaces are replaced, one for one, so punctuation stays in the id.
  std::string id = Lower(name);
  std::ranges::replace(id, ' ', '_');
  return id;
}

std::optional<std::vector<CatalogData>> CardsToJson::GetCatalogs(const std::string& theme,
                                                                 const ExportSet& set,
                                                                 const std::vector<ExportCard>& cards,
                                                                 const std::vector<int>& indexes) {
  std::vector<CatalogData> entries;
  // Stops at the shorter list, so a card without an index gets no entry. Execute passes lists of
  // equal length.
  for (size_t i = 0; i < cards.size() && i < indexes.size(); ++i) {
    std::string id = GetId(cards[i].Name);
    // The first card of a name keeps the plain id and a later one gets its set's name added: a
    // second "Teapot", in the set "Garden", becomes "teapot_garden". Reordering the album can
    // therefore change which card has which id.
    if (std::ranges::find(_ids, id) != _ids.end()) {
      id += "_" + Lower(set.Set_Name);
      // A third card of one name in one set would repeat the suffixed id, which the backend cannot tell
      // apart.
      if (std::ranges::find(_ids, id) != _ids.end()) {
        failure = fmt::format("the id {} is given twice: card \"{}\" of the set \"{}\"", id, cards[i].Name,
                              set.Set_Name);
        return std::nullopt;
      }
    }
    _ids.push_back(id);
    // CustomData is JSON text inside a string, such as {"index":7}; the doubled braces are fmt's
    // escape for single ones. Fields not named here keep their defaults, so a card is stackable
    // and costs 0.
    entries.push_back({.ItemId = id,
                       .ItemClass = cards[i].Rarity,
                       .DisplayName = set.Set_Name,
                       .Description = theme,
                       .CustomData = fmt::format("{{\"index\":{}}}", indexes[i])});
  }
  return entries;
}

ExportResult CardsToJson::Execute(const std::vector<ExportTheme>& themes) {
  _ids.clear();
  failure.clear();
  CatalogsData document;
  for (const ExportTheme& theme : themes) {
    for (const ExportSet& set : theme.Sets) {
      // Checked before indexes are given out, because a sixth common would take index 5, which
      // belongs to the first rare.
      if (std::ssize(set.CommonCards) > kMostCommons || std::ssize(set.RareCards) > kMostRares ||
          std::ssize(set.EpicCards) > kMostEpics) {
        return {.failure =
                    fmt::format("the set \"{}\" of \"{}\" has {} common, {} rare and {} epic cards, but "
                                "a set holds at most {}, {} and {}",
                                set.Set_Name, theme.ThemeName, set.CommonCards.size(), set.RareCards.size(),
                                set.EpicCards.size(), kMostCommons, kMostRares, kMostEpics)};
      }
      // Each group starts at a fixed index however full the one before it is: with two commons,
      // the rares still start at 5 and 2 to 4 stay unused.
      const std::pair<const std::vector<ExportCard>*, int> groups[] = {
          {&set.CommonCards, 0}, {&set.RareCards, kMostCommons}, {&set.EpicCards, kMostCommons + kMostRares}};
      for (const auto& [cards, first] : groups) {
        const auto entries =
            GetCatalogs(theme.ThemeName, set, *cards, IndexesFrom(first, static_cast<int>(cards->size())));
        if (!entries) return {.failure = failure};
        document.Catalog.insert(document.Catalog.end(), entries->begin(), entries->end());
      }
    }
  }
  return {.document = std::move(document)};
}

CatalogsData AvatarsToJson::Execute(const std::vector<int>& prices) {
  CatalogsData document;
  for (size_t slot = 0; slot < prices.size(); ++slot) {
    // Ids and names count from 1, so the price at position 0 belongs to "avatar_1".
    const size_t number = slot + 1;
    document.Catalog.push_back({.ItemId = fmt::format("avatar_{}", number),
                                .ItemClass = "Avatars",
                                .DisplayName = fmt::format("Avatar {}", number),
                                .IsStackable = false,
                                .IsLimitedEdition = true,
                                .InitialLimitedEditionCount = 1,
                                .VirtualCurrencyPrices = prices[slot]});
  }
  return document;
}

}  // namespace tools
