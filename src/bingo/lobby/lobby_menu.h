#pragma once

#include "engine/scene/component.h"

class AlbumButton;
class CoinsVideoButton;
class DailyBonusButton;
class QuestsButton;
class RoomInfoPanel;
class RoomSlot;
class SelectionScrollView;
class SocialLink;
class SpecialRoomEntrance;

namespace Networking {
struct IAccountDetailsData;
}
namespace ui {
class Menu;
}  // namespace ui

/// The screen from which the player starts everything. It keeps the room tiles in step with the player's
/// level; the room info popup and each button around the carousel have a component of their own.
class LobbyMenu final : public engine::Component {
 public:
  Field<ui::Menu> myMenu{this, "Lobby_MENU"};
  Field<SelectionScrollView> roomsSelectionScroll{this, "roomsSelectionScroll"};
  /// A level-up has opened a room that the lobby has not shown yet.
  bool newelyUnlockedRoom = false;

  bool IsThereNewelyUnlockedRoom() const { return newelyUnlockedRoom; }
  /// Locks and opens the tiles by the player's level, and turns to the highest open room.
  void RefreshAllRoomStats();

  /// Makes the room current and opens its info popup.
  void SelectRoom(int roomIndex);
  /// Leads from the info popup to card selection.
  void LoadSelectedRoom();

  void SelectSpecialRoom(int roomIndex);
  void ShowSpecialRoomInfoPUP();
  /// Hides the circles that point at the special room and at the player's level.
  void StopCirclesAnimation(bool immediate);

  void PlayRewardedVideo();
  void UpdateVideoAdCounter(int remainingVideos);
  void HighlightDailBonus();
  void ForceOpenSpinningWheel();
  void OnCollectiblesHintBTNClicked();
  void RequestLoginWithFacebook();

 private:
  void Start() override;
  void OnPlayerLogin(const Networking::IAccountDetailsData& details, bool explicitLinking);
  void OnMenuShow();
  void OnMenuHide();
  void CelebrateUnlockedRoom();

  Fields<RoomSlot> mySlots{this, "roomTile"};
  Field<RoomInfoPanel> roomInfo{this, "roomInfo"};
  Field<SpecialRoomEntrance> specialRoom{this, "specialRoom"};
  Field<CoinsVideoButton> coinsVideo{this, "coinsVideo"};
  Field<DailyBonusButton> dailyBonus{this, "dailyBonus"};
  Field<QuestsButton> quests{this, "quests"};
  Field<AlbumButton> album{this, "album"};
  Field<SocialLink> socialLink{this, "socialLink"};
  /// -1 before the first refresh.
  int highestReachedRoomIndex = -1;
};
