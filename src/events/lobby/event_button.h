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
