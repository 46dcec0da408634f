/*
 * Registers the component by name and, when it awakes, reads the four endpoint settings from the
 * configuration into its public fields.
 */
#include "shell/analytics/quorin_analytics_manager.h"

#include "engine/loading/registration.h"
#include "engine/system/config.h"

const engine::Registration<QuorinAnalyticsManager> kRegistration("QuorinAnalyticsManager");

void QuorinAnalyticsManager::Awake() {
  Instance = this;
  apiURL = engine::Config::Text("/analytics/apiURL");
  user = engine::Config::Text("/analytics/user");
  app = engine::Config::Text("/analytics/app");
  secret = engine::Config::Text("/analytics/secret");
}
