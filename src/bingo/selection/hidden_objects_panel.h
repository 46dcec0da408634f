#pragma once

#include "engine/scene/component.h"

struct RoomProperties;

namespace ui {
class Image;
class Popup;
class Text;
}  // namespace ui

/// Card selection's window on the room's hidden-object game: the objects won, the stars found and the prize.
class HiddenObjectsPanel final : public engine::Component {
 public:
  void Show(const RoomProperties& room);
  /// Opens the game if an object waits to be found, and else tells how to win one.
  void Play(const RoomProperties& room);

 private:
  Field<ui::Text> hogRoomNameTXT{this, "hogRoomNameTXT"};
  Field<ui::Image> hogThumbnail{this, "hogThumbnail"};
  Field<Node> hogDimIMG{this, "hogDimIMG"};
  Field<ui::Text> hogObjectsProgressTXT{this, "hogObjectsProgressTXT"};
  Field<ui::Text> hogStarsProgressTXT{this, "hogStarsProgressTXT"};
  Field<ui::Image> hogStarsProgressBar{this, "hogStarsProgressBar"};
  Field<ui::Text> hogFlowersRewardTXT{this, "hogFlowersRewardTXT"};
  Field<ui::Text> hogCoinsRewardTXT{this, "hogCoinsRewardTXT"};
  Field<Node> hogAvaliableNotif{this, "hogAvaliableNotif"};
  Field<ui::Text> hogAvaliableObjectsTXT{this, "hogAvaliableObjectsTXT"};
  Field<Node> hogPlayButton{this, "hogPlayButton"};
  Field<Node> hogCompletedButton{this, "hogCompletedButton"};
  Field<ui::Popup> outOfObjectsPUP{this, "outOfObjectsPUP"};
};
