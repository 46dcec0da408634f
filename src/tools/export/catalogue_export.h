#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tools {

/// One entry of a backend catalogue document.
struct CatalogData {
  std::string ItemId;
  std::string ItemClass;
  std::string DisplayName;
  std::string Description;
  bool CanBecomeCharacter = false;
  bool IsStackable = true;
  bool IsTradable = false;
  bool IsLimitedEdition = false;
  int InitialLimitedEditionCount = 0;
  std::string CustomData;
  /// The price in coins, under the backend's coin code "CN".
  int VirtualCurrencyPrices = 0;
};

/// A catalogue document in the hosted backend's format. Drop tables are never filled.
struct CatalogsData {
  std::string CatalogVersion = "Cards";
  std::vector<CatalogData> Catalog;

  /// The document as JSON text, its keys in their fixed order.
  std::string ToJson() const;
};

/// What the card export reads of the album.
struct ExportCard {
  std::string Name;
  /// "Common", "Rare" or "Epic".
  std::string Rarity;
};
struct ExportSet {
  std::string Set_Name;
  std::vector<ExportCard> CommonCards, RareCards, EpicCards;
};
struct ExportTheme {
  std::string ThemeName;
  std::vector<ExportSet> Sets;
};

/// The result of an export: a document, or why there is none.
struct ExportResult {
  std::optional<CatalogsData> document;
  std::string failure;
};

/// Lists every card of the album as a catalogue entry. A set holds at most five commons, three rares and two
/// epics, whose catalogue indexes run 0-4, 5-7 and 8-9.
class CardsToJson {
 public:
  ExportResult Execute(const std::vector<ExportTheme>& themes);
  /// One entry per card, the i-th with the catalogue index indexes[i]. Fails on an id that is taken.
  std::optional<std::vector<CatalogData>> GetCatalogs(const std::string& theme, const ExportSet& set,
                                                      const std::vector<ExportCard>& cards,
                                                      const std::vector<int>& indexes);
  /// "Golden Tea Pot" gives "golden_tea_pot".
  static std::string GetId(const std::string& name);

 private:
  /// The ids given so far in this run.
  std::vector<std::string> _ids;
  std::string failure;
};

/// Lists every avatar of the avatar shop with its coin price.
class AvatarsToJson {
 public:
  /// The prices of the shop's slots, in the shop's order.
  static CatalogsData Execute(const std::vector<int>& prices);
};

}  // namespace tools
