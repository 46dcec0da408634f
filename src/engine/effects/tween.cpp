/*
 * Runs each change of a property as a scheduled sequence that belongs to the node. The public
 * calls read the present value and hand Start a setter; Start stops the tween in that property's
 * slot of Tweens, starts the new one and keeps a shared handle to it. Each property has its own
 * slot, so a node can move and fade at once.
 */
#include "engine/effects/tween.h"

#include <array>

#include "engine/sequence/scheduler.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

enum Property { kPosition, kScale, kAngles, kAlpha, kFill, kPropertyCount };

/// Remembers the running tweens of its node.
struct Tweens final : Component {
  std::array<SequenceHandle, kPropertyCount> running;
};

// Takes its arguments by value, because the coroutine's frame keeps those alive between steps,
// where references could dangle.
Sequence Play(float seconds, std::function<void(float)> step, Callback<> onComplete) {
  co_await Animate(seconds, std::move(step));
  onComplete();
}

template <class T, class Set>
SequenceHandle Start(Node& node, Property property, T from, T to, float seconds, Curve curve,
                     Callback<> onComplete, Set set) {
  Tweens& tweens = node.Get<Tweens>() ? *node.Get<Tweens>() : node.AddComponent<Tweens>();
  // Stopped before the new one starts, or both would set the property.
  tweens.running.at(property).Stop();
  // At the end the target itself is set, so a curve whose last value is not 1 still finishes
  // there.
  const auto step = [=, curve = std::move(curve)](float t) {
    set(t < 1 ? Lerp(from, to, curve.Evaluate(t)) : to);
  };
  SequenceHandle handle =
      Scheduler::Start(&node, Play(seconds, step, std::move(onComplete)), Scheduler::Kind::Tween);
  // A tween that is already over must not take the slot, where its completion call may have put a
  // newer one.
  if (handle.IsRunning()) tweens.running.at(property) = handle.Share();
  return handle;
}

}  // namespace

SequenceHandle Tween::Move(Node& node, Vec2 to, float seconds, Curve curve, Callback<> onComplete) {
  return Start(node, kPosition, node.Position(), to, seconds, std::move(curve), std::move(onComplete),
               [&node](Vec2 value) { node.SetPosition(value); });
}

SequenceHandle Tween::Scale(Node& node, float to, float seconds, Curve curve, Callback<> onComplete) {
  return Start(node, kScale, node.Scale(), Vec2(to), seconds, std::move(curve), std::move(onComplete),
               [&node](Vec2 value) { node.SetScale(value); });
}

SequenceHandle Tween::Rotate(Node& node, Vec3 to, float seconds, Curve curve, Callback<> onComplete) {
  return Start(node, kAngles, node.Angles(), to, seconds, std::move(curve), std::move(onComplete),
               [&node](Vec3 value) { node.SetAngles(value); });
}

SequenceHandle Tween::Fade(Node& node, float to, float seconds, Curve curve, Callback<> onComplete) {
  return Start(node, kAlpha, node.Alpha(), to, seconds, std::move(curve), std::move(onComplete),
               [&node](float value) { node.SetAlpha(value); });
}

SequenceHandle Tween::Fill(ui::Image& image, float to, float seconds, Curve curve, Callback<> onComplete) {
  return Start(image.GetNode(), kFill, image.FillAmount(), to, seconds, std::move(curve),
               std::move(onComplete), [&image](float value) { image.SetFillAmount(value); });
}

void Tween::StopAll(Node& node) { Scheduler::Stop(&node, Scheduler::Kind::Tween); }

}  // namespace engine
