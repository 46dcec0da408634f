/*
 * Works out from the start time alone how many flowers have grown and when one is ready.
 */
#include "meta/daily/flower_refill.h"

#include <algorithm>

namespace {

constexpr double kSecondsPerMinute = 60;

}  // namespace

int FlowerRefill::Available(double now) const {
  if (!Runs()) return 0;
  // With 10 minutes each and a start of 1000, the time 2500 gives 2.5, cut to 2 whole flowers. A
  // time before the start gives 0.
  return static_cast<int>(std::clamp<double>((now - start) / (minutesEach * kSecondsPerMinute), 0, most));
}

double FlowerRefill::ReadyAt(int flower) const { return start + kSecondsPerMinute * minutesEach * flower; }
