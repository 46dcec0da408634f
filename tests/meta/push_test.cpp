/*
 * Checks that a manager whose dependency check is answered late, from another thread, listens only
 * if it still exists and the answer is good, and then on the main thread.
 */
#include <thread>

#include "engine/system/services.h"
#include "meta/push/firebase_messaging_manager.h"
#include "platform/push/push_messaging.h"
#include "support/game_test.h"

namespace {

/// Answers its check on another thread, when the test says so.
struct SlowPush final : platform::PushMessaging {
  void CheckAndFixDependencies(std::function<void(const Status&)> done) override { waiting = done; }
  void Listen(Listener onToken, Listener /*onMessage*/) override {
    listeners.push_back(std::this_thread::get_id());
    onToken("secret");
  }
  // The join ends the callback before the test goes on, so a later Step has only handed-over work
  // left to run.
  void Answer(bool available) const { std::thread(waiting, Status{available}).join(); }

  std::function<void(const Status&)> waiting;
  std::vector<std::thread::id> listeners;
};

using Push = GameTest;

TEST_F(Push, OnlyALivingManagerListensAndOnTheMainThread) {
  const auto push = std::make_shared<SlowPush>();
  LoadScene("");
  engine::Services::Provide<platform::PushMessaging>(push);

  LoadScene("<FirebaseMessagingManager/>");
  LoadScene("");
  // This answers the check of the first manager, which the empty scene has already removed.
  push->Answer(true);
  LoadScene("<FirebaseMessagingManager/>");
  push->Answer(false);
  Step();
  EXPECT_TRUE(push->listeners.empty());

  push->Answer(true);
  Step();
  // The single entry also proves that listening started just once.
  EXPECT_EQ(push->listeners, std::vector{std::this_thread::get_id()});
  EXPECT_EQ(FirebaseMessagingManager::Instance->FirebaseToken(), "secret");
}

}  // namespace
