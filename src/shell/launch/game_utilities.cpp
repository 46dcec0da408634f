#include "shell/launch/game_utilities.h"

#include "backend/documents/network_data.h"
#include "platform/device/device_identifier.h"
#include "shell/foundations/storage.h"

using Quorin::Utilities::Storage;

std::string GameUtilities::GetDeviceID() {
  return Networking::NetworkRequestData(Storage::GetValue(KEY)).GetString("deviceId").value_or("");
}

std::string GameUtilities::SetRandomDeviceID() {
  const std::string id = platform::NewDeviceIdentifier();
  SetDeviceID(id);
  return id;
}

void GameUtilities::SetDeviceID(const std::string& id) {
  Storage::SetValue(KEY, Networking::NetworkRequestData().AddString("deviceId", id).JSON());
}
