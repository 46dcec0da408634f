#pragma once

#include "engine/scene/component.h"

class LevelProgressSlot;
class SelectionScrollView;

namespace Networking {
class NetworkData;
}
namespace ui {
class Element;
class Popup;
class Text;
}  // namespace ui

/// The lobby's button to the special room, which the server's switches, the player's level and the connection
/// to the match server must all allow.
class SpecialRoomEntrance final : public engine::Component {
 public:
  void ReadSettings(const Networking::NetworkData& settings);
  void RefreshLock();
  /// Opens the room's info popup, or tells why not.
  void Select(int roomIndex);
  void StopCircles(bool immediate);

  /// Notes that the player has come far enough for the first-time popup.
  void ArmIntroduction();
  /// Queues the first-time popup, once it is armed and only once.
  void Introduce();

 private:
  void Start() override;
  void OnPUPQueueEmpty();
  void ShowRequiredLevel();
  Sequence Entering(int roomIndex);

  Setting<int> specialRoomRequiredLevel{this, "specialRoomRequiredLevel", 3};
  Field<SelectionScrollView> roomsSelectionScroll{this, "roomsSelectionScroll"};
  Field<Node> specialRoomBTN{this, "specialRoomBTN"};
  Field<Node> specialRoomLockedGO{this, "specialRoomLockedGO"};
  /// Despite its name, active while the room is available.
  Field<Node> specialRoomUnavailableIMG{this, "specialRoomUnavailableIMG"};
  Field<ui::Element> specialRoomUnavailableUIE{this, "specialRoomUnavailableUIE"};

  Field<ui::Element> specialRoomLockedPUP{this, "specialRoomLockedPUP"};
  Field<ui::Text> requiredLevelTXT{this, "requiredLevelTXT"};
  Field<LevelProgressSlot> levelSlot{this, "levelSlot"};
  Field<ui::Element> specialRoomCircleUIElement{this, "specialRoomCircleUIElement"};
  Field<ui::Element> profileLevelCircleUIElement{this, "profileLevelCircleUIElement"};

  Field<ui::Popup> specialRoomInfoPUP{this, "specialRoomInfoPUP"};
  Field<ui::Text> specialRoomInfoCardCost{this, "specialRoomInfoCardCost"};
  Field<Node> specialRoomInfoPlayButton{this, "specialRoomInfoPlayButton"};
  Field<ui::Popup> specialRoomFirstTimerInfoPUP{this, "MultiBingoIntro_PUP"};

  bool isSpecialRoomHidden = false, isSpecialRoomAvailable = false;
};
