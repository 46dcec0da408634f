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
/// otherwise. A credit that a fly-in will bring is held back from the label until its icons land, so that
/// each grant shows when its own animation does.
class CurrencyCounter final : public engine::Component {
 public:
  CurrencyCounter();

  /// Shows a balance, less what is held back.
  void Show(int balance);
  /// Holds back a credit that a later fly-in brings.
  void Hold(int value);
  /// Flies icons in and then counts up to what `balance` says by then, less what is still held back. It
  /// replaces a fly-in that is under way, and lands what that one carried too.
  void FlyIn(int value, Ref<Node> start, float startAfter, std::function<int()> balance);

 private:
  void OnEnable() override;
  /// A fly-in that is cut short lands at once.
  void OnDisable() override;
  Sequence Fly(int value, Ref<Node> start, float startAfter);
  /// Lets go of what the fly-in carries.
  void Land();
  void Display(int number);

  Field<ui::Text> label;
  Field<engine::PartAnimator> icon;
  Fields<PointToPointMotion> pool;
  int shown = 0;
  /// Credited, but waiting for a fly-in to land.
  int held = 0;
  /// What the fly-in under way lets go of when it lands.
  int carried = 0;
  std::function<int()> balance;
  SequenceHandle flying;
};
