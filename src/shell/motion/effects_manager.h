#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}
namespace ui {
class Element;
}

/// Plays the particle effects that several screens share.
class EffectsManager final : public engine::Component {
 public:
  enum class ElectricEffects { Green, Blue, Orange };

  static inline Ref<EffectsManager> Instance;

  /// Remembers a lobby tile and the lock drawn over it. Its fireworks wait until the popup queue runs empty.
  void UnlockNewRoom(Node& newRoomSlot, ui::Element& lockedObjectUIElement);
  void PlayUnlockingAnimations();
  void PlayCelebrationVisuals(float celebrationDelay);
  /// Nothing plays without a target, or while every burst of the pool is busy.
  void PlayMagicalStarsEffect(const Node* targetTransform);
  void PlayElectricEffect(const Node& targetTransform, ElectricEffects effectType);

 private:
  void Awake() override;
  void Start() override;
  Sequence Unlocking(Ref<Node> tile, Ref<ui::Element> lock);

  /// Seconds between the two fireworks.
  Setting<float> delay{this, "delay", 0.4F};
  Field<Node> FireWorksParent{this, "FireWorksParent"};
  Field<engine::ParticleSystem> mainParticle{this, "mainParticle"};
  Field<engine::ParticleSystem> secondaryParticle{this, "secondaryParticle"};
  Field<engine::ParticleSystem> CelebrationParticle{this, "CelebrationParticle"};
  Fields<engine::ParticleSystem> MagicalStarsParticles{this, "MagicalStarsParticles"};
  Field<engine::ParticleSystem> GreenElectricParticle{this, "GreenElectricParticle"};
  Field<engine::ParticleSystem> BlueElectricParticle{this, "BlueElectricParticle"};
  Field<engine::ParticleSystem> OrangeElectricParticle{this, "OrangeElectricParticle"};

  bool canPlayAnimation = false;
  Ref<Node> latestUnlockedRoom;
  Ref<ui::Element> latestLock;
  SequenceHandle unlocking, celebrating;
};
