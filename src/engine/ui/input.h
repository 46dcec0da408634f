#pragma once

#include <string>

#include "engine/graphics/geometry.h"
#include "engine/scene/event.h"

namespace engine {
class Runtime;
}

namespace ui {

/// The finger or mouse, in canvas space.
struct Touch {
  engine::Vec2 position{}, start{};
  /// The movement since the last notice.
  engine::Vec2 delta{};
};

/// A second base for components that take touches. A touch goes to the topmost such node, and then upwards:
/// the press and tap to the first node that takes taps, the drag to the first one that takes drags.
class TouchHandler {
 public:
  virtual bool TakesTaps() const { return false; }
  virtual bool TakesDrags() const { return false; }
  /// The touch area is never smaller than this.
  virtual float SmallestTouchSide() const { return 0; }

  virtual void OnPress(const Touch& /*touch*/) {}
  /// Follows every press: before the tap, or when a drag takes the touch away.
  virtual void OnRelease() {}
  virtual void OnTap(const Touch& /*touch*/) {}

  virtual void OnPossibleDrag(const Touch& /*touch*/) {}
  virtual void OnBeginDrag(const Touch& /*touch*/) {}
  virtual void OnDrag(const Touch& /*touch*/) {}
  virtual void OnEndDrag(const Touch& /*touch*/) {}
  /// Goes to the node that would take a drag; positive is away from the player.
  virtual void OnWheel(float /*notches*/) {}

  /// The pointer came over, or left, this node or one inside it.
  virtual void OnPointerEnter() {}
  virtual void OnPointerExit() {}

 protected:
  ~TouchHandler() = default;
};

enum class Key { Back, Backspace, Enter, Tab };

/// Touches and keys. The window or the play driver reports them, and they take effect in the next frame.
class Input {
 public:
  static void TouchDown(engine::Vec2 position);
  static void TouchMove(engine::Vec2 position);
  static void TouchUp(engine::Vec2 position);
  static void Wheel(float notches);
  static void Press(Key key);
  static void Type(const std::string& text);
  /// Ends the touch in progress without a tap.
  static void CancelTouch();

  static engine::Vec2 Position();
  static bool IsDown();

  static inline engine::Event<Key> OnKey;
  static inline engine::Event<const std::string&> OnText;

 private:
  friend class engine::Runtime;

  static void Reset();
  static void Dispatch();
};

}  // namespace ui
