/*
 * Pins down when components wake, start, update and die, and what becomes of their sequences,
 * timers, listeners and callbacks. Components and coroutines append to one global trace, and the
 * tests compare it as text, so it has to be emptied once the loading has written its own steps. In
 * the coroutines Wait is something to await; in the test bodies it runs the game for that long.
 */
#include "engine/loading/registration.h"
#include "engine/system/main_queue.h"
#include "engine/system/time.h"
#include "support/game_test.h"

namespace {

using engine::Ref;
using engine::Sequence;
using engine::Wait;

std::string trace;

/// Writes each step of its life into the trace.
class Tracer final : public engine::Component {
 public:
  engine::SequenceHandle handle;

 private:
  void Note(const char* step) const { trace += step + GetNode().Id() + " "; }
  void Awake() override { Note("wake:"); }
  void OnEnable() override { Note("enable:"); }
  void Start() override { Note("start:"); }
  void OnDisable() override { Note("disable:"); }
  void OnDestroy() override { Note("destroy:"); }
};
// Registering the name is what lets scene text create the component as an element.
const engine::Registration<Tracer> kTracer("Tracer");

/// Notes its updates, and in its next update does what it is given.
class Updater final : public engine::Component {
 public:
  std::function<void()> next;

 private:
  void Update() override {
    trace += "update:" + GetNode().Id() + " ";
    // The function is taken out before it is called, so it runs once and could set a new one for a
    // later update.
    if (next) std::exchange(next, nullptr)();
  }
};
const engine::Registration<Updater> kUpdater("Updater");

// Counts before its first wait, so 2.5 seconds give ticks at 0, 1 and 2. A tick while the owner is
// inactive would add 100 and stand out. The shared pointer lives in the coroutine's frame, so its
// use count tells whether that frame was freed.
Sequence Tick(Ref<Tracer> owner, std::shared_ptr<int> ticks) {
  for (;; co_await Wait(1)) *ticks += owner->IsActive() ? 1 : 100;
}

// The text is taken by value because the coroutine still needs it after the caller's temporary has
// gone.
Sequence Note(std::string text, float after) {
  co_await Wait(after);
  trace += text;
}

Sequence StopSelf(Ref<Tracer> owner) {
  // The wait lets Run return and the handle be assigned before the sequence stops itself through
  // it.
  co_await Wait(0);
  owner->handle.Stop();
  // Stopping does not cut off the code that is running: this line is still reached, and the
  // sequence ends at its next wait.
  trace += "on to the next wait";
  co_await Note(" but no further", 0);
}

Sequence Throw() {
  co_await Wait(0);
  throw std::runtime_error("broken");
}

Sequence Nest() {
  co_await Note("a", 0.5F);
  // The exception passes from the inner sequence to this one and ends both, so the last line is
  // not reached.
  co_await Throw();
  trace += "never";
}

class Lifetime : public GameTest {
 protected:
  Tracer& Fresh() {
    LoadScene(R"(<Tracer id="a"/>)");
    trace.clear();
    return Get<Tracer>("a");
  }
};

TEST_F(Lifetime, AllWakeThenAllAreEnabledThenAllStart) {
  trace.clear();
  LoadScene(R"(<Tracer id="a"><Tracer id="b"/></Tracer><Tracer id="late" active="false"/>)");
  // An inactive node is not even woken by the load. It wakes and starts when first shown, and
  // showing it again only enables it.
  EXPECT_EQ(std::exchange(trace, ""), "wake:a wake:b enable:a enable:b start:a start:b ");
  NodeWithId("late").SetActive(true);
  NodeWithId("late").SetActive(false);
  NodeWithId("late").SetActive(true);
  EXPECT_EQ(trace, "wake:late enable:late start:late disable:late enable:late ");
}

TEST_F(Lifetime, UpdatesKeepTheOrderOfStartingWhileOthersAreHiddenShownAndStarted) {
  LoadScene(R"(<Updater id="a"/><Updater id="b"/><Updater id="c"/><Updater id="late" active="false"/>)");
  Step();
  trace.clear();
  NodeWithId("b").SetActive(false);
  Step();
  EXPECT_EQ(std::exchange(trace, ""), "update:a update:c ");
  NodeWithId("b").SetActive(true);
  Step();
  EXPECT_EQ(std::exchange(trace, ""), "update:a update:b update:c ");

  NodeWithId("b").SetActive(false);
  // While the first one updates, b is shown, c hidden and late started. The old place of b is
  // still ahead, so it updates in this frame; c is skipped.
  Get<Updater>("a").next = [] {
    NodeWithId("c").SetActive(false);
    NodeWithId("b").SetActive(true);
    NodeWithId("late").SetActive(true);
  };
  Step();
  EXPECT_EQ(std::exchange(trace, ""), "update:a update:b ")
      << "one started in an update waits for the next frame";
  Step();
  EXPECT_EQ(std::exchange(trace, ""), "update:a update:b update:late ");
  // Shown again, c returns to its place before late, although late was updating while c was
  // hidden. The destroyed a has one last update.
  NodeWithId("c").SetActive(true);
  NodeWithId("a").Destroy();
  Step();
  EXPECT_EQ(std::exchange(trace, ""), "update:a update:b update:c update:late ") << "to the end of its frame";
  Step();
  EXPECT_EQ(trace, "update:b update:c update:late ");
}

TEST_F(Lifetime, ADestroyedOwnerLastsToTheEndOfTheFrameAndTakesItsSequenceAlong) {
  const Ref<Tracer> owner = Fresh();
  const auto ticks = std::make_shared<int>();
  owner->Run(Tick(owner, ticks));
  Wait(2.5);
  owner->GetNode().Destroy();
  EXPECT_TRUE(owner);
  Wait(5);
  // Three ticks and no hundreds: the sequence did not run again after its owner was destroyed.
  EXPECT_EQ(*ticks, 3);
  EXPECT_EQ(ticks.use_count(), 1) << "the sequence's frame was not freed";
  EXPECT_EQ(trace, "disable:a destroy:a ");
  EXPECT_THROW(owner->IsActive(), std::logic_error);
}

TEST_F(Lifetime, HidingStopsSequencesButNotTimers) {
  Tracer& owner = Fresh();
  owner.Run(Note("sequence", 1));
  owner.Invoke(1, [] { trace += "timer"; });
  owner.SetActive(false);
  // A sequence given to a hidden owner does not run, whereas the timer set before the hiding still
  // fires.
  owner.Run(Note("started while hidden", 1));
  Wait(2);
  EXPECT_EQ(trace, "disable:a timer");
}

TEST_F(Lifetime, AReassignedHandleStopsItsSequenceAlsoFromInside) {
  Tracer& owner = Fresh();
  owner.handle = owner.Run(Note("replaced", 0));
  // Assigning the new handle stops the first sequence, so its text does not appear in the trace.
  owner.handle = owner.Run(StopSelf(owner));
  Wait(1);
  EXPECT_EQ(trace, "on to the next wait");
}

TEST_F(Lifetime, WaitsFollowTheScaledClockAndAnExceptionEndsOnlyItsSequence) {
  Tracer& owner = Fresh();
  driver->failOnException = false;
  owner.Run(Nest());
  owner.Run(Note("b", 1));
  // At scale nought the waits make no progress, however long the game runs. Once the scale is 1
  // again, "a" is due after 0.5 and "b" after 1.
  engine::Time::SetScale(0);
  Wait(3);
  EXPECT_EQ(trace, "");
  engine::Time::SetScale(1);
  Wait(1);
  EXPECT_EQ(trace, "ab");
  const auto logged = driver->TakeExceptions();
  // One exception is logged although it went through two sequences, and the entry names the source
  // file.
  ASSERT_EQ(logged.size(), 1U);
  EXPECT_NE(logged[0].find("lifetime_test.cpp"), std::string::npos) << logged[0];
}

TEST_F(Lifetime, ListenersMayLeaveJoinThrowAndRaiseDuringARaise) {
  Fresh();
  driver->failOnException = false;
  engine::Event<int> event;
  engine::Object first, second, third;
  auto doomed = std::make_unique<engine::Object>();
  event.Subscribe(&first, [&](int value) {
    // The listener leaves before it raises again, or it would call itself without end. Its
    // captures are used after that, so the event must keep a running listener alive.
    event.Unsubscribe(&first);
    event.Unsubscribe(&second);
    doomed.reset();
    event.Subscribe(&third, [](int later) { trace += "joined" + std::to_string(later) + " "; });
    event.Raise(value + 1);
    throw std::runtime_error("broken");
  });
  event.Subscribe(&second, [](int /*value*/) { trace += "left "; });
  event.Subscribe(doomed.get(), [](int /*value*/) { trace += "dead "; });
  event.Subscribe(&third, [](int value) { trace += "stayed" + std::to_string(value) + " "; });
  event.Raise(1);
  // The inner raise of 2 reaches the two remaining listeners. The outer one then goes on despite
  // the exception, but skips the one that joined during it.
  EXPECT_EQ(trace, "stayed2 joined2 stayed1 ");
  EXPECT_EQ(driver->TakeExceptions().size(), 1U);
}

TEST_F(Lifetime, AReloadDropsPendingCallbacksAndSparesKeptNodes) {
  LoadScene(R"(<Tracer id="a"/><Tracer id="kept" with="PersistentObject"/>)");
  const Ref<Tracer> old = Get<Tracer>("a");
  const Ref<Tracer> kept = Get<Tracer>("kept");
  const engine::Callback<> lost(old, [] { trace += "lost"; });
  const engine::Callback<> answered(kept, [] { trace += "answered"; });
  old->Invoke(0.5F, lost);
  LoadScene(R"(<Tracer id="a"/><Tracer id="kept" with="PersistentObject"/>)");
  trace.clear();
  // The first callback is tried both through a timer and through the queue; as its owner went with
  // the old scene, neither may run it.
  engine::MainQueue::Post(lost);
  engine::MainQueue::Post(answered);
  Wait(1);
  EXPECT_FALSE(old);
  EXPECT_EQ(trace, "answereddestroy:kept ") << "only the fresh copy gives way";
  EXPECT_TRUE(kept);
  // The two are the new a and the kept node from the first load.
  EXPECT_EQ(engine::Scenes::FindAll<Tracer>().size(), 2U);
}

}  // namespace
