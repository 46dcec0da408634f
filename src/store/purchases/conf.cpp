/*
 * Finds revenue tokens in a bundled JSON table and formats countdowns.
 */
#include "store/purchases/conf.h"

#include <fmt/core.h>

#include "backend/documents/network_data.h"
#include "engine/system/files.h"
#include "engine/system/time_units.h"

std::optional<std::string> Conf::RevenueEventToken(const std::string& productId) {
  // A table that cannot be read counts as empty, so the product has no token.
  const auto table = engine::Files::Read(engine::Files::Asset("data/revenue_events.json"));
  return Networking::NetworkRequestData(table.value_or("{}")).GetString(productId);
}

std::string Conf::GetTime(std::int64_t time) {
  using engine::kDay, engine::kHour, engine::kMinute;
  if (time >= kDay) return fmt::format("{}d {:02}h", time / kDay, time % kDay / kHour);
  // Strictly greater, so exactly 3600 seconds falls through and reads "60m".
  if (time > kHour) return fmt::format("{}h {:02}m", time / kHour, time % kHour / kMinute);
  // Rounds to the nearest minute: 90 seconds gives (90 + 30) / 60, or "02m".
  if (time >= kMinute) return fmt::format("{:02}m", (time + kMinute / 2) / kMinute);
  return fmt::format("{:02}s", time);
}
