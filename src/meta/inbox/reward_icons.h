#pragma once

#include <vector>

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "meta/inbox/inbox_data.h"

/// One part of a message's gift as the inbox shows it.
struct RewardIcon {
  engine::Picture picture;
  int amount = 0;
};

/// Coins, flowers, then each distinct item that is exactly a reward kind's name, with how many of it; other
/// names show nothing.
std::vector<RewardIcon> RewardIconsOf(const InboxData& data);

/// Hides the copies of a template at once, and lets them go at the end of the frame.
void DestroyCopies(std::vector<engine::Ref<engine::Node>>& copies);
