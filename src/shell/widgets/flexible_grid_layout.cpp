/*
 * Lays out the active children row by row in a grid. `Shape` derives columns and rows from their
 * count, `CellSize` divides the room by that shape, and both the placing and the content size
 * build on these two.
 */
#include "shell/widgets/flexible_grid_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/loading/registration.h"

namespace Quorin {
namespace {

using engine::Vec2;

const engine::Registration<FlexibleGridLayout> kRegistration("FlexibleGridLayout");

}  // namespace

void ParseValue(std::string_view text, FlexibleGridLayout::FitType& fitType) {
  fitType =
      FlexibleGridLayout::FitType(engine::ParseChoice(text, "Uniform Width Height FixedRows FixedColumns"));
}

glm::ivec2 FlexibleGridLayout::Shape() const {
  using enum FitType;
  // Counting at least one child keeps the shape at 1 by 1 for an empty grid, so no division by
  // zero follows.
  const int count = std::max(1, static_cast<int>(ActiveChildren().size()));
  const int side = static_cast<int>(std::ceil(std::sqrt(count)));
  const bool fixed = _fitType == FixedRows || _fitType == FixedColumns;
  int columns = fixed ? std::max(1, *_columns) : side;
  int rows = fixed ? std::max(1, *_rows) : side;
  // Rounds up: five children start from a side of 3, and Width gives 3 columns and 2 rows, Height
  // 2 columns and 3 rows.
  if (_fitType != Height && _fitType != FixedRows) rows = (count + columns - 1) / columns;
  if (_fitType != Width && _fitType != FixedColumns) columns = (count + rows - 1) / rows;
  return {columns, rows};
}

Vec2 FlexibleGridLayout::CellSize(Vec2 room) const {
  const bool fixed = _fitType == FitType::FixedRows || _fitType == FitType::FixedColumns;
  // One gap is added because n cells have n - 1 gaps. A width of 310 with padding 20, gap 10 and 3
  // columns gives 300 / 3 - 10 = 90.
  const Vec2 shared = (room - padding->Total() + *gap) / Vec2(Shape()) - *gap;
  return {fixed && !_fitX ? _cellSize->x : shared.x, fixed && !_fitY ? _cellSize->y : shared.y};
}

Vec2 FlexibleGridLayout::ContentSize(Vec2 room) const {
  return Vec2(Shape()) * (CellSize(room) + *gap) - *gap + padding->Total();
}

void FlexibleGridLayout::Arrange(Vec2 size) {
  const int columns = Columns();
  const Vec2 cell = CellSize(size);
  int i = 0;
  for (Node* child : ActiveChildren()) {
    // Integer division picks the row: with 3 columns, child 4 lands in column 1 of row 1.
    child->PlaceByLayout({padding->Start() + Vec2(i % columns, i / columns) * (cell + *gap), cell});
    ++i;
  }
}

}  // namespace Quorin
