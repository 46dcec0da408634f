#pragma once

#include "tools/export/catalogue_export.h"

class Theme;

namespace tools {

/// Builds the catalogue of "cards" (the album's cards) or "avatars" (the avatar shop) from the shipped
/// content.
ExportResult ExportCatalogue(const std::string& kind);
/// The card catalogue of an album's data file.
ExportResult ExportCards(const std::string& albumJson);
/// What the export reads of the album's themes.
std::vector<ExportTheme> ExportThemesOf(const std::vector<Theme>& album);

}  // namespace tools
