#pragma once

#include <string>

#include "engine/scene/component.h"

/// Registers the push token with the backend at login, until that has succeeded once.
class NotificationManager final : public engine::Component {
 public:
  static inline engine::Ref<NotificationManager> Instance;

  /// An empty token does nothing.
  void Register(const std::string& token);

  /// The moments at which a phone would ask for permission to notify. A desktop has nothing to ask.
  void PushNativeNotification() {}
  void ShowNativePUP() {}

 private:
  void Awake() override { Instance = this; }
  void Start() override;
  void OnPlayerLogin();

  bool notificationTokenSent = false;
};
