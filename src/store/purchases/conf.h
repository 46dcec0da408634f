#pragma once

#include <cstdint>
#include <optional>
#include <string>

/// The attribution tokens of the store's products, and the countdown text of its timers.
class Conf {
 public:
  /// The token under which a sale is reported, from data/revenue_events.json.
  static std::optional<std::string> RevenueEventToken(const std::string& productId);

  /// Seconds as "2d 07h", "1h 01m", "60m" or "59s".
  static std::string GetTime(std::int64_t time);
};
