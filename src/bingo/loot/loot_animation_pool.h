#pragma once

#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}
namespace ui {
class Element;
class Graphic;
class Image;
class Text;
}  // namespace ui

/// The parts of one flying item. Each is the node of that id inside it, and may be left out.
class LootAnimationData final : public engine::Component {
 public:
  LootAnimationData();

  /// The rectangle that moves: the component's own node.
  Ref<Node> Parent;
  OptionalField<ui::Image> Icon;
  OptionalField<ui::Element> GlowUIE;
  OptionalField<engine::ParticleSystem> PS;
  OptionalField<ui::Text> Text;
  OptionalField<ui::Element> TextUIE;
  OptionalField<ui::Graphic> MyGraphic;
};

/// Lends the flying items inside its node, round robin: one that is still in the air may be lent again.
class LootAnimationPool final : public engine::Component {
 public:
  LootAnimationData& GetOne();

 private:
  std::vector<Ref<LootAnimationData>> pool;
  size_t curIndex = 0;
};
