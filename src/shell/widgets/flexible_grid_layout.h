#pragma once

#include "engine/ui/layout.h"

namespace Quorin {

/// A grid whose rows, columns and cell size follow the number of its children and its own size.
class FlexibleGridLayout final : public ui::Layout {
 public:
  enum class FitType { Uniform, Width, Height, FixedRows, FixedColumns };

  int Columns() const { return Shape().x; }

  void Arrange(engine::Vec2 size) override;
  engine::Vec2 ContentSize(engine::Vec2 room) const override;

 private:
  /// Columns and rows, at least one of each.
  glm::ivec2 Shape() const;
  engine::Vec2 CellSize(engine::Vec2 room) const;

  Setting<FitType> _fitType{this, "fitType"};
  Setting<int> _rows{this, "rows"};
  Setting<int> _columns{this, "columns"};
  Setting<engine::Vec2> _cellSize{this, "cellSize"};
  /// Whether the cells' width and height share out the node; only the two fixed kinds ask.
  Setting<bool> _fitX{this, "fitX"};
  Setting<bool> _fitY{this, "fitY"};
};

void ParseValue(std::string_view text, FlexibleGridLayout::FitType& fitType);

}  // namespace Quorin
