/*
 * Answers push calls without a server: both answers are posted to the main queue, so no callback
 * runs inside the call that asked for it, and the message listener is dropped.
 */
#include "platform/push/local_push_messaging.h"

#include "engine/system/main_queue.h"
#include "platform/analytics/analytics.h"
#include "platform/device/device_identifier.h"

namespace platform {

LocalPushMessaging::LocalPushMessaging(Analytics& analytics)
    : analytics(analytics), token(NewDeviceIdentifier()) {}

void LocalPushMessaging::CheckAndFixDependencies(std::function<void(const Status&)> done) {
  engine::MainQueue::Post([done] { done({.available = true}); });
}

void LocalPushMessaging::Listen(Listener onToken, Listener /*onMessage*/) {
  analytics.Send(AnalyticsService::Push, {"event", "tokenIssued"});
  // The token is copied, so the posted job does not need this object.
  engine::MainQueue::Post([onToken, issued = token] { onToken(issued); });
}

}  // namespace platform
