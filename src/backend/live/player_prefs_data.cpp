#include "backend/live/player_prefs_data.h"

#include "backend/documents/network_json.h"
#include "engine/system/prefs.h"

namespace Networking {

std::optional<PlayerPrefsData> PlayerPrefsData::Load() {
  const NetworkValue value = NetworkJson::From(engine::Prefs::GetString(kKey));
  const auto* map = value.If<NetworkValue::Map>();
  if (!map) return std::nullopt;
  const NetworkData record(**map);
  const int type = record.ContainsKey("type") ? record.GetInt("type").value_or(-1) : 0;
  if (type < 0 || type > static_cast<int>(AuthenticationType::Apple)) return std::nullopt;
  return PlayerPrefsData{.type = static_cast<AuthenticationType>(type),
                         .id = record.GetString("id").value_or(""),
                         .token = record.GetString("token").value_or(""),
                         .deviceID = record.GetString("deviceID").value_or("")};
}

void PlayerPrefsData::Save() const {
  const NetworkMap record = {
      {"type", static_cast<int>(type)}, {"id", id}, {"token", token}, {"deviceID", deviceID}};
  engine::Prefs::SetString(kKey, NetworkData(record).JSON());
}

}  // namespace Networking
