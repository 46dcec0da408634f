#pragma once

#include "engine/audio/sound.h"
#include "engine/graphics/picture.h"
#include "engine/scene/component.h"

namespace ui {
class Element;
class Image;
class Menu;
}  // namespace ui

/// Dresses the menus that share the lobby's backdrop, and brings the lobby's music back when the lobby shows.
class ThemeManager final : public engine::Component {
 public:
  static inline Ref<ThemeManager> Instance;

  /// The server's switches. The default theme is the only one, so they change nothing.
  bool useTheme = false, useThemeMusic = false;

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnPlayerLogin();
  void ApplyDefaultTheme();
  void FollowMenu(const ui::Menu& opened);
  void RestoreMusic();

  Field<ui::Menu> LobbyMenu{this, "LobbyMenu"};
  Fields<ui::Menu> SharingMenus{this, "SharingMenus"};
  /// The backdrop and the petals.
  Fields<ui::Element> sharedElements{this, "sharedElements"};
  Field<ui::Image> backdrop{this, "backdrop"};
  Setting<engine::Picture> LobbyDefaultIMG{this, "LobbyDefaultIMG"};
  Field<Node> GameplayBG{this, "GameplayBG"};
  engine::Sound currMusic;
};
