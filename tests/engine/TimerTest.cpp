// Timer firing rules on the fixed clock: frame counts at float(1/60), repeat
// counts, re-scheduling, cancelling, pausing and holding until the stage.
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/scene/Node.h"

namespace engine::testing {
namespace {

// Notes the director's step count whenever a timer or the per-frame update calls it, so the tests
// can compare whole lists of step numbers instead of elapsed time. The fixture resets the director
// for each test, which makes the first step number 1. A list therefore shows a firing that is
// missing, extra or one step off. Two of the callbacks also re-arm or cancel their own timer while
// it is firing.
class Recorder : public Node {
 public:
  void fire(float) { fired.push_back(Director::shared().getStepCount()); }
  void other(float) { others.push_back(Director::shared().getStepCount()); }
  void update(float) override { updates.push_back(Director::shared().getStepCount()); }
  void rearm(float) {
    fire(0);
    // The firing just noted is included in the size, so the chain ends after three.
    if (fired.size() < 3) scheduleOnce(&Recorder::rearm, 0.1f);
  }
  void cancelSelf(float) {
    fire(0);
    unschedule(&Recorder::cancelSelf);
  }
  std::vector<uint64_t> fired;
  std::vector<uint64_t> others;
  std::vector<uint64_t> updates;
};

class TimerTest : public EngineTest {
 protected:
  // The node is on the running stage when it is returned, so timers set on it count from the next
  // step.
  RefPtr<Recorder> addRecorder() {
    auto r = makeRef<Recorder>();
    scene->addChild(r);
    return r;
  }
};

// The step number of the first firing is also the length of one interval in steps.
struct FrameCountCase {
  float seconds;
  uint64_t firstFiring;
};

class TimerFrameCount : public TimerTest, public ::testing::WithParamInterface<FrameCountCase> {};

// Single-precision sums decide these: 0.1 s is six steps, 1.0 s is 61.
TEST_P(TimerFrameCount, RepeatingTimerFiresEveryIntervalInSteps) {
  const auto [seconds, steps] = GetParam();
  auto r = addRecorder();
  r->schedule(&Recorder::fire, seconds);
  step(static_cast<int>(steps * 3));
  ASSERT_GE(r->fired.size(), 3u);
  EXPECT_EQ(r->fired[0], steps);
  // Exact multiples mean that each interval starts again from zero. At 1.0 s the overshoot of step
  // 61 is not carried over, or the second firing would come before step 122.
  EXPECT_EQ(r->fired[1], steps * 2);
  EXPECT_EQ(r->fired[2], steps * 3);
}

TEST_P(TimerFrameCount, OneShotFiresOnceAfterItsDelay) {
  const auto [seconds, steps] = GetParam();
  auto r = addRecorder();
  r->scheduleOnce(&Recorder::fire, seconds);
  // Runs past the point where a second firing would fall, so a timer that repeats would be caught.
  step(static_cast<int>(steps * 2 + 5));
  EXPECT_EQ(r->fired, std::vector<uint64_t>{steps});
}

// 0.01 s is shorter than a step and fires in the first; 0.017 s is just longer than one and needs
// two. Rounding can push the sum to either side of the target, so 1.0 s takes an extra step while
// 6.0 s does not.
INSTANTIATE_TEST_SUITE_P(AtFloatSixtieth, TimerFrameCount,
                         ::testing::Values(FrameCountCase{0.01f, 1}, FrameCountCase{0.017f, 2},
                                           FrameCountCase{0.1f, 6}, FrameCountCase{0.2f, 12},
                                           FrameCountCase{0.3f, 18}, FrameCountCase{0.4f, 24},
                                           FrameCountCase{0.5f, 30}, FrameCountCase{0.7f, 42},
                                           FrameCountCase{1.0f, 61}, FrameCountCase{1.5f, 91},
                                           FrameCountCase{2.0f, 121}, FrameCountCase{6.0f, 360},
                                           FrameCountCase{8.0f, 480}));

TEST_F(TimerTest, ZeroIntervalFiresEveryStepAndZeroDelayOneShotFiresNextStep) {
  auto r = addRecorder();
  r->schedule(&Recorder::fire, 0.0f);
  r->scheduleOnce(&Recorder::other, 0.0f);
  step(3);
  EXPECT_EQ(r->fired, (std::vector<uint64_t>{1, 2, 3}));
  EXPECT_EQ(r->others, std::vector<uint64_t>{1});
}

TEST_F(TimerTest, RepeatCountNFiresNPlusOneTimes) {
  auto r = addRecorder();
  // The arguments are interval, repeat count and delay; with a delay of 0 the first firing comes
  // after one interval.
  r->schedule(&Recorder::fire, 0.4f, 2, 0.0f);
  step(200);
  EXPECT_EQ(r->fired, (std::vector<uint64_t>{24, 48, 72}));
  EXPECT_FALSE(r->isScheduled(&Recorder::fire));
}

TEST_F(TimerTest, DelayComesFirstThenIntervals) {
  auto r = addRecorder();
  r->schedule(&Recorder::fire, 0.1f, 2, 2.0f);
  step(200);
  // The 2.0 s delay takes 121 steps and replaces the first interval; two repeats follow, six steps
  // apart.
  EXPECT_EQ(r->fired, (std::vector<uint64_t>{121, 127, 133}));
}

TEST_F(TimerTest, ReschedulingAPendingTimerDoesNotPostponeIt) {
  auto r = addRecorder();
  r->scheduleOnce(&Recorder::fire, 0.5f);
  for (int i = 0; i < 29; ++i) {
    step();
    r->scheduleOnce(&Recorder::fire, 0.5f);
  }
  // The last call came at step 29. Had it restarted the delay, the firing would fall on step 59,
  // still within this run, so the check at 30 would notice.
  step(60);
  EXPECT_EQ(r->fired, std::vector<uint64_t>{30});
}

TEST_F(TimerTest, ReschedulingAPendingRepeatingTimerOnlyChangesItsInterval) {
  auto r = addRecorder();
  r->schedule(&Recorder::fire, 0.1f);
  step(6);
  r->schedule(&Recorder::fire, 0.2f);
  step(12);
  // The new interval applies from the firing at step 6: 6 + 12 = 18.
  EXPECT_EQ(r->fired, (std::vector<uint64_t>{6, 18}));
}

TEST_F(TimerTest, CancelAllIncludesThePerFrameUpdate) {
  auto r = addRecorder();
  r->scheduleUpdate();
  r->schedule(&Recorder::fire, 0.0f);
  step(2);
  r->unscheduleAllSelectors();
  step(5);
  EXPECT_EQ(r->updates, (std::vector<uint64_t>{1, 2}));
  EXPECT_EQ(r->fired, (std::vector<uint64_t>{1, 2}));
}

TEST_F(TimerTest, PerFrameUpdatesRunBeforeTimersInTheSameStep) {
  std::vector<std::string> order;
  auto r = addRecorder();
  // Both timers are scheduled before the updating node exists, so its update cannot come first
  // merely by being registered earlier.
  r->schedule("timer", [&](float) { order.push_back("timer"); }, 0.0f);
  auto u = addRecorder();
  u->schedule("timer", [&](float) { order.push_back("second node timer"); }, 0.0f);
  struct Updater : Node {
    std::vector<std::string>* order;
    void update(float) override { order->push_back("update"); }
  };
  auto up = makeRef<Updater>();
  up->order = &order;
  scene->addChild(up);
  up->scheduleUpdate();
  step();
  EXPECT_EQ(order, (std::vector<std::string>{"update", "timer", "second node timer"}));
}

TEST_F(TimerTest, CancellingInsideItsOwnCallbackStopsIt) {
  auto r = addRecorder();
  r->schedule(&Recorder::cancelSelf, 0.0f);
  step(4);
  EXPECT_EQ(r->fired, std::vector<uint64_t>{1});
  r->unschedule(&Recorder::other);  // not pending: nothing happens
}

TEST_F(TimerTest, OneShotReArmedFromInsideItselfTakesEffect) {
  auto r = addRecorder();
  r->scheduleOnce(&Recorder::rearm, 0.1f);
  step(40);
  // Each re-arm happens during a firing and counts from the following step, hence gaps of exactly
  // six. The 40 steps leave room for a fourth firing that must not come.
  EXPECT_EQ(r->fired, (std::vector<uint64_t>{6, 12, 18}));
}

TEST_F(TimerTest, TimersWaitUntilTheNodeEntersTheStage) {
  auto r = makeRef<Recorder>();
  r->scheduleOnce(&Recorder::fire, 0.1f);
  step(30);
  EXPECT_TRUE(r->fired.empty());
  scene->addChild(r);
  step(6);
  // The 30 steps off the stage count for nothing: 30 + 6 = 36.
  EXPECT_EQ(r->fired, std::vector<uint64_t>{36});
}

TEST_F(TimerTest, PauseFreezesTimersIncludingOnesAddedWhilePaused) {
  auto r = addRecorder();
  r->schedule(&Recorder::fire, 0.1f);
  step(3);
  r->pauseSchedulerAndActions();
  r->pauseSchedulerAndActions();
  r->scheduleOnce(&Recorder::other, 0.0f);
  step(20);
  EXPECT_TRUE(r->fired.empty());
  EXPECT_TRUE(r->others.empty());
  r->resumeSchedulerAndActions();  // one resume undoes both pauses
  step(3);
  // Steps 4 to 23 are paused, so the remaining three of the six are 24, 25 and 26. The one-shot
  // with no delay goes off in the first of them.
  EXPECT_EQ(r->fired, std::vector<uint64_t>{26});  // three steps were kept
  EXPECT_EQ(r->others, std::vector<uint64_t>{24});
}

TEST_F(TimerTest, ChildrenAddedUnderAPausedParentAreNotPaused) {
  auto parent = addRecorder();
  parent->pauseSchedulerAndActions();
  auto child = makeRef<Recorder>();
  parent->addChild(child);
  child->scheduleOnce(&Recorder::fire, 0.0f);
  step();
  // The pause belongs to the parent node itself and is not passed down to a child added later.
  EXPECT_EQ(child->fired, std::vector<uint64_t>{1});
}

TEST_F(TimerTest, RemovingWithCleanupCancelsDescendantsTimers) {
  auto parent = addRecorder();
  auto child = makeRef<Recorder>();
  parent->addChild(child);
  child->schedule(&Recorder::fire, 0.0f);
  child->scheduleUpdate();
  step();
  parent->removeFromParent();
  // Returning to the stage would wake timers that were merely paused, so the silence afterwards
  // proves they were cancelled.
  scene->addChild(parent);
  step(3);
  EXPECT_EQ(child->fired, std::vector<uint64_t>{1});
  EXPECT_EQ(child->updates, std::vector<uint64_t>{1});
}

TEST_F(TimerTest, TimersOfANodeThatLeftTheStageArePausedNotLost) {
  auto r = addRecorder();
  r->scheduleOnce(&Recorder::fire, 0.1f);
  step(3);
  // Passing false skips the cleanup, so the one-shot keeps its three counted steps. Ten steps away
  // and three more after the return give 16.
  scene->removeChild(r, false);
  step(10);
  scene->addChild(r);
  step(3);
  EXPECT_EQ(r->fired, std::vector<uint64_t>{16});
}

TEST_F(TimerTest, ClosureTimersAreIdentifiedByName) {
  auto r = addRecorder();
  int calls = 0;
  r->schedule("tick", [&](float) { ++calls; }, 0.0f);
  r->schedule("tick", [&](float) { calls += 100; }, 0.0f);  // pending: kept as is
  step(2);
  // The second closure would have added 100 per step; two calls of the first give 2.
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(r->isScheduled("tick"));
  r->unschedule("tick");
  EXPECT_FALSE(r->isScheduled("tick"));
}

TEST_F(TimerTest, ATimerStartedDuringAStepFirstCountsInTheNextStep) {
  auto r = addRecorder();
  auto starter = addRecorder();
  step(4);
  // A repeat count of 0 makes this fire once, in step 5, so the inner one-shot is armed a single
  // time.
  starter->schedule("start", [&](float) { r->scheduleOnce(&Recorder::fire, 0.1f); }, 0.0f, 0);
  step(10);
  // Started in step 5; six steps of its own from step 6.
  EXPECT_EQ(r->fired, std::vector<uint64_t>{11});
}

}  // namespace
}  // namespace engine::testing
