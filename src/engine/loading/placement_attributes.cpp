/*
 * Collects placement attributes as a scene file gives them, then works them out into anchors and
 * offsets. Take stores those present, in whatever order, and Resolve fills the gaps with defaults,
 * so it must run after the last Take.
 */
#include "engine/loading/placement_attributes.h"

#include <array>
#include <cctype>
#include <stdexcept>

#include "engine/loading/values.h"

namespace engine {
namespace {

// The position of a word here is its index in kStretchedAnchors, so the two must change together.
constexpr std::string_view kStretchedNames = "fill fill-top fill-x fill-bottom fill-left fill-y fill-right";
constexpr std::array<Edges, 7> kStretchedAnchors = {
    {{0, 0, 1, 1}, {0, 0, 1, 0}, {0, .5, 1, .5}, {0, 1, 1, 1}, {0, 0, 0, 1}, {.5, 0, .5, 1}, {1, 0, 1, 1}}};

Placement ParseAnchor(std::string_view text) {
  Edges corners;
  if (!text.empty() && !std::isalpha(static_cast<unsigned char>(text.front()))) {
    ParseValue(text, corners);
  } else if (text.starts_with("fill")) {
    corners = kStretchedAnchors.at(ParseChoice(text, kStretchedNames));
  } else {
    const Vec2 point = Parse<Alignment>(text).share;
    return {point, point};
  }
  return {corners.Start(), corners.End()};
}

}  // namespace

bool PlacementAttributes::Take(std::string_view name, std::string_view text) {
  if (name == "anchor")
    anchor = ParseAnchor(text);
  else if (name == "origin")
    origin = ParseAnchor(text).anchorMin;
  else if (name == "pos")
    ParseValue(text, position);
  else if (name == "size")
    ParseValue(text, size);
  else if (name == "margin")
    ParseValue(text, margin);
  else
    return false;
  return true;
}

Placement PlacementAttributes::Resolve(Vec2 naturalSize) const {
  const bool placed = size || position || naturalSize != Vec2();
  Placement result = anchor.value_or(placed ? ParseAnchor("center") : Placement());
  const Vec2 extent = size.value_or(naturalSize);
  const Vec2 shift = position.value_or(Vec2());
  // Without an origin the node's own point matches its anchor: anchored at 1 with an extent of
  // 100, it spans -100 to 0 and ends at the anchor.
  const Vec2 ownPoint = origin.value_or(result.anchorMin);
  for (int axis = 0; axis < 2; ++axis) {
    const bool stretched = result.anchorMin[axis] != result.anchorMax[axis];
    // A stretched axis ignores the extent, a fixed one the margin. With no shift, margins of 8 and
    // 12 give offsets 8 and -12; extent 100, origin .5 and shift 10 give -40 and 60.
    result.offsetMin[axis] =
        shift[axis] + (stretched ? margin.Start()[axis] : -extent[axis] * ownPoint[axis]);
    result.offsetMax[axis] =
        stretched ? shift[axis] - margin.End()[axis] : result.offsetMin[axis] + extent[axis];
  }
  return result;
}

}  // namespace engine
