#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

/// What a player would frown at on an open screen: a label with no translation, a text outside its box, a
/// button off the screen or cut by the window's edge, a text whose letters anything drawn later covers, two
/// buttons whose pictures touch, and, in another language than English, a text left in English in whole or in
/// part. Labels are also checked in the screen's hidden parts.
std::vector<std::string> AuditScreen(const engine::Node& screen);
