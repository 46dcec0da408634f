#pragma once

#include <optional>

#include "backend/network.h"

namespace Networking {

/// Sends at most one cosmetic save of its kind every few seconds, however fast the player tries items on.
class ProfileNetworkManager {
 public:
  static constexpr float INTERVAL = 3;

  explicit ProfileNetworkManager(INetwork& network) : _network(network) {}
  virtual ~ProfileNetworkManager() = default;

  /// Replaces the pending save, whose callback is then never called. The countdown goes on.
  void SetData(const NetworkRequestData& data, ResponseCallback callback);
  /// Counts down while a save is pending.
  void Tick(float deltaTime);
  /// Sends the pending save, if there is one, at once.
  void Send();
  /// Forgets the pending save.
  void Drop();

 protected:
  virtual void OnSend() = 0;

  INetwork& _network;
  ResponseCallback _callback;
  std::optional<NetworkRequestData> _data;

 private:
  float _interval = INTERVAL;
};

/// The uploader for one of the contract's cosmetic saves.
template <void (INetwork::*Save)(const NetworkRequestData&, ResponseCallback)>
class ProfileUploader final : public ProfileNetworkManager {
 public:
  using ProfileNetworkManager::ProfileNetworkManager;

 private:
  void OnSend() override { (_network.*Save)(*_data, _callback); }
};

using AvatarsProfileNetworkManager = ProfileUploader<&INetwork::SavePlayerAvatars>;
using DaubersProfileNetworkManager = ProfileUploader<&INetwork::SavePlayerDaubers>;
using FramesProfileNetworkManager = ProfileUploader<&INetwork::SavePlayerFrames>;

}  // namespace Networking
