#pragma once

#include <string>

#include "engine/scene/component.h"

/// Receives the device's push token, and keeps it in memory only.
class FirebaseMessagingManager final : public engine::Component {
 public:
  static inline engine::Ref<FirebaseMessagingManager> Instance;

  /// Empty until one arrives.
  const std::string& FirebaseToken() const { return token; }

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnTokenReceived(const std::string& newToken);
  /// The game does nothing with a message that arrives while it runs.
  void OnMessageReceived(const std::string& /*message*/) {}

  std::string token;
};
