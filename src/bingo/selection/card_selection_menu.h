#pragma once

#include "engine/scene/component.h"

class BetPanel;
class CardFan;
class HelperOptions;
class HiddenObjectsPanel;
class WaitingRoom;
struct RoomProperties;
struct RoundChoice;

namespace ui {
class Element;
class Image;
class Menu;
class Popup;
class Text;
}  // namespace ui

/// The screen between the lobby and a round. It keeps the player's choice of cards and bet and pays for the
/// round; each panel, and the warm-up, is the work of a component of its own.
class CardSelectionMenu final : public engine::Component {
 public:
  static inline Ref<CardSelectionMenu> Instance;

  Field<ui::Menu> myMenu{this, "CardSelection_MENU"};

  void IncreaseCards();
  void DecreaseCards();
  /// A level above the room's may be looked at, but not played.
  void IncreaseBet() { ChangeBet(betLevel + 1); }
  void DecreaseBet() { ChangeBet(betLevel - 1); }
  void IncreaseBetToMaxLevel();
  void SwitchAutoDaubHelper();
  void SwitchAutoHintHelper();
  /// Makes the next showing start from the stored card count and the lowest bet.
  void ResetCardAndBetCount() { cardsAndBetInitialized = false; }

  int Price() const { return curPrice; }
  void UpdatePrice();
  /// Shows how many free auto-daub rounds are left.
  void CheckFreeAutoDaubStats();
  /// `trivial` is for a refresh that the player did not ask for, which makes no sound.
  void UpdateCardBetVisuals(bool trivial);
  /// Room numbers, from 1; 0 when there is no such room.
  int GetRoomWithBet(int level) const;
  int GetNextMaxBetRoom(int roomIndex) const;

  void UpdateHOGProgress(const RoomProperties& room);
  void StartHOGGame();

  // The waiting room's buttons and the back key.
  void PlayerRequestToBeReady();
  void PlayerRequestToNotBeReady();
  void BackButtonToNotBeReady();
  void LeaveCardSelectionRequest();

  /// Pays, stores the round and opens its countdown. When the flowers are short, the shop opens over a new
  /// waiting room instead. The parameters are those of `BingoManager::SaveSessionData`.
  void StartRound(int bingosCount, std::vector<int> calls, int aiPlayers);

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnMenuShow();
  void OnMenuHide();
  void OnMenuHideComplete();
  void ShowHints();
  void ShowChoice();
  void UpdateCardsVisuals();
  void ChangeBet(int level);
  /// Locks the bet panel while the bet is above the room's.
  void UpdateBetPopUp();
  int DealableCards() const;
  RoundChoice Choice() const;

  Field<CardFan> cardFan{this, "cardFan"};
  Field<BetPanel> betPanel{this, "betPanel"};
  Field<HelperOptions> options{this, "helperOptions"};
  Field<HiddenObjectsPanel> hiddenObjects{this, "hiddenObjects"};
  Field<WaitingRoom> waitingRoom{this, "waitingRoom"};
  Field<ui::Image> Background{this, "Background"};
  Field<ui::Text> priceTXT{this, "priceTXT"};
  Field<ui::Element> callerSpeedHint{this, "callerSpeedHint"};
  Field<ui::Popup> betUpgradeHintPUP{this, "betUpgradeHintPUP"};
  /// The popups that belong to this screen, and go when it does.
  Fields<ui::Popup> ownPopups{this, "ownPopups"};

  int cardsCount = 1, betLevel = 1, curPrice = 0;
  bool cardsAndBetInitialized = false;
};
