#pragma once

#include "bingo/summary/owed_round.h"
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
/// popups back while its display retells what was paid. From its end until that moment the round is owed: a
/// round whose summary never opened is paid at the next login, without the screen.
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
  /// Keeps what the finished round is owed, also in case the game ends before it is paid, and opens the
  /// gift boxes that it has won since the last time.
  void KeepOwed();
  /// Pays a round that an earlier run, or the scene before a reset, owes, once the level's cap is known.
  Sequence PayingOwedRound();
  void PayOwedRound();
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
  OwedRound owed;
  bool roundIsUnpaid = false, videoIsUnpaid = false;
  /// From the round's end until its payout: `owed` holds it, and its first gift boxes are open.
  bool owedIsKept = false;
  SequenceHandle showingRewardsCardsEnum, payingOwedRound;
};
