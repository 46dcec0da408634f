#pragma once

#include <string>

#include "engine/menus/menu.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

/// A lobby event button: hidden until the events manager binds it to an event, which gives it its skin,
/// its countdown text and its press.
class EventButton final : public engine::Component {
 public:
  int index = -1;
  std::string eventID;

  ui::Button& Button() const { return *button; }
  void SetTimerText(const std::string& text) { timerText->SetText(text); }
  void SetSkin(const engine::Picture& picture) { image->SetPicture(picture); }
  /// Shows the button (scale 1) or hides it (scale 0).
  void SetShown(bool shown);
  /// Shows the button.
  void ButtonIsReady() { SetShown(true); }
  /// Shows the badge for two seconds, a second from now.
  void EventReady();

 private:
  void Awake() override;
  Sequence ShowNotif();

  Field<ui::Button> button{this, "button"};
  Field<ui::Text> timerText{this, "timerText"};
  Field<ui::Image> image{this, "image"};
  OptionalField<ui::Element> buttonNotif{this, "buttonNotif"};
  bool notifIsShown = false;
  SequenceHandle notif;
};

/// Press feedback that a scene may bind to an event button's press and release.
class EventButtonScale final : public engine::Component {
 public:
  void ScaleDown() { GetNode().SetScale(kPressedScale); }
  void ScaleUp() { GetNode().SetScale(1.0F); }

  static constexpr float kPressedScale = 0.9F;
};

/// An event's welcome popup: what is coming, and how long until it starts or ends.
class EventWelcomePUP final : public engine::Component {
 public:
  /// The event shown; its countdown is looked up each time the popup opens.
  std::string eventID;
  /// The event type texts that the popup serves.
  const std::string& Type() const { return *type; }
  ui::Popup& Popup() const { return *popup; }
  /// Opens the popup for `id`, at once.
  void OpenFor(const std::string& id);

 private:
  void Update() override;

  Field<ui::Popup> popup{this, "popup"};
  Field<ui::Text> timerLeft{this, "timerLeft"};
  Setting<std::string> type{this, "type"};
};
