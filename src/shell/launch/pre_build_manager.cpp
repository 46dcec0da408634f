/*
 * Registers a scene component that, on a player login, shows or hides an optional button node by
 * asking whether the player is an admin.
 */
#include "engine/loading/registration.h"
#include "player/player_manager.h"

namespace {

/// Shows the review button to admins alone.
class PreBuildManager final : public engine::Component {
 public:
  bool isReviewMode() const { return ReviewMode; }

 private:
  void Start() override {
    PlayerManager::Instance->OnPlayerLogin.Subscribe(this, [this](const auto& /*details*/, bool /*linking*/) {
      if (ReviewBTNGO) ReviewBTNGO->SetActive(PlayerManager::Instance->IsAdmin());
    });
  }

  // Optional, so a scene without the button simply skips the step.
  OptionalField<Node> ReviewBTNGO{this, "ReviewBTNGO"};
  Setting<bool> ReviewMode{this, "ReviewMode"};
};

const engine::Registration<PreBuildManager> kRegistration("PreBuildManager");

}  // namespace
