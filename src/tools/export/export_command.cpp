#include "tools/export/export_command.h"

#include "backend/cosmetic_catalog.h"
#include "engine/system/files.h"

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
    if (!result.document) result.failure = path + ": " + result.failure;
    return result;
  }
  return {.failure = "--export wants cards or avatars, not \"" + kind + "\""};
}

ExportResult ExportCards(const std::string& albumJson) {
  const std::vector<ExportTheme> themes = ReadAlbumForExport(albumJson);
  if (themes.empty()) return {.failure = "the album holds no themes"};
  return CardsToJson().Execute(themes);
}

}  // namespace tools
