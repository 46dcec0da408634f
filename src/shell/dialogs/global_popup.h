#pragma once

#include "shell/foundations/singleton_behaviour.h"

namespace ui {
class Element;
}

/// The overlay shown while the player waits for the server. Shows are not counted: one hide ends them all.
class GlobalPopup final : public Quorin::SingletonBehaviour<GlobalPopup> {
 public:
  GlobalPopup();

  void LoadingShow() { Enabled(true); }
  void LoadingHide() { Enabled(false); }
  /// The back key is off while the overlay shows.
  void Enabled(bool enable);

 private:
  void Awake() override;

  Field<ui::Element> _loadingUI{this, "loadingUI"};
};
