#include <chrono>
#include <future>

#include "server/call_queue.h"
#include "server/core/failure_limit.h"
#include "server/session.h"

namespace server {
namespace {

using protocol::Answer;
using protocol::Request;

constexpr Time kSecond = 1'000;

Request SignIn(const std::string& name, const std::string& password) {
  return {"SignIn", "", Json{{"Provider", "social"}, {"Name", name}, {"Password", password}}.dump()};
}

TEST(FailureLimit, GivesTheFirstFailuresFreeThenDoublesTheWaitUpToALimit) {
  FailureLimit limit({.freeFailures = 2, .firstWait = 1'000, .longestWait = 5'000, .memory = 60'000});
  Time now = 0;
  const auto failAndWait = [&] {
    limit.Fail("ann", now);
    return limit.WaitFor("ann", now);
  };
  // Failures 1 and 2 are free; then 1, 2, 4 seconds, and no more than 5.
  const std::vector<Time> waits = {failAndWait(), failAndWait(), failAndWait(), failAndWait(),
                                   failAndWait(), failAndWait(), failAndWait()};
  EXPECT_EQ(waits, (std::vector<Time>{0, 0, 1'000, 2'000, 4'000, 5'000, 5'000}));
  EXPECT_EQ(limit.WaitFor("bob", now), 0);
  now += 4'000;
  EXPECT_EQ(limit.WaitFor("ann", now), 1'000);

  // Quiet for long enough, a key starts over; so does one that is forgotten.
  now += 60'000;
  EXPECT_EQ(failAndWait(), 0);
  EXPECT_EQ(failAndWait(), 0);
  EXPECT_EQ(failAndWait(), 1'000);
  limit.Forget("ann");
  EXPECT_EQ(failAndWait(), 0);
}

class SignIns : public EmbeddedServerTest {
 protected:
  /// Through the queue, as a shared server takes them.
  Answer Post(const Request& request, const std::string& address) {
    std::promise<Answer> answered;
    queue.Post(request, [&](Answer answer) { answered.set_value(std::move(answer)); }, address);
    return answered.get_future().get();
  }

  CallQueue queue{*backend};
};

TEST_F(SignIns, AGuesserWaitsLongerEachTimeAndTheRightPasswordClearsTheName) {
  ASSERT_TRUE(backend->Handle(SignIn("Ann", "right")).Ok());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(backend->Handle(SignIn("Ann", "guess")).error, Error::WrongPassword);
  // Held back without a look at the password, the right one too, whatever the case of the name.
  const Answer held = backend->Handle(SignIn("ANN", "right"));
  EXPECT_EQ(held.error, Error::TooManyAttempts);
  EXPECT_EQ(held.message, "Too many wrong passwords. Try again in 1 second.");
  EXPECT_TRUE(backend->Handle(SignIn("Bob", "other")).Ok());

  now += kSecond;
  EXPECT_EQ(backend->Handle(SignIn("Ann", "guess")).error, Error::WrongPassword);
  EXPECT_EQ(backend->Handle(SignIn("Ann", "right")).message,
            "Too many wrong passwords. Try again in 2 seconds.");
  now += kSecond;
  EXPECT_EQ(backend->Handle(SignIn("Ann", "right")).message,
            "Too many wrong passwords. Try again in 1 second.");
  now += kSecond;
  EXPECT_TRUE(backend->Handle(SignIn("Ann", "right")).Ok());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(backend->Handle(SignIn("Ann", "guess")).error, Error::WrongPassword);
}

TEST_F(SignIns, AnAddressThatKeepsGuessingWaitsForEveryName) {
  for (int i = 0; i < 6; ++i) ASSERT_TRUE(Post(SignIn("name" + std::to_string(i), "right"), "10.0.0.1").Ok());
  // 21 wrong passwords, none of the names past its own limit.
  for (int i = 0; i < 21; ++i) {
    EXPECT_EQ(Post(SignIn("name" + std::to_string(i % 6), "guess"), "10.0.0.1").error, Error::WrongPassword);
  }
  EXPECT_EQ(Post(SignIn("new name", "right"), "10.0.0.1").error, Error::TooManyAttempts);
  EXPECT_TRUE(Post(SignIn("new name", "right"), "10.0.0.2").Ok());
  EXPECT_TRUE(Post(SignIn("name5", "right"), "10.0.0.2").Ok());
}

TEST_F(SignIns, HashBesideTheOtherCalls) {
  const Session guest = Guest();
  constexpr int kSignIns = 24;
  std::atomic<int> signInsAnswered = 0;
  std::atomic<int> signedIn = 0;
  for (int i = 0; i < kSignIns; ++i) {
    queue.Post(SignIn("player" + std::to_string(i), "pass" + std::to_string(i)), [&](const Answer& answer) {
      signedIn += answer.Ok() ? 1 : 0;
      ++signInsAnswered;
    });
  }
  // Each sign-in hashes a new password, and the call behind them need not wait for that.
  EXPECT_TRUE(Post({"GetAccountDetails", guest.ticket, ""}, "").Ok());
  EXPECT_LT(signInsAnswered, kSignIns / 2);
  queue.WaitUntilIdle();
  EXPECT_EQ(signedIn, kSignIns);

  // The hashes that were made aside are the ones stored.
  for (int i = 0; i < kSignIns; i += 7) {
    EXPECT_TRUE(backend->Handle(SignIn("player" + std::to_string(i), "pass" + std::to_string(i))).Ok());
    EXPECT_EQ(backend->Handle(SignIn("player" + std::to_string(i), "pass")).error, Error::WrongPassword);
  }
}

TEST_F(SignIns, TwoFirstSignInsOfOneNameRegisterItOnce) {
  for (int round = 0; round < 4; ++round) {
    const std::string name = "twin" + std::to_string(round);
    std::promise<Answer> first, second;
    queue.Post(SignIn(name, "one"), [&](Answer answer) { first.set_value(std::move(answer)); });
    queue.Post(SignIn(name, "two"), [&](Answer answer) { second.set_value(std::move(answer)); });
    const Answer a = first.get_future().get(), b = second.get_future().get();
    // Both were prepared as registrations; whichever came second meets the first's password.
    ASSERT_NE(a.Ok(), b.Ok()) << a.message << b.message;
    EXPECT_EQ((a.Ok() ? b : a).error, Error::WrongPassword);
    EXPECT_TRUE(backend->Handle(SignIn(name, a.Ok() ? "one" : "two")).Ok());
  }
}

}  // namespace
}  // namespace server
