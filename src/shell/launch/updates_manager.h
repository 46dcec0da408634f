#pragma once

#include "engine/scene/component.h"

namespace ui {
class Popup;
class Text;
}  // namespace ui

/// A version is one number, so 1.9 is newer than 1.10. Nothing for a text that is not a number.
std::optional<float> ParseVersion(std::string_view text);

/// Tells the player at login when a newer version is live.
class UpdatesManager final : public engine::Component {
 public:
  static inline Ref<UpdatesManager> Instance;

  /// Opens the game's page in the store.
  void UpdateVersion();
  /// Keeps an optional update quiet for a day.
  void SkipUpdate();

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnPlayerLogin(bool explicitLinking);
  void CheckForUpdates(float version, bool skipable);
  void ShowPopup(bool skipable);
  static bool canShowUpdate();

  Field<ui::Popup> updatesPUP{this, "updatesPUP"};
  Field<ui::Text> updateDescriptionTXT{this, "updateDescriptionTXT"};
  Field<Node> skipableWindow{this, "skipableWindow"};
  Field<Node> unSkipableWindow{this, "unSkipableWindow"};
};
