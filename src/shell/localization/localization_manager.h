#pragma once

#include <map>

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace ui {
class Text;
}
class ImageLocalization;
class TMProLocalization;

/// Translates texts and pictures. A key is the text or picture in language 0, which needs no table.
/// The languages are listed in text/languages.json, and each one's texts lie in the files of its folder.
class LocalizationManager final : public engine::Component {
 public:
  struct Language {
    std::string LanguageName;
    /// A file in the fonts folder.
    std::string LanguageFont;
  };
  /// Entry i of `Translations` is for language i + 1.
  struct TextTranslation {
    std::string Key;
    std::vector<std::string> Translations;
  };
  struct TextTranslationsWrapper {
    std::vector<TextTranslation> textTranslations;
  };

  static inline Ref<LocalizationManager> Instance;

  /// Raised after the widgets have been rewritten in another language.
  engine::Event<> OnLanguageChanged;

  /// A missing key or translation is logged, and the key returned.
  std::string GetTextTranslation(const std::string& key) const;
  /// Also gives the text field the language's font.
  std::string GetTextTranslation(const std::string& key, ui::Text& textMesh) const;
  engine::Picture GetImageTranslation(const engine::Picture& key) const;

  /// Throws for an index outside the languages.
  void ChangeSelectedLanguage(int langIndex);
  void UpdateGameLanguage();
  const Language& GetSelectedLanguage() const { return languages.at(selectedLanguage); }
  int SelectedLanguageIndex() const { return selectedLanguage; }
  const std::vector<Language>& Languages() const { return languages; }
  /// -1 when there is none.
  int GetLanguageIndexByName(std::string_view langName) const;

  /// The whole text table, for export and import.
  TextTranslationsWrapper TextTranslationsWrap() const;

 private:
  using Table = std::map<std::string, std::vector<std::string>>;
  enum class Kind { Text, Picture };

  void Awake() override;
  void Start() override;
  void ReadTables();
  void Register(ui::Text& text);
  void Localize(TMProLocalization& widget) const;
  std::string LookUp(const Table& table, const std::string& key, Kind kind) const;

  std::vector<Language> languages;
  Table textTranslationsDic, spriteTranslationsDic;
  std::vector<Ref<TMProLocalization>> TextsToLocalize;
  std::vector<Ref<ImageLocalization>> ImagesToLocalize;
  int selectedLanguage = 0;
  /// The selected language's font, given to every text that follows the language.
  std::string selectedFontAsset;
};

/// Shorthand for LocalizationManager::GetTextTranslation.
std::string Translate(const std::string& key);
