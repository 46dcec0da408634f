#pragma once

#include <optional>
#include <string>

#include "backend/results.h"

namespace Networking {

/// The stored login record, from which the next launch signs in silently. The record is a preference; its
/// token opens the account, so it is kept apart, in the keychain beside the device id.
struct PlayerPrefsData {
  static constexpr const char* kKey = "PlayFab.Authentication";
  static constexpr const char* kTokenKey = "PlatformLoginToken";

  /// None when there is no record, it cannot be read, or its type is unknown. A token that an older version
  /// kept in the record moves to the keychain.
  static std::optional<PlayerPrefsData> Load();
  void Save() const;

  AuthenticationType type = AuthenticationType::Guest;
  /// A guest's player id, or the platform's user id.
  std::string id;
  /// The platform's identity token. The social network keeps its own.
  std::string token;
  /// A guest's device id.
  std::string deviceID;
};

}  // namespace Networking
