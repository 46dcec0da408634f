#pragma once

#include "engine/effects/curve.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace ui {
class Element;
class Image;
class Menu;
class Text;
}  // namespace ui
class SizeScaler;

/// Counts from 5 to 0, then starts the prepared round and opens the gameplay screen.
class CountDownMenu final : public engine::Component {
 private:
  void Awake() override;
  void OnShow();
  void OnHide();
  Sequence CountingDown();
  void ShowCount(int count);

  Field<ui::Menu> myMenu{this, "Countdown_MENU"};
  Field<SizeScaler> bgSizeScaler{this, "background"};
  Field<ui::Image> background{this, "background"};
  Field<ui::Text> roomNameTXT{this, "roomNameTXT"};
  Field<ui::Element> counterUIE{this, "counterUIE"};
  Field<ui::Image> counterBall{this, "counterBall"};
  Field<ui::Text> counterTXT{this, "counterTXT"};
  Setting<engine::Curve> zoomingAnimCurve{this, "zoomingAnimCurve"};
  /// The ball behind each count, from 0 upwards.
  Setting<std::vector<engine::Picture>> balls{this, "balls"};

  SequenceHandle counting;
};
