#pragma once

#include "bingo/selection/warm_up.h"
#include "engine/scene/component.h"

class CardSelectionMenu;
class HelperOptions;
class WaitingRoomView;

namespace platform {
struct RemoteCall;
struct RoomPlayer;
}  // namespace platform

/// The warm-up before a round: a countdown during which players join and the player presses ready. At zero a
/// ready player's round starts, and any other moves on to a fresh warm-up. An offline room is simulated here;
/// in an online room the master keeps the countdown and the list of who is ready.
class WaitingRoom final : public engine::Component {
 public:
  /// False, after telling the player, when the room is online and there is no connection.
  bool RequireConnection();
  void Open();
  /// Stops everything, and leaves the online room unless its round is starting.
  void Close();
  void StayForRound() { roundIsStarting = true; }

  /// Opens the shop instead when the player cannot pay.
  void PlayerRequestToBeReady();
  /// These three ask a ready player first.
  void PlayerRequestToNotBeReady();
  void BackButtonToNotBeReady();
  void LeaveCardSelectionRequest();

  void LookForNewRoom();

 private:
  void Start() override;
  static bool IsOnline();
  bool IsShown() const;

  // The countdown and being ready: waiting_room.cpp.
  void InitializeOfflineRoom();
  void StartCountdown();
  void InitializeAIPlayersAddition();
  Sequence Countingdown();
  void Tick();
  void EndWarmUp();
  void SetPlayerAsReady();
  void SetPlayerAsNotReady();
  void PlayerConfirmedNotReadyRequest();
  /// The players shown as joined, this one included while ready.
  int curPlayersCount() const;
  void ShowStatus();

  // Searching and leaving: waiting_room_leaving.cpp.
  Sequence LookingForNewRoom();
  void EndSearch();
  /// False when the request is refused; else `punLeftRoom` tells when it is done.
  bool AskToLeaveRoom();
  void Warn(const std::string& question, engine::Callback<> onLeave, engine::Callback<> onStay = {});
  void WithdrawWarning();
  void PlayerConfirmedNotReadyGoToMenu();
  Sequence LeavingCardSelection();
  void TerminateLeavingProcess();
  void LeaveCardSelection();

  // What the online room reports: waiting_room_online.cpp.
  void AskMaster(std::string_view request);
  void OnRemoteCall(const platform::RemoteCall& call);
  void AnswerReadyRequest(const platform::RoomPlayer& sender, bool toBeReady);
  void ObeyMaster(const platform::RemoteCall& call);
  void StartTheRound(const platform::RemoteCall& call);
  void OnMasterClientSwitched();
  void OnDisconnected();

  Field<CardSelectionMenu> selection{this, "cardSelection"};
  Field<WaitingRoomView> view{this, "waitingRoomView"};
  Field<HelperOptions> options{this, "helperOptions"};

  int remainingWarmUpTime = 0;
  /// Offline: the simulated players who have arrived, and how many will have by the end.
  int arrivedAI = 0, neededNonMultiplayerAI = 0;
  ArrivalPlan arrivals;
  bool playerIsReady = false, roundIsStarting = false;
  bool lookingForNewRoom = false, searchHoldsBackKey = false;
  bool leavingCardSelection = false, punLeftRoom = false, warningIsOpen = false;
  /// Put again to a new master, since the old one may have left with it.
  std::string_view unansweredRequest;
  SequenceHandle countingdownEnum, searching, leaving;
};
