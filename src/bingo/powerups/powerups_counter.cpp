/*
 * Shows the total of power-ups and plays a grant: icons fly from the launch point to the bar, then
 * stars and a bump follow while the number counts up. Show remembers its number, so the count
 * starts from what the player last saw.
 */
#include "bingo/powerups/powerups_counter.h"

#include "bingo/powerups/powerup_storage.h"
#include "engine/effects/part_animator.h"
#include "engine/loading/registration.h"
#include "engine/ui/text.h"
#include "shell/motion/effects_manager.h"
#include "shell/motion/point_to_point_motion.h"

namespace {

const engine::Registration<PowerupsCounter> kRegistration("PowerupsCounter");

constexpr int kIcons = 5;
constexpr float kIconInterval = 0.2F;
constexpr float kFlightSeconds = 0.5F;
constexpr float kArrivalSeconds = 0.75F;
constexpr float kCountSeconds = 0.7F;

}  // namespace

PowerupsCounter::PowerupsCounter()
    : powerupsTXT(this, "powerupsTXT"),
      powerupsBarIcon(this, "powerupsBarIcon"),
      launchPoint(this, "launchPoint"),
      animPowerupsPool(this, "animPowerupsPool") {}

void PowerupsCounter::Show(int total) {
  shown = total;
  powerupsTXT->SetNumber(total);
}

void PowerupsCounter::PlayGrant(int value, Ref<Node> startPoint, float startAfter) {
  launchPoint->SetPosition(startPoint ? startPoint->Position() : GetNode().Position());
  powerupsAddingAnimationEnum = Run(PowerupsAddingAnimation(value, startAfter));
}

engine::Sequence PowerupsCounter::PowerupsAddingAnimation(int value, float startAfter) {
  co_await Wait(startAfter);
  const Node& icon = powerupsBarIcon->GetNode();
  // A grant above 0 sends five icons, whatever its size, and anything else sends one. They leave
  // 0.2 seconds apart, so the last lands after 1.3 seconds, while the number is still counting
  // from 0.75 to 1.45.
  for (int flight = 0; flight < (value > 0 ? kIcons : 1); ++flight) {
    animPowerupsPool[flight]->GoTo(launchPoint, icon.Position(), float(flight) * kIconInterval,
                                   kFlightSeconds);
  }
  co_await Wait(kArrivalSeconds);
  EffectsManager::Instance->PlayMagicalStarsEffect(&icon);
  powerupsBarIcon->Play("bump");
  co_await engine::Animate(kCountSeconds, [this, from = shown](float t) {
    // Reads the total at each step, so a change during the count is still met at the end.
    Show(static_cast<int>(engine::Lerp<double>(from, PowerupStorage::Instance->GetTotalPowerupsCount(), t)));
  });
}
