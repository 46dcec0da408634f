#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace app {

/// Finds things on the screen as a player would. A target is `#id`, `#outer/inner` or `"visible text"`.
class ScreenReader {
 public:
  /// The visible nodes that fit the target, from the bottom to the top. What is closing does not count.
  static std::vector<engine::Node*> Find(const std::string& target);
  /// A point where a finger would reach the node now, if there is one.
  static std::optional<engine::Vec2> TouchPoint(const engine::Node& node);
  /// The same for the first node of the target that can be reached.
  static std::optional<engine::Vec2> TouchPoint(const std::string& target);
  /// The node's own text, or else those inside it, joined by spaces.
  static std::string TextOf(const engine::Node& node);
  /// The open menu and popup, and every visible text and button with its id.
  static std::string Describe();
};

}  // namespace app
