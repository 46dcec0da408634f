/*
 * Holds one pending save, which Tick or a direct Send passes to the subclass.
 */
#include "backend/profile_network_manager.h"

namespace Networking {

void ProfileNetworkManager::SetData(const NetworkRequestData& data, ResponseCallback callback) {
  _data = data;
  _callback = std::move(callback);
}

void ProfileNetworkManager::Tick(float deltaTime) {
  if (!_data) return;
  _interval -= deltaTime;
  if (_interval > 0) return;
  _interval = INTERVAL;
  Send();
}

void ProfileNetworkManager::Send() {
  if (!_data) return;
  // OnSend reads _data and _callback, so they are dropped only afterwards.
  OnSend();
  Drop();
}

void ProfileNetworkManager::Drop() {
  _data.reset();
  _callback = {};
}

}  // namespace Networking
