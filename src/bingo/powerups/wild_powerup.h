#pragma once

#include "engine/scene/component.h"

namespace ui {
class Image;
}

/// The indicator of the wild power-up, which no group of power-ups offers yet: it shows for a few seconds, or
/// until a daub is made.
class WildPowerupManager final : public engine::Component {
 public:
  static inline engine::Event<> OnWildActive, OnWildComplete;

  WildPowerupManager();

  void Active();
  void Complete();

 private:
  void Start() override;
  Sequence Drain();

  Field<Node> wildObj{this, "wildObj"};
  Field<ui::Image> progress{this, "progress"};
  SequenceHandle draining;
};

/// A flag that tells its observers of every write.
class FlagSubject {
 public:
  engine::Event<bool> observers;

  bool Value() const { return value; }
  void Set(bool flag) { observers.Raise(value = flag); }

 private:
  bool value = false;
};
using WildPowerupSubject = FlagSubject;
using DaubSubject = FlagSubject;

/// Starts the indicator when its flag is set.
class WildObserver final : public engine::Object {
 public:
  explicit WildObserver(WildPowerupSubject& subject);
};

/// Logs its flag, and ends the indicator at a daub.
class DaubObserver final : public engine::Object {
 public:
  explicit DaubObserver(DaubSubject& subject);
  static void DaubIsMade() { WildPowerupManager::OnWildComplete.Raise(); }
};
