/*
 * Loads the translation tables on Awake and keeps the registered texts and pictures in the
 * selected language. Start gathers the widgets that already exist and then listens for labels that
 * wake later. A language change sets the index and font, rewrites the widgets and only then raises
 * the event. The lookups share one routine, which falls back to the key, so a gap in the tables
 * shows the original text or picture.
 */
#include "shell/localization/localization_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/loading/registration.h"
#include "engine/loading/scenes.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "protocol/json.h"
#include "shell/localization/localized_widgets.h"

namespace {

using engine::Files;

const engine::Registration<LocalizationManager> kRegistration("LocalizationManager");

// A file that cannot be read reaches the parser as an empty text.
nlohmann::json ReadJson(const std::string& name) {
  return protocol::ReadPlainJson(Files::Read(Files::Asset("text/" + name)).value_or(""));
}

}  // namespace

std::string Translate(const std::string& key) {
  return LocalizationManager::Instance->GetTextTranslation(key);
}

void LocalizationManager::Awake() {
  Instance = this;
  ReadTables();
  const int stored = engine::Prefs::GetInt("SELECTED_LANGUAGE");
  // A stored index can outlive a shorter language list, so one outside the range falls back to
  // language 0.
  selectedLanguage = stored >= 0 && stored < std::ssize(languages) ? stored : 0;
  if (!languages.empty()) selectedFontAsset = languages[selectedLanguage].LanguageFont;
}

void LocalizationManager::Start() {
  for (const Ref<ui::Text>& text : engine::Scenes::FindAll<ui::Text>()) Register(*text);
  ui::Text::OnLabelAwake.Subscribe(this, &LocalizationManager::Register);
  ImagesToLocalize = engine::Scenes::FindAll<ImageLocalization>();
  UpdateGameLanguage();
}

void LocalizationManager::ReadTables() {
  for (const nlohmann::json& language : ReadJson("languages.json")) {
    // The count before the push is this language's own index. Language 0 stops at the continue
    // below, because its texts are the keys themselves.
    const size_t entries = languages.size();
    languages.push_back({language.at("name"), language.at("font")});
    if (entries == 0) continue;
    const auto add = [entries](Table& table, const nlohmann::json& translations) {
      // Growing the list to this language's index puts the translation in its last slot. A key
      // first met in language 3 gets three entries, all with that text, so earlier gaps are filled
      // from the later language. A key repeated within one language keeps its first translation,
      // as the list already has its full length.
      for (const auto& [key, translation] : translations.items()) table[key].resize(entries, translation);
    };
    const std::string folder = language.at("folder");
    for (const std::string& file : Files::List(Files::Asset("text/" + folder))) {
      add(textTranslationsDic, ReadJson(folder + "/" + file));
    }
    add(spriteTranslationsDic, language.at("pictures"));
  }
}

void LocalizationManager::Register(ui::Text& text) {
  if (text.Label().empty()) return;
  Node& node = text.GetNode();
  // A widget placed by hand is reused, which keeps its prefix and postfix.
  TMProLocalization& widget =
      node.Get<TMProLocalization>() ? *node.Get<TMProLocalization>() : node.AddComponent<TMProLocalization>();
  // A text can be registered more than once; it is listed once but localized again.
  if (std::ranges::find(TextsToLocalize, Ref<TMProLocalization>(widget)) == TextsToLocalize.end())
    TextsToLocalize.emplace_back(widget);
  Localize(widget);
}

std::string LocalizationManager::LookUp(const Table& table, const std::string& key, Kind kind) const {
  if (selectedLanguage == 0 || key.empty()) return key;
  const auto entry = table.find(key);
  if (entry == table.end()) {
    // Language n reads entry n - 1 and so needs at least n entries. With language 3 selected, a
    // key with two entries is logged and returned as it is.
    engine::Log::Error(fmt::format("{} \"{}\" was not found in the translation dictionary.",
                                   kind == Kind::Text ? "The key:" : "The image key:", key));
  } else if (std::ssize(entry->second) < selectedLanguage) {
    engine::Log::Error(fmt::format(
        "{} \"{}\" is not found in the selected langauge ({})",
        kind == Kind::Text ? "The translation of the key:" : "The translation of the image key:", key,
        selectedLanguage));
  } else {
    return entry->second[selectedLanguage - 1];
  }
  return key;
}

std::string LocalizationManager::GetTextTranslation(const std::string& key) const {
  return LookUp(textTranslationsDic, key, Kind::Text);
}

std::string LocalizationManager::GetTextTranslation(const std::string& key, ui::Text& textMesh) const {
  // In language 0 the field's font is left as it is.
  if (selectedLanguage != 0) textMesh.SetFont(selectedFontAsset);
  return GetTextTranslation(key);
}

engine::Picture LocalizationManager::GetImageTranslation(const engine::Picture& key) const {
  const std::string name = LookUp(spriteTranslationsDic, key.Name(), Kind::Picture);
  // An unchanged name returns the picture that was passed in, with no new lookup by name.
  return name == key.Name() ? key : engine::Picture::Named(name);
}

void LocalizationManager::ChangeSelectedLanguage(int langIndex) {
  // Checked before anything changes, so a throw leaves the old language in force.
  if (langIndex < 0 || langIndex >= std::ssize(languages))
    throw std::out_of_range("There is no such language");
  selectedLanguage = langIndex;
  selectedFontAsset = languages[langIndex].LanguageFont;
  UpdateGameLanguage();
  OnLanguageChanged.Raise();
}

void LocalizationManager::Localize(TMProLocalization& widget) const {
  // Code has taken this text over, so its content and font are left alone.
  if (widget.GetKey().empty()) return;
  // Must come before the font is changed: ResetFontMaterial needs the recorded font, and recording
  // it later would keep a language's font instead.
  widget.GetDefault();
  if (selectedLanguage == 0)
    widget.ResetFontMaterial();
  else
    widget.SetFontMaterial(selectedFontAsset);
  widget.ChangeText(GetTextTranslation(widget.GetKey()));
}

void LocalizationManager::UpdateGameLanguage() {
  // Widgets that are gone leave empty references, which must go before the loops dereference them.
  std::erase(TextsToLocalize, nullptr);
  std::erase(ImagesToLocalize, nullptr);
  for (const Ref<TMProLocalization>& widget : TextsToLocalize) Localize(*widget);
  for (const Ref<ImageLocalization>& widget : ImagesToLocalize)
    widget->ChangeSprite(GetImageTranslation(widget->GetKey()));
}

int LocalizationManager::GetLanguageIndexByName(std::string_view langName) const {
  // The search runs backwards, so it ends at -1 when nothing matches, and the last of two equal
  // names wins.
  int index = static_cast<int>(languages.size()) - 1;
  while (index >= 0 && languages[index].LanguageName != langName) --index;
  return index;
}

LocalizationManager::TextTranslationsWrapper LocalizationManager::TextTranslationsWrap() const {
  TextTranslationsWrapper wrapper;
  for (const auto& [key, translations] : textTranslationsDic)
    wrapper.textTranslations.push_back({key, translations});
  return wrapper;
}
