// Real time into fixed steps: carry-over, the catch-up cap and background.
#include <gtest/gtest.h>

#include <vector>

#include "hosts/desktop/FixedClock.h"

namespace desktop {
namespace {

constexpr double kStep = 1.0 / 60.0;

struct ClockCase {
  const char* name;
  std::vector<double> frames;  // real seconds per display frame
  std::vector<int> steps;
};

class FixedClockTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(FixedClockTest, RunsWholeStepsForRealTime) {
  FixedClock clock(kStep, 8);
  std::vector<int> got;
  for (double f : GetParam().frames) got.push_back(clock.advance(f));
  EXPECT_EQ(got, GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    Monitors, FixedClockTest,
    ::testing::Values(ClockCase{"SixtyHertz", {kStep, kStep, kStep}, {1, 1, 1}},
                      // 144 Hz: mostly no step, a step every 2.4 frames, 60 steps a second.
                      ClockCase{"OneFortyFourHertz", std::vector<double>(12, 1.0 / 144), {0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1}},
                      ClockCase{"ThirtyHertz", {2 * kStep, 2 * kStep}, {2, 2}},
                      ClockCase{"StallIsCappedAndForgotten", {1.0, kStep}, {8, 1}},
                      ClockCase{"NegativeTimeIsIgnored", {-1.0, kStep}, {0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FixedClockResetTest, ForgetsTimeOwedFromBeforeTheBackground) {
  FixedClock clock(kStep, 8);
  EXPECT_EQ(clock.advance(kStep * 0.9), 0);
  clock.reset();
  EXPECT_EQ(clock.advance(kStep * 0.5), 0) << "the 0.9 step owed before is gone";
}

}  // namespace
}  // namespace desktop
