#pragma once

#include "engine/scene/component.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

/// The screen between the login and the lobby. All of the game's content ships with it, so it passes straight
/// on.
class LoadingOnlineManager final : public engine::Component {
 public:
  static inline Ref<LoadingOnlineManager> Instance;

  void StartLoading();
  /// Opens the menu that follows the current one.
  void LoadingCompleted();
  /// Tells the player, and starts again when they close the dialog.
  void LoadingFailed();

 private:
  void Awake() override { Instance = this; }

  Field<ui::Image> loadingBar{this, "loadingBar"};
  Field<ui::Text> loadingTXT{this, "loadingTXT"};
};
