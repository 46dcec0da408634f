#pragma once

#include "engine/scene/event.h"

using IntEvent = engine::Event<int>;
using IntBoolEvent = engine::Event<int, bool>;
