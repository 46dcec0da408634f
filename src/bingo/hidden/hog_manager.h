#pragma once

#include "bingo/hidden/hidden_progress.h"
#include "engine/effects/curve.h"
#include "engine/scene/component.h"

class HiddenPicture;
struct RoomProperties;
namespace engine {
class ParticleSystem;
}
namespace ui {
class Button;
class Element;
class Image;
class Menu;
class Popup;
class Text;
}  // namespace ui

/// The hidden-object game of the current room, "HOG_MENU": the player finds the objects won in its rounds.
class HOGManager final : public engine::Component {
 public:
  static inline Ref<HOGManager> Instance;

  HOGManager();

  /// Raised when the last page of a room is done.
  engine::Event<> OnRoomComplete;

  void HOGObjectClicked(int objIndex);
  /// Pulses an object that can be found.
  void UseHint();
  /// Pays for the room that "Room Completed!" shows, once, and leaves that room.
  void ClaimReward();
  void QuitGame();
  /// The button of an object of the room on screen.
  Node& ObjectNode(int objIndex) const;

 private:
  void Awake() override;
  void Initialize();
  void ShowPage(bool immediate);
  void UpdateStars();
  void UpdateAllObjectTexts();
  void UpdateHintVisuals();
  bool AvailableObjects() const { return progress.NextFindable().has_value(); }
  /// Opens it after a moment, if nothing is left to find.
  void ShowOutOfObjectsPopup();
  void RoomCompleted();
  void PrepareReward(const RoomProperties& room);
  /// Opens "Room Completed!" again when the game was closed before its reward was claimed.
  void OfferUnclaimedReward();

  Field<ui::Menu> myMenu{this, "myMenu"};
  Field<ui::Menu> lobbyMenu{this, "lobbyMenu"};
  Field<HiddenPicture> picture{this, "hiddenPicture"};
  Field<ui::Image> roomImage{this, "roomImage"};
  Field<ui::Text> roomNameTXT{this, "roomNameTXT"};
  Field<ui::Text> starsCollectedTXT{this, "starsCollectedTXT"};
  Field<ui::Text> starsTotalTXT{this, "starsTotalTXT"};
  Field<ui::Image> starsProgressBar{this, "starsProgressBar"};
  Field<ui::Text> objectsCollectedTXT{this, "objectsCollectedTXT"};
  Field<ui::Text> objectsTotalTXT{this, "objectsTotalTXT"};
  Field<ui::Text> flowersRewardTXT{this, "flowersRewardTXT"};
  Field<ui::Text> coinsRewardTXT{this, "coinsRewardTXT"};
  Fields<ui::Text> objectSlotsTXT{this, "objectSlotsTXT"};
  Fields<ui::Element> objectSlotsUIE{this, "objectSlotsUIE"};
  Field<ui::Button> hintBTN{this, "hintBTN"};
  Field<ui::Text> hintCountTXT{this, "hintCountTXT"};
  Fields<Node> hintTicks{this, "hintTicks"};
  Field<engine::ParticleSystem> celebPS{this, "celebPS"};
  Setting<engine::Curve> objectFoundAnimCurve{this, "objectFoundAnimCurve"};
  Field<ui::Popup> roomCompletedPUP{this, "roomCompletedPUP"};
  Field<ui::Text> roomComPUPCoinRewardTXT{this, "roomComPUPCoinRewardTXT"};
  Field<ui::Text> roomComPUPFlowersRewardTXT{this, "roomComPUPFlowersRewardTXT"};
  Field<ui::Popup> outOfObjectsPUP{this, "outOfObjectsPUP"};

  const RoomProperties* curRoom = nullptr;
  HiddenProgress progress;
  /// Null while nothing is to be claimed.
  const RoomProperties* rewardedRoom = nullptr;
  SequenceHandle outOfObjectsNotice;
};
