#pragma once

#include "engine/scene/component.h"

struct RoomProperties;

namespace ui {
class Image;
class Menu;
class Popup;
class Text;
}  // namespace ui

/// The popup that describes a room, and the loading bar that leads from it to card selection.
class RoomInfoPanel final : public engine::Component {
 public:
  /// Also makes the room current.
  void Open(const RoomProperties& room);
  /// An online room is joined first; when that fails the popup gives way to an error.
  void Play();

 private:
  Sequence LoadingRoom();
  void ShowLoading(bool isLoading);

  Field<ui::Popup> roomInfoPUP{this, "roomInfoPUP"};
  Field<ui::Image> roomInfoRibbon{this, "roomInfoRibbon"};
  Field<ui::Text> roomInfoName{this, "roomInfoName"};
  Field<ui::Image> roomInfoSplashIMG{this, "roomInfoSplashIMG"};
  Field<ui::Text> roomInfoCardCost{this, "roomInfoCardCost"};
  Field<ui::Text> roomInfoHOGProgress{this, "roomInfoHOGProgress"};
  Field<ui::Text> roomInfoHOGCoins{this, "roomInfoHOGCoins"};
  Field<ui::Text> roomInfoHOGFlowers{this, "roomInfoHOGFlowers"};
  Field<Node> roomInfoPlayButton{this, "roomInfoPlayButton"};
  /// The bar, and a blocker that keeps the popup open meanwhile.
  Field<Node> roomInfoLoading{this, "roomInfoLoading"};
  Field<ui::Image> roomInfoLoadingBar{this, "roomInfoLoadingBar"};
  Field<ui::Menu> cardSelectionMenu{this, "CardSelection_MENU"};

  const RoomProperties* selectedRoom = nullptr;
  SequenceHandle loading;
};
