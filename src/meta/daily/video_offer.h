#pragma once

#include <string>

#include "shell/localization/phrase.h"
#include "store/ads/admanager.h"

class RewardedVideoContainer;

/// Plays a video for the offer in `container`, whose button waits meanwhile and is given back however the
/// video ends.
void WatchVideo(RewardedVideoContainer& container, Admanager::RewardType placement,
                engine::Callback<> onReward);

void ConfirmVideoReward(const Phrase& body, engine::Callback<> onClosed);
void RecordVideoWatched(const std::string& designEvent);
