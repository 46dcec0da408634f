#pragma once

#include "bingo/rooms/room_properties.h"
#include "engine/scene/component.h"

/// Holds the rooms, knows which one the player is in, and takes the server's room table at login.
class GameManager final : public engine::Component {
 public:
  static inline Ref<GameManager> Instance;

  /// `room` is one of this manager's own.
  void SetCurrentRoom(const RoomProperties& room, bool isSpecial);
  /// The first room until another is set.
  const RoomProperties& GetCurrentRoom() const { return *curRoomProperties; }
  bool IsCurrRoomSpecial() const { return curRoomIsSpecial; }
  /// Null outside the table.
  const RoomProperties* GetRoomByIndex(int index) const;
  bool IsMultiplayerAllowed() const { return allowMultiplayer; }
  bool IsPowerupsSelective() const { return allowSelectivePowerups; }

  /// Each starts its timed helper switch for a minute.
  void ActivateHintHelper();
  void ActivateAutoDaubHelper();
  /// Deletes every preference and starts again at the first scene.
  void ResetGame();

  /// Filled when the manager wakes, and never resized afterwards.
  std::vector<RoomProperties> allRoomsProperties, specialRoomsProperties;
  RoomProperties tutorialRoomProperties;
  /// The first login connects to the rooms before the server's switch is read, so this starts on.
  bool allowMultiplayer = true;
  bool allowSelectivePowerups = false;

 private:
  void Awake() override;
  void Start() override;
  void OnPlayerLogin(bool explicitLinking);

  const RoomProperties* curRoomProperties = nullptr;
  bool curRoomIsSpecial = false;
};
