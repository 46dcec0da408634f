/*
 * Runs the push-messaging dependency check and publishes its result as a shared flag and through a
 * callback.
 */
#include "shell/analytics/firebase_initializer.h"

#include "engine/system/log.h"
#include "engine/system/main_queue.h"
#include "engine/system/services.h"
#include "platform/push/push_messaging.h"

void FirebaseInitializer::Init(engine::Callback<bool> callback) {
  using platform::PushMessaging;
  engine::Services::Get<PushMessaging>().CheckAndFixDependencies(
      [callback](const PushMessaging::Status& status) {
        if (status.available) {
          // Set before the callback is posted, so a callback told true finds the flag set. The
          // release pairs with FirebaseManager's acquire load.
          Initialized.store(true, std::memory_order_release);
        } else {
          engine::Log::Warning("Could not resolve all push-messaging dependencies: " + status.problem);
        }
        engine::MainQueue::Post([callback, ready = status.available] { callback(ready); });
      });
}
