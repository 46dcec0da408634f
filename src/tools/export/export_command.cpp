/*
 * Gathers the content for an export and hands it to the catalogue builders. Avatars need just the
 * prices of the shop's slots, while cards go from the album file through parsing into plain export
 * structs and then to CardsToJson. A missing file, an unreadable album or an unknown kind comes
 * back as failure text in the result.
 */
#include "tools/export/export_command.h"

#include "backend/cosmetic_catalog.h"
#include "backend/documents/network_data.h"
#include "engine/system/files.h"
#include "meta/collectibles/album.h"

namespace tools {

ExportResult ExportCatalogue(const std::string& kind) {
  if (kind == "avatars") {
    std::vector<int> prices;
    for (const Networking::CosmeticItem& slot : Networking::CosmeticSlots(Networking::CosmeticKind::Avatar))
      prices.push_back(slot.price);
    return {.document = AvatarsToJson::Execute(prices)};
  }
  if (kind == "cards") {
    const std::string path = engine::Files::Asset("data/album.json");
    const auto album = engine::Files::Read(path);
    if (!album) return {.failure = "the game ships no card album (" + path + ")"};
    ExportResult result = ExportCards(*album);
    // ExportCards sees only the text, so the file's path is put before its message here.
    if (!result.document) result.failure = path + ": " + result.failure;
    return result;
  }
  return {.failure = "--export wants cards or avatars, not \"" + kind + "\""};
}

std::vector<ExportTheme> ExportThemesOf(const std::vector<Theme>& album) {
  std::vector<ExportTheme> themes;
  const auto cards = [](const std::vector<Card*>& list) {
    std::vector<ExportCard> exported;
    // Each pointer is followed unchecked, so the album's lists must hold no null cards.
    for (const Card* card : list) exported.push_back({card->Name, RarityName(card->Rarity)});
    return exported;
  };
  for (const Theme& theme : album) {
    // The reference stays valid while the sets are added, since themes next grows on the following
    // turn of the loop.
    ExportTheme& exported = themes.emplace_back(ExportTheme{.ThemeName = theme.ThemeName});
    for (const CardSet& set : theme.Sets) {
      exported.Sets.push_back({.Set_Name = set.Set_Name,
                               .CommonCards = cards(set.CommonCards),
                               .RareCards = cards(set.RareCards),
                               .EpicCards = cards(set.EpicCards)});
    }
  }
  return themes;
}

ExportResult ExportCards(const std::string& albumJson) {
  std::vector<ExportTheme> themes;
  try {
    // Parsing and conversion both run inside the try, so a standard exception from either becomes
    // a failure text.
    themes = ExportThemesOf(ReadAlbum(Networking::NetworkRequestData(albumJson)));
  } catch (const std::exception& failure) {
    return {.failure = std::string("the album cannot be read: ") + failure.what()};
  }
  // Without this check an empty album would export as a catalogue with no entries.
  if (themes.empty()) return {.failure = "the album holds no themes"};
  return CardsToJson().Execute(themes);
}

}  // namespace tools
