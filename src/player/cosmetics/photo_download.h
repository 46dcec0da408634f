#pragma once

#include <string>

#include "engine/graphics/picture.h"
#include "engine/scene/callback.h"
#include "engine/sequence/sequence.h"

/// Fetches a picture and cuts it round. It ends after calling one of the callbacks.
engine::Sequence DownloadPhoto(std::string url, engine::Callback<> onError,
                               engine::Callback<engine::Picture> onSuccess);
