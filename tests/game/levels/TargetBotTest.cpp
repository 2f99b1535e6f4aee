/*
 * Feeds a TargetBot the place of the standing target, or -1 for none, and times the taps it
 * returns. A target gets a reaction delay and then three taps, after which the bot stays still
 * until a new one comes. Times are read on a grid of 60 steps a second, so the bounds allow a step
 * or two of error.
 */
#include "game/levels/TargetBot.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillop {
namespace {

constexpr float kStep = 1.0f / 60;
// With both spreads at zero the timing is fixed: the first tap after about 18 steps, the next ones
// 9 steps apart.
constexpr TargetBot::Skill kSteady{.reactionSeconds = 0.3f, .reactionSpread = 0, .secondsBetweenTaps = 0.15f,
                                   .tapSpread = 0};

// The seconds, from the first step a target stands at `place`, at which the bot taps.
std::vector<float> tapTimes(TargetBot& bot, int place, float seconds) {
  std::vector<float> taps;
  for (float now = 0; now < seconds; now += kStep) {
    const int tapped = bot.step(kStep, place);
    if (tapped >= 0) {
      EXPECT_EQ(tapped, place);
      taps.push_back(now);
    }
  }
  return taps;
}

TEST(TargetBot, ReactsThenTapsThreeTimesAtItsPaceAndStops) {
  TargetBot bot(kSteady);
  bot.step(kStep, -1);
  const std::vector<float> taps = tapTimes(bot, 2, 2.0f);
  ASSERT_EQ(taps.size(), 3u);
  EXPECT_NEAR(taps[0], 0.3f, 2 * kStep);
  EXPECT_NEAR(taps[1] - taps[0], 0.15f, 1.5f * kStep);
  EXPECT_NEAR(taps[2] - taps[1], 0.15f, 1.5f * kStep);
}

TEST(TargetBot, NeverTapsWithoutATarget) {
  TargetBot bot;
  for (int step = 0; step < 600; ++step) EXPECT_EQ(bot.step(kStep, -1), -1);
}

TEST(TargetBot, ANewTargetGetsAFreshLookAndThreeFreshTaps) {
  TargetBot bot(kSteady);
  ASSERT_EQ(tapTimes(bot, 0, 1.0f).size(), 3u);
  // The bot has used up its three taps on place 0; this empty step marks the end of that target
  // before place 1 is shown.
  bot.step(kStep, -1);
  const std::vector<float> taps = tapTimes(bot, 1, 1.0f);
  ASSERT_EQ(taps.size(), 3u);
  EXPECT_GE(taps[0], 0.3f - 2 * kStep);
}

TEST(TargetBot, ItsPaceVariesWithinItsSpread) {
  const TargetBot::Skill skill{.reactionSeconds = 0.2f, .reactionSpread = 0.1f, .secondsBetweenTaps = 0.1f,
                               .tapSpread = 0.05f};
  TargetBot bot(skill);
  for (int round = 0; round < 20; ++round) {
    bot.step(kStep, -1);
    const std::vector<float> taps = tapTimes(bot, round % 3, 1.5f);
    ASSERT_EQ(taps.size(), 3u);
    // The spread only adds to the base time: reactions fall in 0.2 to 0.3 s and gaps in 0.1 to
    // 0.15 s. The slowest round needs about 0.6 s, well inside the 1.5 s watched.
    EXPECT_GE(taps[0], 0.2f - 2 * kStep);
    EXPECT_LE(taps[0], 0.3f + 2 * kStep);
    EXPECT_GE(taps[2] - taps[1], 0.1f - 1.5f * kStep);
    EXPECT_LE(taps[2] - taps[1], 0.15f + 1.5f * kStep);
  }
}

}  // namespace
}  // namespace quillop
