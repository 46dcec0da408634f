#pragma once

#include <functional>

#include "engine/scene/component.h"

class PointToPointMotion;
namespace engine {
class PartAnimator;
}
namespace ui {
class Text;
}

/// A balance in the header, and the icons that fly to it: from the middle of its own node unless told
/// otherwise.
class CurrencyCounter final : public engine::Component {
 public:
  CurrencyCounter();

  void Show(int amount);
  /// Flies icons in and then counts up to what `balance` says by then. It replaces a fly-in that is under
  /// way.
  void FlyIn(int value, Ref<Node> start, float startAfter, std::function<int()> balance);

 private:
  Sequence Fly(int value, Ref<Node> start, float startAfter, std::function<int()> balance);

  Field<ui::Text> label;
  Field<engine::PartAnimator> icon;
  Fields<PointToPointMotion> pool;
  int shown = 0;
  SequenceHandle flying;
};
