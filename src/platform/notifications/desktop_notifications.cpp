/*
 * Keeps scheduled notices in a map that mirrors a JSON file. The calls that use notices first load
 * the file, once, and each change writes the whole schedule back. Whether a notice is pending or
 * delivered is not stored: it follows from comparing its fire time with the clock at the moment of
 * asking.
 */
#include "platform/notifications/desktop_notifications.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/system/files.h"
#include "engine/system/log.h"
#include "protocol/json.h"

namespace platform {

using Json = nlohmann::json;
using engine::Files;

namespace {

std::string TextOf(const Json& entry, const char* key) {
  // Indexing a constant JSON object with a missing key is not allowed, so absence is checked first
  // and reads as empty text.
  const Json& value = entry.contains(key) ? entry[key] : Json();
  return value.is_string() ? value.get<std::string>() : "";
}

}  // namespace

DesktopNotifications::DesktopNotifications(std::string fileName, std::function<double()> now)
    : fileName(std::move(fileName)), now(std::move(now)) {}

void DesktopNotifications::RegisterChannel(const Channel& channel) { channels[channel.id] = channel; }

int DesktopNotifications::Schedule(const Notice& notice) {
  // Without the load, numbering would begin at 1 again and the save would overwrite the stored
  // notices.
  Load();
  notices[++lastId] = notice;
  Save();
  return lastId;
}

LocalNotifications::Status DesktopNotifications::StatusOf(int id) const {
  Load();
  const auto found = notices.find(id);
  if (found == notices.end()) return Status::Unknown;
  return found->second.fireTime <= now() ? Status::Delivered : Status::Scheduled;
}

void DesktopNotifications::Cancel(int id) {
  Load();
  const auto found = notices.find(id);
  // Cancel and Remove divide the notices between them: with the clock at 100, one due at 100 has
  // fired and is left to Remove, one due at 101 to Cancel.
  if (found == notices.end() || found->second.fireTime <= now()) return;
  notices.erase(found);
  Save();
}

void DesktopNotifications::Remove(int id) {
  Load();
  const auto found = notices.find(id);
  if (found == notices.end() || found->second.fireTime > now()) return;
  notices.erase(found);
  Save();
}

void DesktopNotifications::Load() const {
  // Set before the reading, so a missing or damaged file is not tried again.
  if (std::exchange(loaded, true)) return;
  const std::string path = Files::Data(fileName);
  const std::optional<std::string> text = Files::Read(path);
  if (!text) return;
  const Json file = protocol::ParsePlainJson(*text);
  if (!file.is_object() || !file.value("notices", Json()).is_array()) {
    engine::Log::Error(path + " is damaged; the notices that it held are forgotten.");
    return;
  }
  if (file.value("lastId", Json()).is_number_integer()) lastId = file["lastId"];
  for (const Json& entry : file["notices"]) {
    if (!entry.is_object() || !entry.value("id", Json()).is_number_integer() ||
        !entry.value("fireTime", Json()).is_number())
      continue;
    const int id = entry["id"];
    notices[id] = {.title = TextOf(entry, "title"),
                   .text = TextOf(entry, "text"),
                   .largeIcon = TextOf(entry, "largeIcon"),
                   .channel = TextOf(entry, "channel"),
                   .fireTime = entry["fireTime"]};
    // Covers a stored lastId that is absent or too low: with 3 stored and a notice 5, the next id
    // is 6, not 4.
    lastId = std::max(lastId, id);
  }
}

void DesktopNotifications::Save() const {
  Json list = Json::array();
  for (const auto& [id, notice] : notices) {
    list.push_back({{"id", id},
                    {"title", notice.title},
                    {"text", notice.text},
                    {"largeIcon", notice.largeIcon},
                    {"channel", notice.channel},
                    {"fireTime", notice.fireTime}});
  }
  Files::Write(Files::Data(fileName), Json{{"lastId", lastId}, {"notices", list}}.dump());
}

}  // namespace platform
