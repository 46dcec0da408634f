#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

/// The outside services that receive reports about the game's use.
enum class AnalyticsService { Events, AppEvents, Game, Behaviour, Attribution, Push, Videos };

/// Named values, in the order in which they are sent.
using AnalyticsValues = std::vector<std::pair<std::string, std::variant<std::string, int, double>>>;

/// One thing told to a service.
struct AnalyticsRecord {
  /// What the service is to make of it, such as "event", "design", "resource" or "setting".
  std::string kind;
  std::string name;
  AnalyticsValues values;
};

/// The analytics services. Nothing here fails or answers.
class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void Initialize(AnalyticsService service) = 0;
  virtual bool IsInitialized(AnalyticsService service) const = 0;
  virtual void Send(AnalyticsService service, const AnalyticsRecord& record) = 0;

  /// Sends a value that holds from now on, such as the player's id.
  void Set(AnalyticsService service, const std::string& name, const std::string& value) {
    Send(service, {"setting", name, {{"value", value}}});
  }

  /// Whether the game-analytics service has tuning values to hand out.
  virtual bool IsRemoteConfigReady() const = 0;
  virtual std::string RemoteConfigValue(const std::string& key, const std::string& fallback = {}) const = 0;
};

}  // namespace platform
