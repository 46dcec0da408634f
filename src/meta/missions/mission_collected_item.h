#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// One item of the strip that shows what the last round collected.
class MissionCollectedItem final : public engine::Component {
 public:
  void InitializeItem(const engine::Picture& sprite, int amount);

 private:
  Field<ui::Image> iconIMG{this, "iconIMG"};
  Field<ui::Text> amountTXT{this, "amountTXT"};
};
