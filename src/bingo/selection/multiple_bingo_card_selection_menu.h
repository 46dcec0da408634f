#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/picture.h"
#include "engine/scene/component.h"
#include "multiplayer/matchmaking_params.h"

class CardFan;
struct MatchMessageRoundDataInitialized;
struct RoundChoice;
enum class MatchFailure;
namespace Networking {
struct IAccountDetailsData;
}
namespace platform::gameserver {
struct MatchmakerMatched;
}
namespace ui {
class Button;
class Element;
class Image;
class Menu;
class Popup;
class Text;
}  // namespace ui

/// The special room's entry screen: cards, bet and auto-daub, paid in coins, and Play, which finds a match
/// on the game server and starts the round when the match's round data comes.
class MultipleBingoCardSelectionMenu final : public engine::Component {
 public:
  static inline Ref<MultipleBingoCardSelectionMenu> Instance;

  void IncreaseCards();
  void DecreaseCards();
  void IncreaseBet();
  void DecreaseBet();
  void IncreaseBetToMaxLevel();
  void SwitchAutoDaubHelper();
  void RequestToJoinMatchmaking();
  void LeaveMatchmaking();

  int Price() const { return curPrice; }
  /// Returns the number, from 1, of the first room with a higher index and a higher bet; 0 when none.
  int GetNextMaxBetRoom() const;
  /// The places of the screen's cards for that many; none for a count that has no layout.
  std::vector<Ref<Node>> GetCardsPlacings(int numberOfCards) const;

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnPlayerLogin(const Networking::IAccountDetailsData& details, bool explicitLinking);
  void OnMenuShow();
  void OnMenuHide();
  void OnMenuHideComplete();
  void UpdatePrice();
  void UpdateCardsVisuals();
  void UpdateCardBetVisuals(bool trivial);
  void UpdateBetPopUp();
  void CheckFreeAutoDaubStats();
  int DealableCards() const;
  RoundChoice Choice() const;

  // Matchmaking.
  Sequence MatchmakingProcess();
  Sequence StartMatchmaking(MatchmakingParams mmParams, std::shared_ptr<std::optional<bool>> outcome);
  Sequence LeaveMatchmakingParam();
  Sequence LeavingMatchmaking();
  void JoinedMatchmaking();
  void OnMatchmakerMatched(const platform::gameserver::MatchmakerMatched& matched);
  void OnRoundReady(const MatchMessageRoundDataInitialized& data);
  void OnMatchFailed(MatchFailure failure);
  /// Ends a search that brought no round: nothing is paid, and the player is back in charge of the screen.
  void EndSearch();
  void CancelSearchUnseen();
  void StartRound();
  /// Pays as the round begins, so that a match lost in the countdown costs nothing.
  void ChargeRound();

  Field<ui::Menu> myMenu{this, "MultipleBingoCardSelection_MENU"};
  Field<CardFan> cardFan{this, "multiCardFan"};
  Field<ui::Text> priceTXT{this, "multiPriceTXT"};
  Fields<ui::Element> betLevelTicks{this, "multiBetLevelTicks"};
  Field<ui::Button> betIncrementorBTN{this, "multiBetIncrementorBTN"};
  Field<ui::Image> betIncrementorIMG{this, "multiBetIncrementorIMG"};
  Field<ui::Button> betDecrementorBTN{this, "multiBetDecrementorBTN"};
  Setting<engine::Picture> incrementorNormalSprite{this, "incrementorNormalSprite"};
  Setting<engine::Picture> incrementorLockSprite{this, "incrementorLockSprite"};
  Field<ui::Element> autoDaubOnUIE{this, "multiAutoDaubOnUIE"};
  Field<ui::Text> freeAutoDaubTXT{this, "multiFreeAutoDaubTXT"};
  Field<ui::Text> singleBetRewardTXT{this, "singleBetRewardTXT"};
  Field<ui::Text> singleBetRewardInGameTXT{this, "singleBetRewardInGameTXT"};
  Field<ui::Text> doubleBetRewardTXT{this, "doubleBetRewardTXT"};
  Field<ui::Text> doubleBetRewardInGameTXT{this, "doubleBetRewardInGameTXT"};
  Field<ui::Text> tripleBetRewardTXT{this, "tripleBetRewardTXT"};
  Field<ui::Text> tripleBetRewardInGameTXT{this, "tripleBetRewardInGameTXT"};
  Field<ui::Text> multiBetRewardTXT{this, "multiBetRewardTXT"};
  Field<ui::Text> multiBetRewardInGameTXT{this, "multiBetRewardInGameTXT"};
  Field<ui::Popup> matchmakingQueuePUP{this, "matchmakingQueuePUP"};
  Field<ui::Button> matchmakingQueuePUPCloseBTN{this, "matchmakingQueuePUPCloseBTN"};

  int cardCost = 0, maxCards = 1, maxBetLevel = 1;
  int cardsCount = 2, betLevel = 1, curPrice = 0;
  bool autoDaubHelper = false;

  std::vector<MatchmakingParams> matchmakingParams;
  std::optional<std::string> curTicket;
  bool foundAMatch = false, readyForNextParams = false;
  /// Play's search runs, from the tap to the round start or its failure.
  bool searching = false;
  /// The round is stored and counting down, and not paid yet.
  bool pendingCharge = false;
  SequenceHandle matchmakingProcess, leaving;
};
