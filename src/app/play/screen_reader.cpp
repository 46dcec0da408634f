/*
 * Searches the scene tree for what a script names and works out where a finger could touch it.
 * Both searching and describing go through one walk that skips hidden branches, so scripts cannot
 * match what a player does not see. Finding a node is not enough to tap it: the touch point also
 * needs the node and whatever lies under the finger to be at rest. Nothing is remembered between
 * calls, so callers ask again after each frame.
 */
#include "app/play/screen_reader.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "app/play/driver.h"
#include "engine/loading/scenes.h"
#include "engine/menus/menu_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace app {
namespace {

using engine::Node;
using engine::Vec2;

constexpr std::array<Vec2, 5> kAimPoints = {{{.5, .5}, {.25, .25}, {.75, .25}, {.25, .75}, {.75, .75}}};

template <class Visit>
void ForEachShown(Node& node, const Visit& visit) {
  const engine::Pose& pose = node.GetPose();
  // Returning before the visit drops the whole branch, so a shown child of a hidden parent is not
  // found; a scale of 0 on either axis makes the product 0.
  if (!node.ActiveSelf() || !pose.touchable || node.Alpha() <= 0 || node.Scale().x * node.Scale().y == 0)
    return;
  visit(node);
  for (const auto& child : node.Children()) ForEachShown(*child, visit);
}

// Matches the ids from the innermost outwards and passes over nodes in between: `a/c` fits a node
// c inside b inside a. The list is a copy because matching uses it up.
bool HasPath(const Node& node, std::vector<std::string_view> ids) {
  for (const Node* outer = &node; outer && !ids.empty(); outer = outer->Parent()) {
    if (outer->Id() == ids.back()) ids.pop_back();
  }
  return ids.empty();
}

/// A player waits for a screen to stop moving before aiming at it.
bool IsArriving(const Node* node) {
  // The ancestors count too, since a button at rest still moves with a popup that is sliding in.
  for (; node; node = node->Parent()) {
    const engine::Pose& pose = node->GetPose();
    if (pose.alpha != 1 || pose.scale != 1 || pose.offset != Vec2()) return true;
  }
  return false;
}

}  // namespace

std::vector<Node*> ScreenReader::Find(const std::string& target) {
  const bool byText = target.starts_with('"');
  if (target.size() < 2 || (!byText && !target.starts_with('#')))
    throw PlayFailure("a target is #id or \"text\"");
  // Text loses both quotes and an id only its '#': `"OK"` has 4 characters, of which 2 remain from
  // index 1.
  const auto wanted = engine::Parse<std::string>(target.substr(1, target.size() - (byText ? 2 : 1)));
  const auto ids = engine::Split(wanted, "/");
  std::vector<Node*> found;
  ForEachShown(engine::Scenes::Root(), [&](Node& node) {
    const auto* text = byText ? node.Get<ui::Text>() : nullptr;
    if (byText ? text && text->ShownText() == wanted : node.Id() == ids.back() && HasPath(node, ids))
      found.push_back(&node);
  });
  return found;
}

std::optional<Vec2> ScreenReader::TouchPoint(const Node& node) {
  if (IsArriving(&node)) return std::nullopt;
  const auto* text = node.Get<ui::Text>();
  // The centre comes first, then a point in each quarter, so a partly covered node can still be
  // reached. On a 200 by 100 node these are (100, 50), then (50, 25) and so on. A text with a link
  // is aimed at the link each time.
  for (const Vec2 aim : kAimPoints) {
    const Vec2 point = (text ? text->FirstLinkPlace() : std::nullopt)
                           .value_or(node.WorldTransform().Apply(node.Size() * aim));
    const Node* hit = ui::Canvas::HitTest(point);
    if (!hit || IsArriving(hit)) continue;
    const auto* button = hit->Get<ui::Button>();
    if (button && !button->Interactable()) continue;
    // The finger may land on something within the node, or on a touch handler around it, as when
    // the target is the label of a button. Anything else is covering the node.
    if (hit->IsInside(node) || (node.IsInside(*hit) && hit->Get<ui::TouchHandler>())) return point;
  }
  return std::nullopt;
}

std::optional<Vec2> ScreenReader::TouchPoint(const std::string& target) {
  for (const Node* node : Find(target)) {
    if (const auto point = TouchPoint(*node)) return point;
  }
  return std::nullopt;
}

std::string ScreenReader::TextOf(const Node& node) {
  if (const auto* own = node.Get<ui::Text>()) return own->ShownText();
  std::string joined;
  for (const auto& child : node.Children()) {
    ForEachShown(*child, [&](const Node& inner) {
      const auto* text = inner.Get<ui::Text>();
      if (text && !text->GetText().empty()) joined += (joined.empty() ? "" : " ") + text->ShownText();
    });
  }
  return joined;
}

std::string ScreenReader::Describe() {
  std::string lines;
  ForEachShown(engine::Scenes::Root(), [&](const Node& node) {
    const auto add = [&](std::string_view kind, std::string_view note) {
      lines += fmt::format("  {} {}{}{}\n", kind, node.Id().empty() ? "" : "#", node.Id(), note);
    };
    // A node is listed once, under the first kind that fits. Text without an id inside a button is
    // left out, because the button's line already shows it.
    if (node.Get<ui::Menu>())
      add("menu", "");
    else if (node.Get<ui::Popup>())
      add("popup", "");
    else if (node.Get<ui::Group>())
      add("group", "");
    else if (node.Get<ui::Button>())
      add("  button", fmt::format(" \"{}\"{}", TextOf(node), TouchPoint(node) ? "" : " (out of reach)"));
    else if (node.Get<ui::Text>() && !TextOf(node).empty() &&
             (!node.Id().empty() || !node.GetInParents<ui::Button>()))
      add("  text", fmt::format(" \"{}\"", TextOf(node)));
  });
  return lines;
}

}  // namespace app
