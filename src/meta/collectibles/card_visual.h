#pragma once

#include "engine/graphics/geometry.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}
namespace ui {
class Image;
class Text;
}  // namespace ui

/// One card place on a screen: frame, picture, background, badge, name and rarity.
class CardVisual final : public engine::Component {
 public:
  Field<Node> HolderGO{this, "HolderGO"};
  Field<ui::Image> CardIMG{this, "CardIMG"};
  Field<ui::Image> CardBG{this, "CardBG"};
  /// The new or duplicate badge.
  Field<Node> isNewIMG{this, "isNewIMG"};
  Field<ui::Text> CardNameTXT{this, "CardNameTXT"};
  Field<ui::Text> CardRarirtyTXT{this, "CardRarirtyTXT"};

  /// Animated in when shown, switched off at once when hidden.
  void ShowBadge(bool isNew);
  void SetBadgePicture(const engine::Picture& picture);
  /// Whether the frame's button takes taps.
  void SetInteractable(bool value);
};

/// Turns a card over in quarter turns about its upright axis, swapping which face lies on top at each half.
class CardFlipper final : public engine::Component {
 public:
  Setting<float> flipDuration{this, "flipDuration", 0.25F};
  /// Half turns of one flip; odd, so that the card ends face up.
  Setting<float> flipCount{this, "flipCount", 1};
  /// The front starts turned away by this much about the upright axis, so that it ends the flip face on.
  Setting<float> frontFaceYaw{this, "frontFaceYaw", 180};

  void ResetCard();
  void FlipCard();
  void SwitchFaces();
  /// How long a whole flip lasts.
  float FlipSeconds() const { return *flipDuration * *flipCount * 2; }

 private:
  void Awake() override;
  Sequence Flipping();

  Field<Node> frontFace{this, "frontFace"};
  Field<Node> frontBackFace{this, "frontBackFace"};
  Field<Node> backFace{this, "backFace"};
  int currentRotationCount = 0;
  engine::Vec3 frontFaceInitialRotation{}, backFaceInitialRotation{};
  SequenceHandle flipping;
};

/// A small burst that flies to a set tile that has new cards.
class NewCardsVFX final : public engine::Component {
 public:
  /// Seconds that a flight takes.
  Setting<float> speed{this, "speed", 0.6F};

  bool IsAvaliable() const { return isAvaliable; }
  void MoveToPlace(const Node& destination);

 private:
  void Awake() override;
  /// A flight cut short by the album closing leaves the effect free again.
  void OnDisable() override;
  Sequence Flying(engine::Vec2 target);

  Field<engine::ParticleSystem> myPS{this, "myPS"};
  bool isAvaliable = true;
  engine::Vec2 startPos{};
  SequenceHandle flight;
};
