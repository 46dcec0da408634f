#pragma once

#include "engine/scene/component.h"

namespace ui {
class Element;
class Image;
class Text;
}  // namespace ui
class BingoCard;
class CardsNavigator;
class UIElementsAutoSwitcher;

/// The part of the gameplay screen that a round drives itself: the cards, the bingos left and the end of the
/// round.
class RoundTable final : public engine::Component {
 public:
  struct Setup {
    int cards = 0, bingos = 0, players = 0;
    bool autoDaub = false;
  };

  RoundTable();

  const Fields<BingoCard>& CardsPool() const { return cardsPool; }
  void Open(const Setup& setup);
  void CountBingosDownTo(int bingosLeft);
  void ShowAutoDaub(bool on);
  /// Puts the end countdown in place of the bingos counter.
  void ShowEndCountdown(int seconds);
  void ShowRoundOver();
  void Close();

 private:
  void LateStart() override;
  void ShowBingosLeft(int bingosLeft, engine::Color color);

  Fields<BingoCard> cardsPool{this, "card"};
  Field<CardsNavigator> cardsNavigator{this, "cardsNavigator"};
  Field<UIElementsAutoSwitcher> helpPatternSwitcher{this, "helpPatternSwitcher"};
  Field<ui::Element> bingosCounterUIE{this, "bingosCounterUIE"};
  Field<ui::Text> bingosLeftTXT{this, "bingosLeftTXT"};
  Field<ui::Text> bingosAtStartTXT{this, "bingosAtStartTXT"};
  Field<ui::Image> bingosLeftBar{this, "bingosLeftBar"};
  Field<ui::Text> playersCountTXT{this, "playersCountTXT"};
  Field<ui::Element> sessionEndCountdownUIE{this, "sessionEndCountdownUIE"};
  Field<ui::Text> sessionEndCountdownTXT{this, "sessionEndCountdownTXT"};
  Field<Node> autoDaubBTN{this, "autoDaubBTN"};
  Field<ui::Element> autoDaubOnUIE{this, "autoDaubOnUIE"};
  Field<Node> touchBlocker{this, "roundTouchBlocker"};
  Field<ui::Element> roundOverUIEG{this, "roundOverUIEG"};
  /// The power-up bar on which the player chooses, and the one that chooses for the player.
  Field<Node> NormalBingoUIParent{this, "NormalBingoUIParent"};
  Field<Node> MultipleBingoUIParent{this, "MultipleBingoUIParent"};
  Setting<engine::Color> normalBingosCounterColorPreset{this, "normalBingosCounterColorPreset"};
  Setting<engine::Color> lastBingosCounterColorPreset{this, "lastBingosCounterColorPreset"};

  int bingosAtStart = 0;
};
