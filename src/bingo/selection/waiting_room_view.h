#pragma once

#include "engine/scene/component.h"

namespace ui {
class Button;
class Element;
class Text;
}  // namespace ui

/// The widgets of the warm-up at the foot of card selection.
class WaitingRoomView final : public engine::Component {
 public:
  /// `Joining` lasts from an online player's request until the master answers it.
  enum class Readiness { NotReady, Joining, Ready };

  /// Also locks every control that changes the price, unless the player is not ready.
  void ShowReadiness(Readiness readiness);
  void HideReadyMarks();
  void ShowCountdown(bool ready, int secondsLeft);
  void ShowJoinedPlayers(int count);
  void ShowSearching(bool searching, bool immediate = false);
  void BlockTouches(bool blocked) { touchBlocker->SetActive(blocked); }

 private:
  Field<ui::Text> countdownTXT{this, "countdownTXT"};
  Field<ui::Text> playersCountTXT{this, "playersCountTXT"};
  Field<ui::Element> readyMarkUIE{this, "readyMarkUIE"};
  Field<ui::Element> notReadyMarkUIE{this, "notReadyMarkUIE"};
  Field<ui::Element> playButtonUIE{this, "playButtonUIE"};
  Field<ui::Element> leaveButtonUIE{this, "leaveButtonUIE"};
  Field<ui::Element> joiningUIE{this, "joiningUIE"};
  Field<ui::Element> lookingForRoomUIEG{this, "lookingForRoomUIEG"};
  Field<Node> touchBlocker{this, "touchBlocker"};
  Fields<ui::Button> disableWhileReady{this, "disableWhileReady"};
};
