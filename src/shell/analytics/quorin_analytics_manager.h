#pragma once

#include "engine/scene/component.h"
#include "shell/analytics/analytics_tags.h"
#include "shell/analytics/source.h"

/// The settings of the maker's own analytics endpoint, and the older name of the reasons of a change of
/// balance.
class QuorinAnalyticsManager final : public engine::Component {
 public:
  static inline Ref<QuorinAnalyticsManager> Instance;

  /// Why a balance changed.
  using reasons = ::Reason;

  /// What a balance counts.
  enum class resources { coin, flower, powerup };

  /// From config.json. Nothing is sent there at present.
  std::string apiURL, user, app, secret;
  const std::string content = "application/json";

 private:
  void Awake() override;
};
