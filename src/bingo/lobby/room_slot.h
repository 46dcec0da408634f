#pragma once

#include "engine/scene/component.h"

class LevelProgressSlot;
class LobbyMenu;
class SelectionScrollView;
struct RoomProperties;

namespace ui {
class Element;
class Image;
class Text;
}  // namespace ui

/// The tile of one room in the lobby's carousel: open, or locked until the player reaches its level.
class RoomSlot final : public engine::Component {
 public:
  enum class RoomState { None, Locked, Unlocked };

  /// The lock drawn over the tile.
  Field<ui::Element> lockedObjectUIElement{this, "lockedObject"};

  /// Opens the room's info popup, or tells which level the room needs.
  void Clicked();
  /// Shows the room's picture, card cost, number of hidden objects and whether it is online.
  void ShowRoom(const RoomProperties& room);
  void Lock(int requiredLevel);
  /// `stars` is the number of hidden objects that the player has found in the room.
  void Unlock(int stars);
  void PlayCirclesAnimation();
  void StopCirclesAnimation(bool immediate);
  /// Shows the player's progress on the required-level notice.
  void UpdateLevelSlot();
  void SetLobbyMenu(LobbyMenu& lobby);
  Ref<ui::Element> GetLockedUIElement() const;

 private:
  void Start() override;
  void Select();
  void HideLevelNotice();
  void ShowFocus();
  void ShowNeededLevel();

  Setting<int> roomIndex{this, "roomIndex"};
  Field<SelectionScrollView> scrollView{this, "scrollView"};
  Field<ui::Image> roomIMG{this, "roomIMG"};
  Field<ui::Text> starsProgressTXT{this, "starsProgressTXT"};
  Field<ui::Text> starsGoalTXT{this, "starsGoalTXT"};
  Field<ui::Text> cardCostTXT{this, "cardCostTXT"};
  Field<Node> onlineMark{this, "onlineMark"};
  Field<ui::Text> neededLvlTXT{this, "neededLvlTXT"};
  /// The gold frame of the tile in the middle.
  Field<ui::Element> focusFrame{this, "focusFrame"};

  Field<ui::Element> RequiredLevelPopUp{this, "RequiredLevelPopUp"};
  Field<ui::Text> PopUpNeededLvlTXT{this, "PopUpNeededLvlTXT"};
  Field<LevelProgressSlot> levelSlot{this, "levelSlot"};
  Fields<ui::Element> LevelCircleUIElement{this, "LevelCircleUIElement"};

  Ref<LobbyMenu> lobbyMenu;
  RoomState curStat = RoomState::None;
  int neededLevel = 0;
};
