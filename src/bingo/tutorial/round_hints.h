#pragma once

#include "engine/scene/component.h"

class CardSlot;
class TutorialHand;
namespace ui {
class Button;
class Element;
}  // namespace ui

/// What the player is told and shown during the tutorial's round: the first daub, the winning lines and the
/// first power-up.
class RoundHints final : public engine::Component {
 public:
  RoundHints();

  /// Dims the screen, and a moment later presents the caller and the first card.
  void Begin();
  /// Takes every hint away and puts back whatever is lifted.
  void End();
  /// Points at the numbers that wait for a daub, the earliest call first.
  void PointAtCalledNumbers();

  /// Draws the winning lines on the first card, until the player continues.
  void ShowHelp();
  /// Clears the first daub from view while the help draws its own mark there.
  void HideFirstDaub();
  /// False when the help was not showing.
  bool CloseHelp();

  void ShowPowerupHint();
  /// With selective power-ups: drops the tray down and points at the single daub.
  void OfferSingleDaub();
  void CheerFirstBingo();

 private:
  void PresentCaller();
  void onSingleDaubSelected();
  void AwaitFiring(ui::Element& hint);
  void onPowerupBTNClicked();
  /// Shows that hint in place of the one before.
  void Say(ui::Element& hint);
  static CardSlot& FirstDaub();

  Field<TutorialHand> hand{this, "tutorialHand"};
  Field<ui::Button> announcerPosition{this, "announcerPosition"};
  Field<ui::Button> NextPowerupBTN{this, "NextPowerupBTN"};
  /// Lifted with its button, so that the charge and the power-up's name can be read.
  Field<Node> powerupBar{this, "powerupBar"};
  Field<Node> continueBTN{this, "continueBTN"};
  /// Offers a way out while the backdrop covers the round's own.
  Field<ui::Element> leaveUIE{this, "leaveUIE"};
  Field<ui::Element> AnnouncerHintUIE{this, "AnnouncerHintUIE"};
  Field<ui::Element> HelpUIE{this, "HelpUIE"};
  Field<ui::Element> ColumnHintUIE{this, "ColumnHintUIE"};
  Field<ui::Element> PowerupHint_1_UIE{this, "PowerupHint_1_UIE"};
  Field<ui::Element> PowerupHint_2_UIE{this, "PowerupHint_2_UIE"};
  Field<ui::Element> PowerupHint_3_UIE{this, "PowerupHint_3_UIE"};
  Field<ui::Element> PowerupHintRandom_UIE{this, "PowerupHintRandom_UIE"};
  Field<ui::Element> KeepDaubingUIE{this, "KeepDaubingUIE"};
  Field<ui::Element> FirstBingoUIE{this, "FirstBingoUIE"};

  Ref<Node> cardOne;
  Ref<ui::Button> SingleDaubPowerupBTN;
  Ref<ui::Element> shownHint;
  SequenceHandle presenting;
};
