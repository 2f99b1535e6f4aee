/*
 * Steps a bot at 60 frames a second and turns the number of steps until it taps into seconds,
 * which are held against its configured thinking time and gap.
 */
#include "game/framework/AnswerBot.h"

#include <gtest/gtest.h>

namespace quillop {
namespace {

constexpr float kStep = 1.0f / 60;

// Steps with the question open until the bot taps; the seconds it took.
float secondsToTap(AnswerBot& bot) {
  // Gives up just short of a minute and returns -1, which fails the callers' lower bounds.
  for (int step = 1; step < 60 * 60; ++step) {
    if (bot.step(kStep, true)) return static_cast<float>(step) * kStep;
  }
  return -1;
}

TEST(AnswerBot, TapsWithinItsThinkingTimeAndNotWhileNothingIsAsked) {
  AnswerBot bot({.thinkAtLeast = 0.4f, .thinkAtMost = 0.8f});
  for (int step = 0; step < 120; ++step) ASSERT_FALSE(bot.step(kStep, false));
  for (int question = 0; question < 50; ++question) {
    const float took = secondsToTap(bot);
    // Taps fall on whole steps, so the time may miss the range by one step at either end.
    EXPECT_GE(took, 0.4f - kStep);
    EXPECT_LE(took, 0.8f + kStep);
    // One step with nothing asked separates the questions.
    bot.step(kStep, false);
  }
}

TEST(AnswerBot, AQuestionThatStaysOpenGetsItsNextTapAfterTheGap) {
  AnswerBot bot({.thinkAtLeast = 0.2f, .thinkAtMost = 0.2f, .betweenTaps = 0.1f});
  ASSERT_GT(secondsToTap(bot), 0);
  // No closed step comes between, so this counts from the first tap: 0.1 s is about 6 steps.
  const float next = secondsToTap(bot);
  EXPECT_NEAR(next, 0.1f, 1.5f * kStep);
}

TEST(AnswerBot, SlipsAsOftenAsItsSkillSaysAndReplaysAfterAReset) {
  for (int percent : {0, 100}) {
    AnswerBot bot({.slipPercent = percent});
    for (int tap = 0; tap < 100; ++tap) EXPECT_EQ(bot.slips(), percent == 100);
  }
  AnswerBot bot({.thinkAtLeast = 0.1f, .thinkAtMost = 2.0f});
  const float first = secondsToTap(bot);
  bot.reset();
  EXPECT_EQ(secondsToTap(bot), first);
}

}  // namespace
}  // namespace quillop
