#pragma once

#include <string>

#include "engine/scene/ref.h"

/// Starts the attribution service, and tells the backend once which campaign brought the player.
class AttributionSource final : public engine::Object {
 public:
  void Start();

 private:
  void OnAttributionChanged(const std::string& network);

  bool savedUserSourtce = false;
};
