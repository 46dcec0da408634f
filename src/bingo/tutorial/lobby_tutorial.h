#pragma once

#include "engine/scene/component.h"

class SelectionScrollView;
class TutorialHand;
namespace ui {
class Button;
class Element;
class Menu;
class Popup;
}  // namespace ui

/// The two ends of the tutorial, both in the lobby: the invitation to its round, and the daily bonus.
class LobbyTutorial final : public engine::Component {
 public:
  LobbyTutorial();

  void Skip();
  /// Offers the round again, from any menu.
  void Replay();

 private:
  void Start() override;
  void OnLobbyShow();
  void OnLobbyShowComplete();
  static bool IsRoundDue();
  void OfferRound();
  void OnRoomClick();
  void PointAtDailyBonus();
  /// Shows the hint whenever no popup is open, until the daily bonus has opened.
  Sequence KeepDailyBonusHintClearOfPopups();
  void OnDailyBonusBTNClick();
  /// Takes away whichever of the two hints is showing, for good.
  void CloseHints(bool immediate);
  void HideHints(bool immediate);

  Field<TutorialHand> hand{this, "tutorialHand"};
  Field<ui::Menu> LobbyMenu{this, "LobbyMenu"};
  Field<ui::Menu> GameplayMenu{this, "GameplayMenu"};
  Field<SelectionScrollView> LobbyScrollView{this, "LobbyScrollView"};
  Field<ui::Button> LobbyRoom{this, "LobbyRoom"};
  Field<ui::Button> DailyBonusBTN{this, "DailyBonusBTN"};
  Field<ui::Popup> dailyRewardPUP{this, "dailyRewardPUP"};
  /// Asks for a replay.
  Field<Node> TutorialBTN{this, "TutorialBTN"};
  Field<ui::Element> LobbyHintUIE{this, "LobbyHintUIE"};
  Field<ui::Element> DailyBonusHintUIE{this, "DailyBonusHintUIE"};
  Field<Node> globalTouchBlocker{this, "globalTouchBlocker"};
  SequenceHandle showingDailyBonus;
};
