/*
 * Plays whole series of calls to a CoachBot in 1/60 s steps and compares the presses it gives back
 * with the calls it was shown. Each step passes the current call, or -1 for none, and whether the
 * whistle has gone; the bot answers with a press or -1. The bot keeps its memory between steps, so
 * a series must run in order: calls, a pause, the whistle, then a spell without it before the next
 * series.
 */
#include "game/levels/CoachBot.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillop {
namespace {

constexpr float kStep = 1.0f / 60;
constexpr CoachBot::Skill kNeverSlips{.reactionSeconds = 0.5f, .secondsBetweenPresses = 0.3f, .reliableCalls = 6,
                                      .slipPerExtraCall = 0};
// With two reliable calls and a slip of 1 per extra call, a longer series is certain to go wrong,
// so the test needs no luck.
constexpr CoachBot::Skill kAlwaysSlips{.reactionSeconds = 0.5f, .secondsBetweenPresses = 0.3f, .reliableCalls = 2,
                                       .slipPerExtraCall = 1};

// The coach calls `calls` (a second each, at rest between), then whistles;
// returns the presses and when they came, in seconds after the whistle.
struct Answer {
  std::vector<int> presses;
  std::vector<float> times;
};
Answer playSeries(CoachBot& bot, const std::vector<int>& calls) {
  for (int call : calls) {
    for (int step = 0; step < 60; ++step) EXPECT_EQ(bot.step(kStep, call, false), -1);
  }
  for (int step = 0; step < 60; ++step) EXPECT_EQ(bot.step(kStep, -1, false), -1);
  Answer answer;
  // Four seconds leave ample room: five presses at these skills end near 0.5 + 4 * 0.3 = 1.7 s.
  for (float now = 0; now < 4.0f; now += kStep) {
    const int press = bot.step(kStep, -1, true);
    if (press < 0) continue;
    answer.presses.push_back(press);
    answer.times.push_back(now);
  }
  // Half a second with the whistle off ends the series, so the same bot can be given another.
  for (int step = 0; step < 30; ++step) bot.step(kStep, -1, false);
  return answer;
}

TEST(CoachBot, RepeatsWhatItSawAfterTheWhistleAtItsPace) {
  CoachBot bot(kNeverSlips);
  const Answer answer = playSeries(bot, {2, 0, 1, 0});
  EXPECT_EQ(answer.presses, (std::vector<int>{2, 0, 1, 0}));
  // Stops here on a wrong count, since the lines below index into the times.
  ASSERT_EQ(answer.times.size(), 4u);
  EXPECT_NEAR(answer.times[0], 0.5f, 2 * kStep);
  for (size_t i = 1; i < answer.times.size(); ++i) EXPECT_NEAR(answer.times[i] - answer.times[i - 1], 0.3f, 1.5f * kStep);
}

TEST(CoachBot, EachSeriesStartsAFreshMemory) {
  CoachBot bot(kNeverSlips);
  playSeries(bot, {1, 2});
  EXPECT_EQ(playSeries(bot, {2, 1, 0}).presses, (std::vector<int>{2, 1, 0}));
}

TEST(CoachBot, NeverPressesBeforeTheWhistle) {
  CoachBot bot(kNeverSlips);
  for (int call : {0, 1, 2, 1}) {
    for (int step = 0; step < 120; ++step) EXPECT_EQ(bot.step(kStep, call, false), -1);
  }
}

TEST(CoachBot, PastWhatItHoldsItMixesUpOneCall) {
  CoachBot bot(kAlwaysSlips);
  const std::vector<int> calls = {0, 1, 2, 0, 1};
  const Answer answer = playSeries(bot, calls);
  ASSERT_EQ(answer.presses.size(), calls.size());
  int wrong = 0;
  for (size_t i = 0; i < calls.size(); ++i) wrong += answer.presses[i] != calls[i] ? 1 : 0;
  EXPECT_EQ(wrong, 1);
  // Within what it holds, even this bot is right.
  EXPECT_EQ(playSeries(bot, {2, 0}).presses, (std::vector<int>{2, 0}));
}

}  // namespace
}  // namespace quillop
