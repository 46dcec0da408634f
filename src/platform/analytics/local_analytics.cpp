/*
 * Turns each record into one line of JSON in the caller's thread, then leaves the appending to a
 * worker, so the caller does not wait for the file.
 */
#include "platform/analytics/local_analytics.h"

#include <array>
#include <nlohmann/json.hpp>

#include "engine/system/time.h"

namespace platform {
namespace {

constexpr long kLimitBytes = 1 << 20;
// Indexed by the value of AnalyticsService, so the order must follow that enumeration.
constexpr std::array kServiceNames = {"events",      "appEvents", "game",  "behaviour",
                                      "attribution", "push",      "videos"};

}  // namespace

LocalAnalytics::LocalAnalytics() : file(engine::Files::Data(kFileName), kLimitBytes) {}

void LocalAnalytics::Send(AnalyticsService service, const AnalyticsRecord& record) {
  using Json = nlohmann::ordered_json;
  Json line = {{"time", static_cast<long long>(engine::Time::UnixSeconds())},
               {"service", kServiceNames.at(static_cast<size_t>(service))},
               {"kind", record.kind},
               {"name", record.name}};
  for (const auto& [key, value] : record.values) {
    line["values"][key] = std::visit([](const auto& held) { return Json(held); }, value);
  }
  // The task owns its text, since the record may be gone when it runs. Invalid UTF-8 is replaced,
  // where the default handler would throw.
  writer.Add(
      [this, text = line.dump(-1, ' ', false, Json::error_handler_t::replace)] { file.AppendLine(text); });
}

}  // namespace platform
