#pragma once

#include "platform/push/push_messaging.h"

namespace platform {

class Analytics;

/// Is always available, hands out a token made up for this run, and never receives a message.
class LocalPushMessaging final : public PushMessaging {
 public:
  explicit LocalPushMessaging(Analytics& analytics);

  void CheckAndFixDependencies(std::function<void(const Status&)> done) override;
  void Listen(Listener onToken, Listener onMessage) override;

 private:
  Analytics& analytics;
  std::string token;
};

}  // namespace platform
