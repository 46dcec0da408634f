#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

/// What a player would frown at on an open screen: a label with no translation, a text outside its box, a
/// button off the screen, a button of a menu or popup over the letters of a text around it. Labels are also
/// checked in the screen's hidden parts.
std::vector<std::string> AuditScreen(const engine::Node& screen);
