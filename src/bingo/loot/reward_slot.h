#pragma once

#include "engine/scene/component.h"

namespace ui {
class Element;
class Text;
}  // namespace ui

/// One counter of the rewards board.
class RewardSlot final : public engine::Component {
 public:
  RewardSlot();

  /// Counts up to the number after the delay, in place of an update that still waits. Off screen it jumps.
  void SetNumber(int newNumber, bool immediate, float startAfter = 0);
  void Clear() { SetNumber(0, /*immediate=*/true); }

 private:
  void Show(int value);

  Field<ui::Text> numberTXT;
  /// A counter that has one stays out of sight until it has something to count.
  OptionalField<ui::Element> myUIE;
  int number = 0;
  SequenceHandle delayedStart, countUp;
};
