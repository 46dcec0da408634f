/*
 * Moves shared particle systems to a target and plays them, at once or after a delay. An unlock
 * takes two steps: UnlockNewRoom stores the tile and the lock and sets a flag, and
 * PlayUnlockingAnimations, subscribed to the popup queue in Start, consumes the flag and runs the
 * timed sequence. The first object to wake claims Instance, and a later one destroys its own node.
 */
#include "shell/motion/effects_manager.h"

#include <algorithm>

#include "engine/effects/particle_system.h"
#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "shell/dialogs/stackable_popups_manager.h"

namespace {

const engine::Registration<EffectsManager> kRegistration("EffectsManager",
                                                         {{"PlayCelebrationVisuals",
                                                           &EffectsManager::PlayCelebrationVisuals}});

constexpr float kSecondsWithLock = 0.8F, kSecondsToFireworks = 1;

void PlayAt(engine::ParticleSystem& system, const engine::Node& target) {
  // Move first, so that the burst starts at the target.
  system.GetNode().SetPosition(target.Position());
  system.Play();
}

}  // namespace

void EffectsManager::Awake() {
  if (Instance)
    GetNode().Destroy();
  else
    Instance = this;
}

void EffectsManager::Start() {
  StackablePopupsManager::Instance->OnQueueEmpty.Subscribe(this, &EffectsManager::PlayUnlockingAnimations);
}

void EffectsManager::UnlockNewRoom(Node& newRoomSlot, ui::Element& lockedObjectUIElement) {
  latestUnlockedRoom = newRoomSlot;
  latestLock = lockedObjectUIElement;
  canPlayAnimation = true;
}

void EffectsManager::PlayUnlockingAnimations() {
  // The queue can also run empty with no unlock pending; taking the flag here keeps an unlock from
  // playing twice.
  if (!std::exchange(canPlayAnimation, false)) return;
  unlocking = Run(Unlocking(latestUnlockedRoom, latestLock));
  latestLock->ShowImmediate();
}

// Holds its own references, so a later UnlockNewRoom can't retarget a running sequence. With a
// delay of 0.4 the lock hides at 0.8 s and the fireworks play at 1.8 s and 2.2 s.
engine::Sequence EffectsManager::Unlocking(Ref<Node> tile, Ref<ui::Element> lock) {
  FireWorksParent->SetPosition(tile->Position());
  co_await Wait(kSecondsWithLock);
  lock->Hide();
  co_await Wait(kSecondsToFireworks);
  mainParticle->Play();
  co_await Wait(delay);
  secondaryParticle->Play();
}

void EffectsManager::PlayCelebrationVisuals(float celebrationDelay) {
  celebrating = Invoke(celebrationDelay, [this] { CelebrationParticle->Play(); });
}

void EffectsManager::PlayMagicalStarsEffect(const Node* targetTransform) {
  const auto idle =
      std::ranges::find_if(MagicalStarsParticles, [](const auto& system) { return !system->IsPlaying(); });
  // Both checks come before the dereference: find_if returns end() when every system is playing.
  if (targetTransform && idle != MagicalStarsParticles.end()) PlayAt(**idle, *targetTransform);
}

void EffectsManager::PlayElectricEffect(const Node& targetTransform, ElectricEffects effectType) {
  if (effectType == ElectricEffects::Green) PlayAt(*GreenElectricParticle, targetTransform);
  if (effectType == ElectricEffects::Blue) PlayAt(*BlueElectricParticle, targetTransform);
  if (effectType == ElectricEffects::Orange) PlayAt(*OrangeElectricParticle, targetTransform);
}
