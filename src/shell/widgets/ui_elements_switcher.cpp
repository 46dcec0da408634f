/*
 * Swaps the visible element or picture, on request or on a timer. Both timed switchers share one
 * loop: StartSwitching rewinds the subclass, then a repeating call steps it on through Switch.
 */
#include "shell/widgets/ui_elements_switcher.h"

#include "engine/loading/registration.h"
#include "engine/menus/ui_element.h"
#include "engine/ui/image.h"

namespace {

const engine::Registration<UIElementsSwitcher> kSwitcher("UIElementsSwitcher",
                                                         {{"GoToElement", &UIElementsSwitcher::GoToElement},
                                                          {"GoToElementImmediate",
                                                           &UIElementsSwitcher::GoToElementImmediate},
                                                          {"Next", &UIElementsSwitcher::Next},
                                                          {"Previous", &UIElementsSwitcher::Previous}});
const engine::Registration<UIElementsAutoSwitcher> kAutoSwitcher(
    "UIElementsAutoSwitcher",
    {{"StartSwitching", &AutoSwitcher::StartSwitching}, {"StopSwitching", &AutoSwitcher::StopSwitching}});
const engine::Registration<SpriteAutoSwitcher> kSpriteSwitcher(
    "SpriteAutoSwitcher",
    {{"StartSwitching", &AutoSwitcher::StartSwitching}, {"StopSwitching", &AutoSwitcher::StopSwitching}});

}  // namespace

void UIElementsSwitcher::Change(int index, bool immediate) {
  const Ref<ui::Element> next = elements[index];
  // Hiding comes before showing, so a change to the element that is already current still ends
  // with it visible.
  elements[std::exchange(curIndex, index)]->ChangeVisibility(false, immediate);
  next->ChangeVisibility(true, immediate);
}

void AutoSwitcher::StartSwitching() {
  Rewind();
  // The first step waits a full interval too, so nothing moves right after the rewind.
  InvokeRepeating(timeBetweenSwitches, timeBetweenSwitches, [this] { Switch(); });
}

void SpriteAutoSwitcher::Start() {
  // Read once here. Until then the length is 0 and Switch does nothing.
  spritesLength = static_cast<int>(sprites->size());
  if (spritesLength > 0) targetImage->SetPicture(sprites->front());
}

void SpriteAutoSwitcher::Switch() {
  if (spritesLength == 0) return;
  // Three pictures give 0, 1, 2 and 0 again; the check above keeps the divisor from being 0.
  curIndex = (curIndex + 1) % spritesLength;
  targetImage->SetPicture(sprites->at(curIndex));
}
