#pragma once

#include <set>

#include "engine/system/files.h"
#include "engine/system/worker.h"
#include "platform/analytics/analytics.h"

namespace platform {

/// Writes every record as one JSON line of a size-capped file. Nothing leaves the machine.
class LocalAnalytics final : public Analytics {
 public:
  /// The file's name in the data folder.
  static constexpr const char* kFileName = "analytics.jsonl";

  LocalAnalytics();

  void Initialize(AnalyticsService service) override { initialized.insert(service); }
  bool IsInitialized(AnalyticsService service) const override { return initialized.contains(service); }
  void Send(AnalyticsService service, const AnalyticsRecord& record) override;

  bool IsRemoteConfigReady() const override { return false; }
  std::string RemoteConfigValue(const std::string& /*key*/, const std::string& fallback) const override {
    return fallback;
  }

 private:
  std::set<AnalyticsService> initialized;
  engine::CappedFile file;
  // After the file, so that the waiting lines are written before it closes.
  engine::Worker writer;
};

}  // namespace platform
