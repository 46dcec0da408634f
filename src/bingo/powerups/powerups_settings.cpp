/*
 * Decides the cooldown, the charge and the prices of power-ups from layered sources: a remote
 * value wins over the online settings, and these win over what the bar already holds. Login
 * applies all of it to PowerUpsManager, and each new session applies the cooldown and the charge
 * again through ApplyChargeTuning. PowerUpsManager must therefore exist before either happens.
 */
#include "bingo/powerups/powerups_settings.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "backend/online_game_settings.h"
#include "bingo/powerups/powerups_manager.h"
#include "engine/loading/registration.h"
#include "engine/system/services.h"
#include "platform/analytics/analytics.h"
#include "player/player_manager.h"
#include "shell/foundations/debugger.h"

namespace {

const engine::Registration<PowerupsSettings> kRegistration("PowerupsSettings");

constexpr int kFullPercent = 100;

platform::Analytics& Remote() { return engine::Services::Get<platform::Analytics>(); }

template <class Number>
Number RemoteOr(const std::string& key, Number fallback) {
  if (!Remote().IsRemoteConfigReady()) return fallback;
  const std::string text = Remote().RemoteConfigValue(key);
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be a number: an empty text, "12s", or "2.5" for an integer gives the
  // fallback. The finite check is for floats, where from_chars also accepts "inf" and "nan".
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value) ? value : fallback;
}

/// The remote price under that key, scaled by the remote percentage for all power-ups.
int RemotePrice(const std::string& key, int fallback) {
  // Multiplying first keeps the precision, and long long gives the product room. At 150 percent a
  // price of 500 becomes 750; at 50 percent 25 becomes 12, as the fraction is dropped.
  return static_cast<int>(RemoteOr<long long>("powerupIndex", kFullPercent) * RemoteOr(key, fallback) /
                          kFullPercent);
}

}  // namespace

void PowerupsSettings::Start() {
  PlayerManager::Instance->OnPlayerLogin.Subscribe(
      this, [](const auto& /*details*/, bool /*explicitLinking*/) { PreparePowerUpsSettings(); });
}

void PowerupsSettings::ApplyChargeTuning() {
  const Networking::NetworkData settings = OnlineGameSettings::Document();
  PowerUpsManager& bar = *PowerUpsManager::Instance;
  bar.SetCooldown(RemoteOr("cooldown", settings.GetFloat("cooldownSpeed").value_or(bar.GetCooldown())));
  // Going through the setter raises a configured 0 to 1.
  bar.SetDaubsNeededToFire(
      RemoteOr("daubs", settings.GetInt("daubsNeededToFire").value_or(bar.daubsNeededToFire)));
}

void PowerupsSettings::PreparePowerUpsSettings() {
  if (Remote().IsRemoteConfigReady()) {
    Quorin::Debugger::Log("cooldownSpeed: " + Remote().RemoteConfigValue("cooldown"), "magenta");
    Quorin::Debugger::Log("daubsNeededToFire: " + Remote().RemoteConfigValue("daubs"), "magenta");
  }
  ApplyChargeTuning();
  int& price = PowerUpsManager::Instance->powerupPriceInGame;
  price = RemotePrice("duringRound", OnlineGameSettings::Document().GetInt("priceInGame").value_or(price));
}

int PowerupsSettings::PrepareShopRemote(int index) {
  // Index 2 reads the key "powerups2". The fallback of 0 stays 0 under any percentage.
  return RemotePrice(fmt::format("powerups{}", index), 0);
}
