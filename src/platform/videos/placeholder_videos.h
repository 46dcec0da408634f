#pragma once

#include "platform/videos/rewarded_videos.h"

namespace platform {

class Analytics;

/// Plays the scene's `PlaceholderVideoSheet` as its video. A load fails when the setting "/videos/available"
/// is off.
class PlaceholderVideos final : public RewardedVideos, public engine::Object {
 public:
  explicit PlaceholderVideos(Analytics& analytics) : analytics(analytics) {}

  void Initialize(const std::string& sdkKey) override;
  void Load(const std::string& adUnit) override;
  void Show(const std::string& adUnit) override;
  void SetUserConsent(bool given) override;
  void SetDataProcessing(const DataProcessing& limits) override;
  void ShowDebugger() override;

 private:
  void FinishLoading();

  Analytics& analytics;
  bool loaded = false;
  std::string consent = "unset";
};

}  // namespace platform
