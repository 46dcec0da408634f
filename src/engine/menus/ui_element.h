#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace ui {

/// How an element comes and goes: any of "fade", "pop" (from nothing), "spring" (from a little smaller),
/// "left", "right", "up" and "down" (the side it slides in from), or "none".
struct Motion {
  bool fade = true;
  float hiddenScale = 1;
  engine::Vec2 side{};
};
void ParseValue(std::string_view text, Motion& motion);

/// A node that shows and hides with an animation. Hidden, it is neither drawn nor touched, but it stays
/// active. It starts hidden unless the scene says `visible="true"`.
class Element : public engine::Component {
 public:
  /// The first two are raised inside the call, the others after the animation; all only when the state
  /// changes.
  engine::Event<> OnShow, OnHide, OnShowComplete, OnHideComplete;

  /// True from the call that shows it until the call that hides it.
  bool Visible() const { return visible; }
  void Show() { ChangeVisibility(true); }
  void Hide() { ChangeVisibility(false); }
  void ShowImmediate() { ChangeVisibility(true, true); }
  void HideImmediate() { ChangeVisibility(false, true); }
  void SwitchVisibility() { ChangeVisibility(!visible); }
  virtual void ChangeVisibility(bool show, bool immediate = false);
  void SetShowDelay(float seconds) { delay = seconds; }

 protected:
  void Awake() override { ShowProgress(progress < 0 ? float(*visible) : progress); }
  /// Hooks for groups: before the show or hide event, and when nothing is left to see.
  virtual void BeginChange(bool /*show*/, bool /*immediate*/) {}
  virtual void FinishHiding() {}

 private:
  friend class Group;

  Sequence Transition(bool show);
  void ShowProgress(float value);
  void Complete(bool show);

  Setting<bool> visible{this, "visible"};
  Setting<Motion> motion{this, "motion"};
  Setting<float> duration{this, "duration", 0.25F};
  /// Seconds before it starts to show.
  Setting<float> delay{this, "delay"};
  /// How far it slides.
  Setting<float> distance{this, "distance", 120};
  /// Seconds after which it hides again by itself; 0 for never.
  Setting<float> hideAfter{this, "hideAfter"};
  /// It shows and hides with the menu, popup or group around it.
  Setting<bool> follows{this, "follows"};
  Setting<engine::Sound> showSound{this, "showSound"};
  Setting<engine::Sound> hideSound{this, "hideSound"};
  SceneAction onShow{this, "onShow"};
  SceneAction onHide{this, "onHide"};
  SceneAction onShowComplete{this, "onShowComplete"};
  SceneAction onHideComplete{this, "onHideComplete"};

  /// From 0, hidden, to 1, shown; negative until it is first posed.
  float progress = -1;
  SequenceHandle transition, autoHide;
};

/// An element that takes the following elements inside it along, and switches its node off once hidden.
/// Whatever must keep running meanwhile sits outside it.
class Group : public Element {
 public:
  /// What the back key does while this is on top.
  SceneAction back{this, "back"};

 protected:
  void LateStart() override;
  void BeginChange(bool show, bool immediate) override;
  void FinishHiding() override { SetActive(false); }

 private:
  static void ChangeFollowers(const Node& node, bool show, bool immediate);
};

}  // namespace ui
