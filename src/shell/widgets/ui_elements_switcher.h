#pragma once

#include <vector>

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace ui {
class Element;
class Image;
}  // namespace ui

/// Shows exactly one of a list of elements.
class UIElementsSwitcher final : public engine::Component {
 public:
  void GoToElement(int elementIndex) { Change(elementIndex, false); }
  void GoToElementImmediate(int elementIndex) { Change(elementIndex, true); }
  void Next() { GoToElement(curIndex + 1 < elements.Count() ? curIndex + 1 : 0); }
  void Previous() { GoToElement((curIndex > 0 ? curIndex : elements.Count()) - 1); }

 private:
  void Change(int index, bool immediate);

  Fields<ui::Element> elements{this, "elements"};
  int curIndex = 0;
};

/// Steps something on at a fixed interval. Each StartSwitching adds a timer, and StopSwitching ends them all.
class AutoSwitcher : public engine::Component {
 public:
  void StartSwitching();
  void StopSwitching() { CancelAllInvokes(); }
  virtual void Switch() = 0;

 private:
  virtual void Rewind() = 0;

  Setting<float> timeBetweenSwitches{this, "timeBetweenSwitches", 2};
};

/// Steps the UIElementsSwitcher of its node.
class UIElementsAutoSwitcher final : public AutoSwitcher {
 public:
  void Switch() override { myUIESwitcher().Next(); }

 private:
  void Rewind() override { myUIESwitcher().GoToElement(0); }
  UIElementsSwitcher& myUIESwitcher() const {
    return *Ref<UIElementsSwitcher>(GetNode().Get<UIElementsSwitcher>());
  }
};

/// Cycles an image through a list of pictures.
class SpriteAutoSwitcher final : public AutoSwitcher {
 public:
  void Switch() override;

 private:
  void Start() override;
  void Rewind() override { curIndex = 0; }

  Field<ui::Image> targetImage{this, "targetImage"};
  Setting<std::vector<engine::Picture>> sprites{this, "sprites"};
  int curIndex = 0;
  int spritesLength = 0;
};
