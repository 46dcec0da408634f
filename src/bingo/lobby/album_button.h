#pragma once

#include "engine/scene/component.h"

namespace ui {
class Button;
class Element;
}  // namespace ui

/// The lobby's card album medal: locked at first, and pointed out once when it opens.
class AlbumButton final : public engine::Component {
 public:
  void Refresh();
  void DismissHint();
  /// The hint, if it shows, is dismissed first, so that the album knows to walk the player through.
  void OpenAlbum();

 private:
  void ShowHint();

  Field<ui::Button> CollectiblesBTN{this, "CollectiblesBTN"};
  Field<Node> LockedCollectibles{this, "LockedCollectibles"};
  Field<Node> UnlockedCollectibles{this, "UnlockedCollectibles"};
  Field<Node> LobbyFreePackAvaliableGO{this, "LobbyFreePackAvaliableGO"};
  Field<ui::Element> CollectiblesHintUIEG{this, "CollectiblesHintUIEG"};
};
