#pragma once

#include "engine/scene/component.h"

namespace ui {
class Text;
}  // namespace ui

/// A small red count over a button.
class BadgeIcon final : public engine::Component {
 public:
  /// The number that the text shows; 0 when it shows none.
  int Count() const;
  void SetCount(int count);

 private:
  Field<ui::Text> _text{this, "badgeCountTXT"};
};
