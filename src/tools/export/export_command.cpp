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
    const std::vector<ExportTheme> themes = ReadAlbumForExport(*album);
    if (themes.empty()) return {.failure = path + " holds no themes"};
    return CardsToJson().Execute(themes);
  }
  return {.failure = "--export wants cards or avatars, not \"" + kind + "\""};
}

}  // namespace tools
