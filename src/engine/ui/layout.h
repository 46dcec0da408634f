#pragma once

#include "engine/scene/component.h"

namespace ui {

/// Places its node's active children, overriding their own anchors.
class Layout : public engine::Component {
 public:
  /// The size that the children need, padding included, when there is `room` for them.
  virtual engine::Vec2 ContentSize(engine::Vec2 room) const = 0;
  engine::Vec2 NaturalSize() const override { return ContentSize({}); }

 protected:
  std::vector<Node*> ActiveChildren() const;
  /// Where content of that size starts inside the node, by `align` and `padding`.
  engine::Vec2 Corner(engine::Vec2 size, engine::Vec2 content) const;

  Setting<engine::Edges> padding{this, "padding"};
  Setting<engine::Vec2> gap{this, "gap"};
  Setting<engine::Alignment> align{this, "align"};
};

/// Children one after another, each at its own size; a side of 0 takes the content's natural size. Children
/// that stretch along the line share the room that is left, and those that stretch across it fill it.
class Line : public Layout {
 public:
  void Arrange(engine::Vec2 size) override;
  engine::Vec2 ContentSize(engine::Vec2 room) const override;

 protected:
  explicit Line(int axis) : axis(axis) {}

 private:
  std::vector<engine::Vec2> Sizes(const std::vector<Node*>& children, engine::Vec2 room) const;
  engine::Vec2 Total(const std::vector<engine::Vec2>& sizes) const;

  int axis;
};

class Row final : public Line {
 public:
  Row() : Line(0) {}
};

class Column final : public Line {
 public:
  Column() : Line(1) {}
};

/// Children in equal cells, row by row, or column by column with `byColumn`.
class Grid final : public Layout {
 public:
  engine::Vec2 CellSize() const { return cell; }
  void SetCellSize(engine::Vec2 size);

  void Arrange(engine::Vec2 size) override;
  engine::Vec2 ContentSize(engine::Vec2 room) const override;

 private:
  glm::ivec2 Shape(engine::Vec2 room) const;
  engine::Vec2 Cell(engine::Vec2 room) const;

  /// A side of 0 shares out the node's size.
  Setting<engine::Vec2> cell{this, "cell"};
  /// 0 takes as many as fit.
  Setting<int> columns{this, "columns"};
  Setting<bool> byColumn{this, "byColumn"};
};

}  // namespace ui
