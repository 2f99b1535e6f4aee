/*
 * Ticks a level's countdown by hand in steps of 0.1 and compares the time left with the text
 * shown.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Format.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace quillop::testing {
namespace {

// A mini-game whose clock a test ticks by hand.
class ClockProbe : public ProbeLevel {
 public:
  // Sets the time alone, so the text is compared only after a tick.
  void setClock(float seconds) { timeValue = seconds; }
  bool tick() { return countDownClock(0.1); }
};

struct ClockCase {
  float start;
  int ticksToZero;
};

class CountDownClock : public FrameworkTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(CountDownClock, ReachesZeroOnTheTickTheRulesCountAndReadsZeroThen) {
  auto scene = engine::sceneWithLayer<ClockProbe>();
  auto* probe = dynamic_cast<ClockProbe*>(scene->getChildren().front().get());
  probe->setClock(GetParam().start);
  for (int tick = 1; tick < GetParam().ticksToZero; ++tick) {
    ASSERT_FALSE(probe->tick()) << "tick " << tick;
    EXPECT_EQ(probe->timeText(), engine::format("%.1f", probe->currentTime()));
  }
  // From 10.0, 99 ticks have passed here and the 100th must report the end.
  EXPECT_EQ(probe->timeText(), "0.1");
  EXPECT_TRUE(probe->tick());
  // Repeated float subtraction may end slightly below zero, yet the text must read "0.0", without
  // a minus sign.
  EXPECT_LE(probe->currentTime(), 0.0f);
  EXPECT_EQ(probe->timeText(), "0.0");
}

INSTANTIATE_TEST_SUITE_P(Starts, CountDownClock,
                         ::testing::Values(ClockCase{10.0f, 100}, ClockCase{15.0f, 150}, ClockCase{20.0f, 200}));

}  // namespace
}  // namespace quillop::testing
