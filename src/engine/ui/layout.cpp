/*
 * Sizes and places active children in a line or a grid. Measuring and placing share the same
 * helpers, Sizes and Total for a line, Shape and Cell for a grid, so ContentSize agrees with what
 * Arrange does in the same room. Corner adds the leading padding itself, so the content size
 * passed to it must leave padding out.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/loading/registration.h"

namespace ui {
namespace {

using engine::Node;
using engine::Vec2;

const engine::Registration<Row> kRow("Row");
const engine::Registration<Column> kColumn("Column");
const engine::Registration<Grid> kGrid("Grid");

bool Stretches(const Node& node, int axis) {
  return node.GetPlacement().anchorMin[axis] != node.GetPlacement().anchorMax[axis];
}

}  // namespace

std::vector<Node*> Layout::ActiveChildren() const {
  std::vector<Node*> active;
  for (const auto& child : GetNode().Children()) {
    if (child->ActiveSelf()) active.push_back(child.get());
  }
  return active;
}

Vec2 Layout::Corner(Vec2 size, Vec2 content) const {
  return padding->Start() + (size - padding->Total() - content) * align->share;
}

std::vector<Vec2> Line::Sizes(const std::vector<Node*>& children, Vec2 room) const {
  const Vec2 inner = room - padding->Total();
  std::vector<Vec2> sizes;
  for (const Node* child : children) {
    Vec2& size = sizes.emplace_back(child->GetPlacement().offsetMax - child->GetPlacement().offsetMin);
    for (int side = 0; side < 2; ++side) {
      if (Stretches(*child, side)) {
        // Across the line, the offsets adjust the room: 200 with offsets of 10 and -10 gives 180.
        // Along it, the side counts as 0 until the share is known.
        size[side] = side == axis ? 0 : std::max(0.0F, size[side] + inner[side]);
      } else if (size[side] == 0 && !child->Components().empty()) {
        size[side] = child->Components().front()->NaturalSize()[side];
      }
    }
  }
  const auto stretches = [this](const Node* child) { return Stretches(*child, axis); };
  // With 300 of room, gaps of 10 and sides of 100, 0 and 0, the total is 120, so two stretching
  // children get 90 each. When none stretches, the quotient goes unused.
  const float share =
      std::max(0.0F, inner[axis] - Total(sizes)[axis]) / float(std::ranges::count_if(children, stretches));
  for (size_t i = 0; i < sizes.size(); ++i) {
    if (stretches(children[i])) sizes[i][axis] = share;
  }
  return sizes;
}

Vec2 Line::Total(const std::vector<Vec2>& sizes) const {
  Vec2 total{};
  for (const Vec2& size : sizes) {
    total[axis] += size[axis] + (&size == sizes.data() ? 0 : (*gap)[axis]);
    total[1 - axis] = std::max(total[1 - axis], size[1 - axis]);
  }
  return total;
}

Vec2 Line::ContentSize(Vec2 room) const { return Total(Sizes(ActiveChildren(), room)) + padding->Total(); }

void Line::Arrange(Vec2 size) {
  const std::vector<Node*> children = ActiveChildren();
  const std::vector<Vec2> sizes = Sizes(children, size);
  float along = Corner(size, Total(sizes))[axis];
  for (size_t i = 0; i < children.size(); ++i) {
    // Across the line each child is aligned by its own size; along it the run is aligned as a
    // whole.
    Vec2 place = Corner(size, sizes[i]);
    place[axis] = std::exchange(along, along + sizes[i][axis] + (*gap)[axis]);
    children[i]->PlaceByLayout({place, sizes[i]});
  }
}

void Grid::SetCellSize(Vec2 size) {
  cell = size;
  Node::NoteChange();
}

glm::ivec2 Grid::Shape(Vec2 room) const {
  const int count = std::max(1, static_cast<int>(ActiveChildren().size()));
  // The last cell needs no gap after it, so one gap is added to the room: 320 with cells of 100
  // and gaps of 10 fits 330 / 110 = 3.
  const float fitting =
      cell->x > 0 ? (room.x - padding->Total().x + gap->x) / (cell->x + gap->x) : float(count);
  const int across = columns > 0 ? *columns : std::clamp(static_cast<int>(fitting), 1, count);
  // Rounds up: 7 children at 3 across need (7 + 2) / 3 = 3 rows.
  return {across, (count + across - 1) / across};
}

Vec2 Grid::Cell(Vec2 room) const {
  const Vec2 shared = (room - padding->Total() + *gap) / Vec2(Shape(room)) - *gap;
  return {cell->x > 0 ? cell->x : shared.x, cell->y > 0 ? cell->y : shared.y};
}

Vec2 Grid::ContentSize(Vec2 room) const {
  return Vec2(Shape(room)) * (Cell(room) + *gap) - *gap + padding->Total();
}

void Grid::Arrange(Vec2 size) {
  const glm::ivec2 shape = Shape(size);
  const Vec2 cellSize = Cell(size);
  const Vec2 corner = Corner(size, ContentSize(size) - padding->Total());
  int i = 0;
  for (Node* child : ActiveChildren()) {
    // Integer division and remainder give whole cells: by column with 3 rows, child 4 lands in
    // column 1, row 1, counting from 0.
    const Vec2 place = byColumn ? Vec2(i / shape.y, i % shape.y) : Vec2(i % shape.x, i / shape.x);
    child->PlaceByLayout({corner + place * (cellSize + *gap), cellSize});
    ++i;
  }
}

}  // namespace ui
