#pragma once

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace ui {
class Element;
class Image;
class Text;
}  // namespace ui

/// One ball of the call rail.
class CallSlot final : public engine::Component {
 public:
  /// Shows a call, and rolls the ball in.
  void SetData(const std::string& letter, int number, engine::Color color, const engine::Picture& icon);
  void Hide(bool immediate);

 private:
  Field<ui::Element> myUIE{this, "ball"};
  Field<ui::Image> circleIMG{this, "circleIMG"};
  Field<ui::Text> letterTXT{this, "letterTXT"};
  Field<ui::Text> numberTXT{this, "numberTXT"};
};

/// Speaks each call, and shows the latest ones on the rail with the newest first.
class CallsAnnouncer final : public engine::Component {
 private:
  void Start() override;
  void OnCallMade(int number, int indexInList, int letterIndex);
  void ClearData();
  /// Puts the newest ball in the first place, and slides the others along.
  void RepositionSlots();
  Sequence RepositioningSlots();

  Fields<CallSlot> callSlots{this, "callSlot"};
  Fields<Node> slotsPositions{this, "callPlace"};
  /// The ball and the ink of each letter, from B to O.
  Setting<std::vector<engine::Picture>> sprites{this, "sprites"};
  Setting<std::vector<engine::Color>> colors{this, "colors"};

  std::vector<Ref<CallSlot>> visibleCallSlots;
  SequenceHandle repositioningEnum;
};
