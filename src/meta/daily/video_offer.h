#pragma once

#include <string>

#include "store/ads/admanager.h"

class RewardedVideoContainer;

/// Plays a video for the offer in `container`, whose button waits meanwhile and is given back however the
/// video ends.
void WatchVideo(RewardedVideoContainer& container, Admanager::RewardType placement,
                engine::Callback<> onReward);

void ConfirmVideoReward(const std::string& body, engine::Callback<> onClosed);
void RecordVideoWatched(const std::string& designEvent);

/// The translation of `text`, with the number in place of its "{0}".
std::string WithAmount(const std::string& text, int amount);
