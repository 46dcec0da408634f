#pragma once

#include "bingo/summary/round_receipt.h"
#include "engine/scene/component.h"

class LobbyMenu;
class SummaryDisplay;

namespace ui {
class Element;
class Image;
class Menu;
}  // namespace ui

/// The screen after a round. It pays the whole round the moment it shows, once, and then holds the queued
/// popups back while its display retells what was paid.
class RoundSummaryMenu final : public engine::Component {
 public:
  /// The display has ended, and the screen waits for the double-payout video or the player's skip.
  bool summaryAnimationComplete = false;

  /// Pays the finished round and starts the display. A round that has been paid is not paid again.
  void RewardPlayer();
  /// Pays the round's coins and flowers a second time, once.
  void DoublePaymentAdWatched();
  /// Skips the rest of the display.
  void FastForward();
  /// Lets the queued popups go and opens the lobby if a room has just been unlocked, else card selection. It
  /// does nothing once the summary has been left.
  void GoToNextMenu();

 private:
  void Start() override;
  void OnMenuShow();
  void ShowEventWidgets();
  Sequence ShowingRewardCards(bool doublePayout);
  Sequence C_DoublePaymentAdWatched(Payout added);

  Field<ui::Menu> myMenu{this, "RoundSummary_MENU"};
  Field<SummaryDisplay> display{this, "summaryDisplay"};
  Field<LobbyMenu> lobbyMenu{this, "lobbyMenu"};
  Field<ui::Image> Background{this, "Background"};
  Field<ui::Element> fastForwardUIE{this, "fastForwardUIE"};
  Field<Node> cocktailEventCard{this, "cocktailEventCard"};
  Field<Node> cocktailEventEndObj{this, "cocktailEventEndObj"};
  Field<Node> eventProgressBar{this, "eventProgressBar"};

  RoundReceipt receipt;
  bool roundIsUnpaid = false, videoIsUnpaid = false;
  SequenceHandle showingRewardsCardsEnum;
};
