#pragma once

#include <optional>
#include <string>

#include "backend/network.h"

/// Who the player is to the backend: the id, the name, the account's dates and its map of settings.
class AccountProfile final : public engine::Object {
 public:
  std::string PlayerName;
  std::string userID;
  /// Milliseconds since 1970 as decimal text, or empty.
  std::string creationDate, loginDate;

  void Import(const Networking::OptionalData& document);
  /// Sends the whole map with this one value changed. Without a map of the signed-in account it does nothing.
  void SavePlayerSettings(const std::string& key, const std::string& id);
  void KeepName(const std::string& newName);
  /// Asks the backend for the name and keeps it once it is accepted.
  void ChangeName(const std::string& newName, Networking::ResponseCallback callback);
  void SendLanguage();

 private:
  void ImportSettings(const Networking::OptionalData& settings);
  void DropSettingsOfAnotherAccount();

  /// Every value is a text.
  std::optional<Networking::NetworkRequestData> playerSettings;
  std::string settingsAccountId;
};
