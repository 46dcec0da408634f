/*
 * Settles two power-up settings by asking the remote configuration first and the server's document
 * second, then hands each value found to the power-up bar.
 */
#include "bingo/round/powerup_tuning.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "backend/online_game_settings.h"
#include "bingo/powerups/powerups_manager.h"
#include "engine/system/services.h"
#include "platform/analytics/analytics.h"

namespace {

/// The remote configuration's number under that key; the fallback when there is no readable one.
template <class Number>
std::optional<Number> Overridden(const char* key, std::optional<Number> fallback) {
  const auto& analytics = engine::Services::Get<platform::Analytics>();
  if (!analytics.IsRemoteConfigReady()) return fallback;
  const std::string text = analytics.RemoteConfigValue(key, "");
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be one finite number. An empty text or "3x" falls back, and so does "2.5"
  // where an integer is wanted.
  const bool readable = error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
  return readable ? value : fallback;
}

}  // namespace

void ApplyPowerupTuning() {
  const Networking::NetworkData settings = OnlineGameSettings::Document();
  PowerUpsManager& bar = *PowerUpsManager::Instance;
  // The condition tests whether a value exists and not its size, so a configured 0 is still
  // applied.
  if (const auto cooldown = Overridden("cooldown", settings.GetFloat("cooldownSpeed"))) bar.SetCooldown(*cooldown);
  if (const auto daubs = Overridden("daubs", settings.GetInt("daubsNeededToFire"))) bar.SetDaubsNeededToFire(*daubs);
}
