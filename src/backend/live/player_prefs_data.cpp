/*
 * Splits a stored login in two, the record as JSON in the preferences and the token in the
 * keychain, and joins them again when an Apple login is loaded.
 */
#include "backend/live/player_prefs_data.h"

#include "backend/documents/network_json.h"
#include "engine/system/prefs.h"
#include "shell/foundations/storage.h"

namespace Networking {

std::optional<PlayerPrefsData> PlayerPrefsData::Load() {
  const NetworkValue value = NetworkJson::From(engine::Prefs::GetString(kKey));
  const auto* map = value.If<NetworkValue::Map>();
  if (!map) return std::nullopt;
  const NetworkData record(**map);
  // A missing type reads as 0, while one that is present but not an integer becomes -1 and is
  // refused below.
  const int type = record.ContainsKey("type") ? record.GetInt("type").value_or(-1) : 0;
  if (type < 0 || type > static_cast<int>(AuthenticationType::Apple)) return std::nullopt;
  PlayerPrefsData loaded{.type = static_cast<AuthenticationType>(type),
                         .id = record.GetString("id").value_or(""),
                         .token = record.GetString("token").value_or(""),
                         .deviceID = record.GetString("deviceID").value_or("")};
  if (!loaded.token.empty()) {
    // Saving here rewrites the record with an empty token, so the move is made once.
    loaded.Save();
  } else if (loaded.type == AuthenticationType::Apple) {
    loaded.token = Quorin::Utilities::Storage::GetValue(kTokenKey);
  }
  return loaded;
}

void PlayerPrefsData::Save() const {
  using Quorin::Utilities::Storage;
  if (token.empty()) {
    // Saving without a token also removes the stored one, so that an earlier login's token does
    // not outlive it.
    Storage::DeleteValue(kTokenKey);
  } else {
    Storage::SetValue(kTokenKey, token);
  }
  // The empty token stays, so that the record reads as it always has.
  const NetworkMap record = {
      {"type", static_cast<int>(type)}, {"id", id}, {"token", ""}, {"deviceID", deviceID}};
  engine::Prefs::SetString(kKey, NetworkData(record).JSON());
}

}  // namespace Networking
