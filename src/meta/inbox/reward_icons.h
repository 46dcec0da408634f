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

/// The coins and the flowers that a message pays, those that are not 0.
std::vector<RewardIcon> CurrencyIcons(const InboxData::Currencies& currencies);

/// Each distinct item that is exactly a reward kind's name, with how many of it, in the order of first
/// appearance; other names show nothing.
std::vector<RewardIcon> ItemIcons(const std::vector<std::string>& items);

/// Hides the copies of a template at once, and lets them go at the end of the frame.
void DestroyCopies(std::vector<engine::Ref<engine::Node>>& copies);
