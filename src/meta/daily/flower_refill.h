#pragma once

/// Flowers grow one after another from `start`, until `most` of them wait. Times are seconds on one clock.
struct FlowerRefill {
  /// False when the settings let no flower grow.
  bool Runs() const { return minutesEach > 0 && most > 0; }
  int Available(double now) const;
  /// When the flower with that number, counted from 1, has grown.
  double ReadyAt(int flower) const;
  /// The new start once `taken` flowers are collected. The growing one is kept, unless the refill was full.
  double StartAfterTaking(int taken, double now) const { return taken < most ? ReadyAt(taken) : now; }

  double start = 0;
  int minutesEach = 0, most = 0;
};
