/*
 * Keeps the account's identity and settings in step with the backend. An imported document fills
 * the fields and the settings map, and later saves change that map and send it whole. Because the
 * map belongs to one account, both importing and saving first drop it if another account has
 * signed in.
 */
#include "player/account/account_profile.h"

#include "backend/documents/network_json.h"
#include "backend/documents/network_value.h"
#include "backend/network_manager.h"
#include "engine/system/log.h"
#include "engine/system/prefs.h"
#include "engine/system/services.h"
#include "multiplayer/pun_manager.h"
#include "platform/backend/hosted_backend.h"
#include "platform/device/device_info.h"
#include "player/answer_logs.h"
#include "player/player_manager.h"
#include "player/player_prefs_keys.h"
#include "shell/foundations/debugger.h"
#include "store/booster/shop_booster_manager.h"

using namespace Networking;

namespace {

std::string DateText(const NetworkData& document, std::string_view key) {
  const auto milliseconds = document.GetLong(key);
  // A missing date gives an empty text, which differs from a stored 0, given as "0".
  return milliseconds ? std::to_string(*milliseconds) : "";
}

NetworkRequestData WithTextValues(const NetworkData& settings) {
  NetworkRequestData texts;
  for (const auto& [key, value] : *settings.BaseData()) {
    const auto* text = value.If<std::string>();
    // Texts are taken as they are, since JSON would put quotes around them. Other values become
    // their JSON text, so the number 5 is kept as "5".
    texts.AddString(key, text ? *text : NetworkJson::To(value));
  }
  return texts;
}

}  // namespace

void AccountProfile::Import(const OptionalData& document) {
  userID = document->GetString("userId").value_or("");
  creationDate = DateText(*document, "creationDate");
  if (!document) return;
  loginDate = DateText(*document, "loginDate");
  ImportSettings(document->GetData("settings"));
}

void AccountProfile::ImportSettings(const OptionalData& settings) {
  // This comes first so that a document without settings can't leave the previous account's map in
  // use. For the same account, a missing map keeps the one already held.
  DropSettingsOfAnotherAccount();
  if (settings) playerSettings = WithTextValues(*settings);
  if (!playerSettings) return;
  // The end of day is also passed on from a map kept from an earlier import.
  if (const auto endOfDay = playerSettings->GetString("recordFreeBoosterEoD")) {
    ShopBoosterManager::Instance->SetEndTimeofDay(*endOfDay);
  }
}

void AccountProfile::DropSettingsOfAnotherAccount() {
  const std::string signedInId = NetworkManager::Instance->PlayerInfo().id;
  // The exchange stores the new id and returns the old one in a single step. If "A" was stored and
  // "B" is signed in, it returns "A", so the map is dropped; the next call returns "B" and leaves
  // the map alone.
  if (std::exchange(settingsAccountId, signedInId) != signedInId) playerSettings.reset();
}

void AccountProfile::SavePlayerSettings(const std::string& key, const std::string& id) {
  DropSettingsOfAnotherAccount();
  if (!playerSettings) return;
  // The map changes before the backend answers, so the new value is also part of every later save
  // of this map.
  playerSettings->AddString(key, id);
  NetworkManager::Instance->SavePlayerSettings(
      *playerSettings,
      LogAnswer(this, "Failed to save player facebookID.", "Successfuly saved facebook id."));
}

void AccountProfile::KeepName(const std::string& newName) {
  PlayerName = newName;
  engine::Prefs::SetString(PlayerPrefsKeys::PlayerName, newName);
}

void AccountProfile::ChangeName(const std::string& newName, ResponseCallback callback) {
  // The name and the callback are captured by value because the answer can come after `ChangeName`
  // has returned.
  const auto onAnswer = [this, newName, callback](const INetworkResponse& answer) {
    if (answer.HasErrors) {
      Quorin::Debugger::Error("Failed to change player name. " + answer.ErrorMessage());
    } else {
      KeepName(newName);
      // Also while the rooms are still connecting, or the others would see the old name.
      PUNManager::Instance->UpdateNickName(newName);
    }
    // The caller and the nickname's listeners hear of every answer, also a failed one, after which
    // `PlayerName` is unchanged. On success the new name is already stored by this point.
    callback(answer);
    PlayerManager::Instance->OnNicknameChanged.Raise();
  };
  NetworkManager::Instance->ChangeUserDetails(newName, {this, onAnswer});
}

void AccountProfile::SendLanguage() {
  const std::string language = platform::DeviceInfo::SystemLanguage();
  engine::Services::Get<platform::HostedBackend>().Call(
      "SetProfileLanguage", NetworkRequestData().AddString("Language", language).JSON(), {});
  // Logs that the language was sent, not that it was accepted: the call's answer is not handled.
  engine::Log::Info("setprofile : " + language);
}
