#pragma once

#include <fmt/core.h>

#include "engine/system/services.h"
#include "platform/analytics/analytics.h"

/// Takes the place of the running game's analytics, and keeps each record as "kind name key=value ...".
class RecordedAnalytics final : public platform::Analytics {
 public:
  using Lines = std::vector<std::string>;

  static RecordedAnalytics& Install() {
    const auto recorded = std::make_shared<RecordedAnalytics>();
    engine::Services::Provide<platform::Analytics>(recorded);
    return *recorded;
  }

  /// The records since the last call; with `kind`, those of that kind alone.
  Lines Take(std::string_view kind = {}) {
    std::erase_if(lines, [kind](const std::string& line) { return !line.starts_with(kind); });
    return std::exchange(lines, {});
  }

  void Initialize(platform::AnalyticsService /*service*/) override {}
  bool IsInitialized(platform::AnalyticsService /*service*/) const override { return initialized; }
  bool IsRemoteConfigReady() const override { return false; }
  std::string RemoteConfigValue(const std::string& /*key*/, const std::string& fallback) const override {
    return fallback;
  }

  void Send(platform::AnalyticsService /*service*/, const platform::AnalyticsRecord& record) override {
    std::string& line = lines.emplace_back(record.kind + " " + record.name);
    for (const auto& [key, value] : record.values) {
      line += " " + key + "=" + std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
    }
  }

  bool initialized = true;

 private:
  Lines lines;
};
