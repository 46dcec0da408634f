#pragma once

#include <optional>

#include "backend/network.h"

/// Fetches the online settings document at login and holds it for the features to read.
class OnlineGameSettings final : public engine::Component {
 public:
  /// Seconds from an answer that will not do to the next request.
  static constexpr float REQUEST_INTERVAL = 5;

  static inline engine::Ref<OnlineGameSettings> Instance;

  /// The settings document; an empty one until it has been fetched, so that readers keep their defaults.
  static Networking::NetworkData Document();

  /// Asks until an answer is accepted, and calls back with that alone: at once, if one is already held.
  void GetOnlineSettings(Networking::ResponseCallback callback = {});

  /// The accepted answer.
  std::optional<Networking::INetworkResponse> settingsResponse;

 private:
  void Awake() override { Instance = this; }
  Sequence Fetch(Networking::ResponseCallback callback);
  Sequence AskOnce();
  void Consider(const Networking::INetworkResponse& response);
};
