/*
 * Drives a millisecond clock by frame time and by whole units up to its limit, then checks that a
 * restart clears both its time and its open state.
 */
#include "game/framework/AnswerClock.h"

#include <gtest/gtest.h>

namespace quillop {
namespace {

constexpr float kStep = 1.0f / 60;

TEST(AnswerClock, CountsWholeMillisecondsOfEachFrameUpToItsLimit) {
  AnswerClock clock(2000);
  clock.restart();
  // trunc(t + 16.67) in single precision: 16 a frame.
  for (int frame = 1; frame <= 124; ++frame) ASSERT_FALSE(clock.tick(kStep)) << frame;
  EXPECT_EQ(clock.ms(), 1984);
  // After 124 frames of 16 the clock is at 1984, so the 125th lands exactly on 2000.
  EXPECT_TRUE(clock.tick(kStep));
  EXPECT_EQ(clock.ms(), 2000);
  clock.setMs(1995);
  // 1995 + 16 would be 2011; the clock holds at 2000.
  EXPECT_TRUE(clock.tick(kStep));
  EXPECT_EQ(clock.ms(), 2000);
}

TEST(AnswerClock, AdvancesByUnitsAndStopsAtTheLimit) {
  AnswerClock clock(2000);
  for (int tick = 1; tick <= 64; ++tick) ASSERT_FALSE(clock.advance(31)) << tick;
  EXPECT_EQ(clock.ms(), 1984);
  // 64 * 31 = 1984, and one more 31 would overshoot to 2015.
  EXPECT_TRUE(clock.advance(31));
  EXPECT_EQ(clock.ms(), 2000);
}

TEST(AnswerClock, ARestartClosesTheQuestionAndZeroesTheClock) {
  AnswerClock clock(8000);
  clock.open();
  clock.tick(kStep);
  ASSERT_TRUE(clock.isOpen());
  clock.restart();
  EXPECT_FALSE(clock.isOpen());
  EXPECT_EQ(clock.ms(), 0);
}

}  // namespace
}  // namespace quillop
