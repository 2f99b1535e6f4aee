/*
 * Steps a ReactionBot sixty times a second with the right button and a number for what is shown,
 * and checks which button it presses and when. A result of -1 is no press. A new shown number
 * starts the wait again, which is how the tests ask for one press after another.
 */
#include "game/framework/ReactionBot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

namespace quillop {
namespace {

constexpr float kStep = 1.0f / 60;

// Steps the bot on one shown thing until it presses; returns the press and
// how many steps it took.
std::pair<int, int> firstPress(ReactionBot& bot, int answer, int shown) {
  for (int step = 1; step < 600; ++step) {
    const int press = bot.step(kStep, answer, shown);
    if (press >= 0) return {press, step};
  }
  // The limit makes a bot that never presses fail the test instead of hanging it.
  return {-1, 600};
}

TEST(ReactionBot, PressesTheAnswerOnceItsReactionTimeHasPassed) {
  ReactionBot bot(3, 1, {.reactionSeconds = 0.5f, .slipChance = 0});
  const auto [press, steps] = firstPress(bot, 2, 7);
  EXPECT_EQ(press, 2);
  // One step to see it, then 0.5 s.
  EXPECT_EQ(steps, 1 + 30);
}

TEST(ReactionBot, SomethingNewStartsItsReactionAgainAndNothingToAnswerIsNoPress) {
  ReactionBot bot(3, 1, {.reactionSeconds = 0.5f, .slipChance = 0});
  // Twenty steps are short of the 31 a press takes; the new thing then needs its full 31, not the
  // 11 left over.
  for (int step = 0; step < 20; ++step) ASSERT_EQ(bot.step(kStep, 1, 1), -1);
  EXPECT_EQ(firstPress(bot, 0, 2).second, 31);
  for (int step = 0; step < 120; ++step) ASSERT_EQ(bot.step(kStep, -1, 3), -1);
}

TEST(ReactionBot, ASlipLandsOnAnotherButtonAsOftenAsItsChanceSays) {
  ReactionBot bot(4, 9, {.reactionSeconds = 0, .slipChance = 0.25});
  int slips = 0;
  constexpr int kPresses = 4000;
  for (int shown = 0; shown < kPresses; ++shown) {
    const int press = firstPress(bot, 1, shown).first;
    ASSERT_GE(press, 0);
    ASSERT_LT(press, 4);
    slips += press != 1 ? 1 : 0;
  }
  EXPECT_NEAR(static_cast<double>(slips) / kPresses, 0.25, 0.03);
}

TEST(ReactionBot, PlaysFromItsOwnStreamAndReplaysAfterAReset) {
  srand48(3);
  // The value is drawn ahead and the seed set again, so a single draw by the bot from the global
  // stream would shift it.
  const long next = lrand48();
  srand48(3);
  ReactionBot bot(3, 5, {.reactionSeconds = 0.1f, .slipChance = 0.5});
  std::vector<int> first;
  for (int shown = 0; shown < 50; ++shown) first.push_back(firstPress(bot, 0, shown).first);
  EXPECT_EQ(lrand48(), next);
  bot.reset();
  for (int shown = 0; shown < 50; ++shown) ASSERT_EQ(firstPress(bot, 0, shown).first, first[static_cast<size_t>(shown)]);
}

}  // namespace
}  // namespace quillop
