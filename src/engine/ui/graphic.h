#pragma once

#include "engine/scene/component.h"

namespace ui {

/// Something drawn in one colour or tint.
class Graphic : public engine::Component {
 public:
  engine::Color GetColor() const { return color; }
  void SetColor(engine::Color value) { Change(color, value); }
  void SetAlpha(float alpha) { SetColor(color->WithAlpha(alpha)); }

 protected:
  /// Sets a value that shows, and tells whether it was another before.
  template <class T>
  static bool Change(Setting<T>& setting, const T& value) {
    if (*setting == value) return false;
    setting = value;
    Node::NoteChange();
    return true;
  }

 private:
  Setting<engine::Color> color{this, "color"};
};

}  // namespace ui
