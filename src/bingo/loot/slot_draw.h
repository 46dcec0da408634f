#pragma once

#include <algorithm>
#include <vector>

#include "shell/foundations/z_helper.h"

/// `count` different slots out of those given, at random; all of them when there are no more.
inline std::vector<int> DrawSlots(std::vector<int> slots, int count) {
  ZHelper::ShuffleList(slots);
  slots.resize(std::clamp<int>(count, 0, slots.size()));
  return slots;
}
