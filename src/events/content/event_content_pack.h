#pragma once

#include "protocol/event_content_pack.h"

using protocol::EventContentDamage;
using protocol::EventContentPack;
using protocol::kMaxEventContentBytes;
using protocol::ReadEventContentPack;
