/*
 * Compares the live version in the online settings with the running one after a login, and offers
 * the update in a popup. The login handler fills in the description, then the live version
 * decides: a readable one goes through the comparison, an unreadable one straight to the popup.
 * Both ways meet in one method that picks the skippable or the mandatory window. A skip is stored
 * in the preferences as a time, which later holds back skippable popups only.
 */
#include "shell/launch/updates_manager.h"

#include <charconv>
#include <cmath>

#include "backend/network_manager.h"
#include "backend/online_game_settings.h"
#include "engine/loading/registration.h"
#include "engine/menus/menu_manager.h"
#include "engine/system/application.h"
#include "engine/system/prefs.h"
#include "engine/system/services.h"
#include "engine/system/time.h"
#include "engine/system/time_units.h"
#include "engine/ui/text.h"
#include "platform/url/url_opener.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "shell/dialogs/stackable_popups_manager.h"
#include "shell/localization/localization_manager.h"

namespace {

const engine::Registration<UpdatesManager> kRegistration("UpdatesManager",
                                                         {{"UpdateVersion", &UpdatesManager::UpdateVersion},
                                                          {"SkipUpdate", &UpdatesManager::SkipUpdate}});

constexpr double kQuietSeconds = engine::kDay;

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The whole text must be the number, so "1.2.3" gives nothing. from_chars also reads "inf" and
  // "nan", which the finite check refuses.
  return error == std::errc() && end == text.end() && std::isfinite(value) ? std::optional(value)
                                                                           : std::nullopt;
}

}  // namespace

std::optional<float> ParseVersion(std::string_view text) {
  std::string number(engine::Trimmed(text));
  std::erase(number, ',');
  // from_chars takes no leading plus, so one is cut off here: " +1,234.5 " is read as 1234.5.
  return ParseNumber<float>(number.substr(number.starts_with('+') ? 1 : 0));
}

void UpdatesManager::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(
      this, [this](const auto& /*details*/, bool linking) { OnPlayerLogin(linking); });
  // A mandatory update comes back when another popup has pushed it aside.
  updatesPUP->OnHideComplete.Subscribe(this, [this] {
    // closable still holds what the last ShowPopup set, which tells the two kinds apart here.
    if (!updatesPUP->closable) ShowPopup(false);
  });
}

void UpdatesManager::OnPlayerLogin(bool explicitLinking) {
  if (explicitLinking) return;
  const Networking::NetworkData settings = OnlineGameSettings::Document();
  const std::string liveVersion = settings.GetString("androidGameVersion").value_or("");
  const std::string description = settings.GetString("updateDescription").value_or("");
  updateDescriptionTXT->SetText(description.empty() ? "" : Translate(description));
  if (const std::optional<float> version = ParseVersion(liveVersion)) {
    CheckForUpdates(*version, !settings.GetBoolean("androidUpdateMandatory").value_or(false));
    return;
  }
  // A missing or empty version also lands here. The popup is skippable, since nothing proves that
  // an update exists, and the text is reported to the server.
  ShowPopup(true);
  Networking::NetworkManager::Instance->WriteServerData(
      "format_exceptions", Networking::NetworkRequestData().AddString("liveVersion", liveVersion), {});
}

void UpdatesManager::CheckForUpdates(float version, bool skipable) {
  // An empty optional compares below any number, so an own version that cannot be read counts as
  // older.
  if (version > ParseVersion(engine::Application::Version())) ShowPopup(skipable);
}

void UpdatesManager::ShowPopup(bool skipable) {
  if (skipable && !canShowUpdate()) return;
  skipableWindow->SetActive(skipable);
  unSkipableWindow->SetActive(!skipable);
  updatesPUP->closable = skipable;
  StackablePopupsManager::Instance->AddPopup(updatesPUP);
  if (!skipable) ui::MenuManager::Instance->SetBackEnabled(false);
}

bool UpdatesManager::canShowUpdate() {
  const std::optional<double> skipped =
      ParseNumber<double>(engine::Prefs::GetString(PlayerPrefsKeys::SkippedUpdateDate));
  // The absolute difference keeps a skip date in the future, left by a clock since set back, from
  // silencing the popup for longer than a day.
  return !skipped || std::abs(engine::Time::UnixSeconds() - *skipped) >= kQuietSeconds;
}

void UpdatesManager::SkipUpdate() {
  // Whole seconds since 1970, which no locale can change.
  engine::Prefs::SetString(PlayerPrefsKeys::SkippedUpdateDate,
                           std::to_string(static_cast<long long>(engine::Time::UnixSeconds())));
}

void UpdatesManager::UpdateVersion() { engine::Services::Get<platform::UrlOpener>().OpenStorePage(); }
