#pragma once

#include <string>
#include <vector>

#include "engine/scene/event.h"

namespace platform {

/// The limits within which the ad network may use the player's data; no options means no limits.
struct DataProcessing {
  std::vector<std::string> options;
  int country = 0;
  int state = 0;
};

/// The service that loads and shows rewarded videos. Its events come later, on the main thread.
class RewardedVideos {
 public:
  virtual ~RewardedVideos() = default;

  engine::Event<> OnInitialized;
  /// A load asked for while a video shows is answered only after `OnHidden`.
  engine::Event<> OnLoaded, OnLoadFailed;
  /// A video watched to its end raises both, in this order; one closed early only the second.
  engine::Event<> OnRewardReceived, OnHidden;

  virtual void Initialize(const std::string& sdkKey) = 0;
  virtual void Load(const std::string& adUnit) = 0;
  virtual void Show(const std::string& adUnit) = 0;

  virtual void SetUserConsent(bool given) = 0;
  virtual void SetDataProcessing(const DataProcessing& limits) = 0;
  /// Opens the service's own test screen.
  virtual void ShowDebugger() = 0;
};

}  // namespace platform
