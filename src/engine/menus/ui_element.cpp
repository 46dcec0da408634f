/*
 * Moves an element between hidden and shown and keeps its node's pose in step. ChangeVisibility
 * stores the wanted state, then starts Transition or jumps to the end; both ways pose through
 * ShowProgress and finish in Complete. The shared `progress` lets a change that comes midway go on
 * from where the last one had got to. Group uses the hooks to switch its node on first and off
 * last, and to pass the change on to its followers.
 */
#include "engine/menus/ui_element.h"

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/effects/curve.h"
#include "engine/loading/binder.h"
#include "engine/loading/registration.h"
#include "engine/sequence/scheduler.h"

namespace ui {
namespace {

using engine::Ease;
using engine::Vec2;

const engine::Registration<Element> kElement("Element");
const engine::Registration<Group> kGroup("Group");

template <void (Element::*kOperation)()>
std::function<void()> BindElement(engine::Node& from, std::string_view id) {
  return [element = engine::Ref<Element>(engine::Binder::FindComponent<Element>(from, id))] {
    (*element.*kOperation)();
  };
}
const engine::Verb kShow("show", BindElement<&Element::Show>);
const engine::Verb kHide("hide", BindElement<&Element::Hide>);
const engine::Verb kSwitch("switch", BindElement<&Element::SwitchVisibility>);

constexpr float kSpringScale = 0.7F;
/// Leaving is quicker than coming.
constexpr float kHideShare = 0.7F;
/// Too faint to see, but enough to stop touches from the moment an element is shown.
constexpr float kFaintest = 0.001F;

}  // namespace

// Folds the words into one motion, starting from one that changes nothing: "fade left up" gives a
// fade, scale 1 and side (-1, -1).
void ParseValue(std::string_view text, Motion& motion) {
  constexpr std::array<Motion, 8> kWords = {{{false},
                                             {true},
                                             {false, 0},
                                             {false, kSpringScale},
                                             {false, 1, {-1, 0}},
                                             {false, 1, {1, 0}},
                                             {false, 1, {0, -1}},
                                             {false, 1, {0, 1}}}};
  motion = {false};
  for (const std::string_view word : engine::Split(text)) {
    const Motion& part = kWords.at(engine::ParseChoice(word, "none fade pop spring left right up down"));
    motion = {motion.fade || part.fade, motion.hiddenScale * part.hiddenScale, motion.side + part.side};
  }
}

void Element::ChangeVisibility(bool show, bool immediate) {
  // Read before the new state is stored, or an element that was never posed would start at its
  // goal.
  if (progress < 0) progress = float(*visible);
  const bool changed = std::exchange(*visible, show) != show;
  autoHide = show && hideAfter > 0 ? Invoke(hideAfter, [this] { Hide(); }) : SequenceHandle();
  // An immediate call with the same goal still cuts a running transition short, and then raises
  // only the completion events.
  if (!changed && !(immediate && transition.IsRunning())) return;

  // Must precede the IsActive test: a group that was switched off becomes active here and can then
  // animate.
  BeginChange(show, immediate);
  const bool still = !motion->fade && motion->hiddenScale == 1 && motion->side == Vec2() && duration <= 0;
  const bool animated = !immediate && !still && IsActive();
  // It goes on when the node is switched off, so that the "complete" event is never lost.
  transition = animated ? engine::Scheduler::Start(this, Transition(show), engine::Scheduler::Kind::Tween)
                        : SequenceHandle();
  ShowProgress(animated ? progress : float(show));
  if (changed) {
    if (animated) engine::AudioSource::PlayInterfaceSound(show ? showSound : hideSound);
    (show ? onShow : onHide)();
    (show ? OnShow : OnHide).Raise();
  }
  // A listener above may have turned the element round again, and then this change must not
  // complete.
  if (!animated && visible == show) Complete(show);
}

engine::Sequence Element::Transition(bool show) {
  co_await Wait(show ? *delay : 0);
  const float from = progress;
  const float to = show ? 1 : 0;
  // Scaled by the way left: with a duration of 0.25, showing from 0.4 takes 0.15 seconds, and
  // hiding from 1 takes 0.175.
  co_await engine::Animate(duration * (show ? 1 - from : from * kHideShare),
                           [=, this](float t) { ShowProgress(engine::Lerp(from, to, t)); });
  Complete(show);
}

void Element::ShowProgress(float value) {
  progress = value;
  engine::Pose& pose = GetNode().EditPose();
  pose.drawn = visible || progress > 0;
  pose.touchable = visible;
  // Once it is out of sight it rests in its place, for whatever flies to it.
  const float t = pose.drawn ? progress : 1;
  pose.alpha = motion->fade ? std::max(engine::Eased(Ease::OutQuad, t), kFaintest) : 1;
  pose.scale = engine::Lerp(motion->hiddenScale, 1.0F, engine::Eased(Ease::OutBack, t));
  pose.offset = motion->side * *distance * (1 - engine::Eased(Ease::OutCubic, t));
}

void Element::Complete(bool show) {
  // Comes before the events, so that a listener that shows a group again is not undone by the
  // switching off.
  if (!show) FinishHiding();
  (show ? onShowComplete : onHideComplete)();
  (show ? OnShowComplete : OnHideComplete).Raise();
}

void Group::LateStart() {
  // Already true when Show is what first activates the node, because the state is stored before
  // BeginChange.
  if (Visible())
    ChangeFollowers(GetNode(), true, true);
  else if (!transition.IsRunning())
    SetActive(false);
}

void Group::BeginChange(bool show, bool immediate) {
  if (show) SetActive(true);
  ChangeFollowers(GetNode(), show, immediate);
}

void Group::ChangeFollowers(const Node& node, bool show, bool immediate) {
  for (int i = 0; i < node.ChildCount(); ++i) {
    const Node& child = node.Child(i);
    if (auto* element = child.Get<Element>(); element && element->follows)
      element->ChangeVisibility(show, immediate);
    // A nested group hands the change to its own followers; if it does not follow, its contents
    // are left alone.
    if (!child.Get<Group>()) ChangeFollowers(child, show, immediate);
  }
}

}  // namespace ui
