#pragma once

#include "engine/scene/component.h"

/// Offers account deletion in the settings where the server allows it.
class UserSettingsManager final : public engine::Component {
 private:
  void Start() override;
};
