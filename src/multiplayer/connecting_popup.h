#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ui {
class Popup;
class Text;
}  // namespace ui

/// "ConnectingToServer_PUP": a spinner under a title and a line that its opener chooses.
class ConnectingPopup final : public engine::Component {
 public:
  static inline Ref<ConnectingPopup> Instance;

  /// Title and body are translation keys.
  static void Open(const std::string& title, const std::string& body);
  /// Closes it when it is the popup on screen.
  static void Close();

 private:
  void Awake() override { Instance = this; }

  Field<ui::Popup> popup{this, "ConnectingToServer_PUP"};
  Field<ui::Text> connectingTitleTXT{this, "connectingTitleTXT"};
  Field<ui::Text> connectingBodyTXT{this, "connectingBodyTXT"};
};
