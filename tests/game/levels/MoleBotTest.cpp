/*
 * Steps a MoleBot by hand at 60 steps a second and checks when it taps. A step is given the hole a
 * mole is up in, or -1 for none, and answers with the hole tapped or -1. The bot carries its
 * reaction and tap timing from step to step, so the order of steps matters and no bot is shared
 * between tests.
 */
#include "game/levels/MoleBot.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillop {
namespace {

constexpr float kStep = 1.0f / 60;

// The seconds, from the first step a mole is up, at which the bot taps.
std::vector<float> tapTimes(float upSeconds, int hole) {
  MoleBot bot;
  std::vector<float> taps;
  float now = 0;
  bot.step(kStep, -1);
  for (int i = 0; now < upSeconds; ++i) {
    if (bot.step(kStep, hole) == hole) taps.push_back(now);
    now += kStep;
  }
  return taps;
}

TEST(MoleBot, WaitsAReactionTimeBeforeTheFirstTap) {
  const std::vector<float> taps = tapTimes(1.0f, 1);
  ASSERT_FALSE(taps.empty());
  EXPECT_GE(taps.front(), MoleBot::kReactionSeconds - kStep);
  EXPECT_LE(taps.front(), MoleBot::kReactionSeconds + kStep);
}

TEST(MoleBot, TapsNoFasterThanAHumanFinger) {
  const std::vector<float> taps = tapTimes(2.0f, 2);
  ASSERT_GE(taps.size(), 2u);
  // Tap times are whole steps summed in float, so half a step of slack absorbs rounding only.
  for (size_t i = 1; i < taps.size(); ++i) EXPECT_GE(taps[i] - taps[i - 1], MoleBot::kSecondsBetweenTaps - kStep / 2);
}

TEST(MoleBot, AMoleThatIsGoneBeforeTheReactionIsNeverTapped) {
  MoleBot bot;
  for (int i = 0; i < 10; ++i) EXPECT_EQ(bot.step(kStep, 0), -1);
  for (int i = 0; i < 60; ++i) EXPECT_EQ(bot.step(kStep, -1), -1);
}

TEST(MoleBot, ANewMoleNeedsAFreshLook) {
  MoleBot bot;
  int tapped = -1;
  for (int i = 0; i < 60 && tapped < 0; ++i) tapped = bot.step(kStep, 0);
  ASSERT_EQ(tapped, 0);
  // No empty step separates the two moles: the change of hole alone must restart the reaction,
  // here for at least ten steps, about 0.17 s.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(bot.step(kStep, 2), -1) << "step " << i;
}

}  // namespace
}  // namespace quillop
