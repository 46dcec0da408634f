#pragma once

#include "engine/scene/component.h"

class LevelProgressSlot;
class LobbyMenu;
class SelectionScrollView;

namespace ui {
class Element;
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
  Setting<int> roomIndex{this, "roomIndex"};
  [[maybe_unused]] RoomState curStat = RoomState::None;
};
