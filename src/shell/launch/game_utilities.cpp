/*
 * Keeps the guest's device identifier as a JSON record in Storage, under one key. Reading tells
 * three cases apart: no record, a record with a well-formed id, and a damaged one, which is logged
 * and yields no id. Making a new id writes over whatever is stored, a well-formed id included.
 */
#include "shell/launch/game_utilities.h"

#include <algorithm>

#include "backend/documents/network_data.h"
#include "engine/system/files.h"
#include "engine/system/log.h"
#include "platform/device/device_identifier.h"
#include "shell/foundations/storage.h"

using Quorin::Utilities::Storage;

namespace {

constexpr std::size_t kDeviceIdDigits = 32;

/// The id in the record, whatever its form; nothing when there is no record.
std::optional<std::string> StoredId(const std::string& record) {
  if (record.empty()) return std::nullopt;
  // A record without the field gives an empty text, which fails IsDeviceID, so it counts as
  // damaged and not as absent.
  return Networking::NetworkRequestData(record).GetString("deviceId").value_or("");
}

}  // namespace

bool GameUtilities::IsDeviceID(std::string_view id) {
  return id.size() == kDeviceIdDigits &&
         std::ranges::all_of(id, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string GameUtilities::GetDeviceID() {
  const std::optional<std::string> id = StoredId(Storage::GetValue(KEY));
  if (!id) return "";
  if (IsDeviceID(*id)) return *id;
  // The id itself stays out of the log, damaged or not.
  engine::Log::Error(Storage::GetPath(KEY) + " holds no device id of the game's form, so it is not used.");
  return "";
}

std::string GameUtilities::SetRandomDeviceID() {
  if (const std::optional<std::string> id = StoredId(Storage::GetValue(KEY)); id && !IsDeviceID(*id)) {
    // Has to come before SetDeviceID, which writes to the same path.
    engine::Files::SetAside(Storage::GetPath(KEY), "its device id is not of the game's form");
  }
  const std::string id = platform::NewDeviceIdentifier();
  SetDeviceID(id);
  return id;
}

void GameUtilities::SetDeviceID(const std::string& id) {
  Storage::SetValue(KEY, Networking::NetworkRequestData().AddString("deviceId", id).JSON());
}
