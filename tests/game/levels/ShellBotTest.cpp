/*
 * Exercises the two halves of the bot: following the egg through moves, and tapping while the
 * answer window is open. seeEgg sets the starting place, seeMove applies the pair of places read
 * from a move's name, and guess tells where the bot believes the egg is. step is fed the window's
 * state and returns -1 when it does not tap. Calls must keep that order, because the belief builds
 * up move by move.
 */
#include "game/levels/ShellBot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/ShellScripts.h"

namespace quillop {
namespace {

constexpr float kStep = 1.0f / 60;

// Steps the bot through an open answer window; the steps on which it taps.
std::vector<int> tapsInWindow(ShellBot& bot, int steps) {
  std::vector<int> taps;
  for (int step = 0; step < steps; ++step) {
    if (bot.step(kStep, true) >= 0) taps.push_back(step);
  }
  return taps;
}

struct FollowCase {
  const char* name;
  int shownUnder;
  std::vector<const char*> moves;
  int expected;
};

class ShellBotFollows : public ::testing::TestWithParam<FollowCase> {};

TEST_P(ShellBotFollows, SlowMovesAreAlwaysFollowed) {
  ShellBot bot;
  bot.seeEgg(GetParam().shownUnder);
  for (const char* move : GetParam().moves) bot.seeMove(placesSwapped(move), ShellBot::kSureMoveSeconds);
  EXPECT_EQ(bot.guess(), GetParam().expected);
}

// In the chain the egg goes from 0 to 1, stays there while 0 and 2 swap, then goes to 2. The feint
// yields no places, so the guess stays at 0.
INSTANTIATE_TEST_SUITE_P(Moves, ShellBotFollows,
                         ::testing::Values(FollowCase{"no_moves", 2, {}, 2},
                                           FollowCase{"swap_with_the_egg", 0, {"swap_0_1"}, 1},
                                           FollowCase{"swap_back", 1, {"swap_0_1_0-2"}, 0},
                                           FollowCase{"swap_without_the_egg", 2, {"swap_0_1"}, 2},
                                           FollowCase{"feint", 0, {"noswap_0_1"}, 0},
                                           FollowCase{"chain", 0, {"swap_0_1_1-2", "swap_0_2_2-1", "swap_1_2"}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShellBot, FastMovesAreSometimesMissed) {
  ShellBot bot;
  int missed = 0;
  for (int trial = 0; trial < 200; ++trial) {
    bot.seeEgg(0);
    bot.seeMove(placesSwapped("swap_0_1"), 0.226f);
    // The swap moved the egg to 1, so a guess of 0 is a miss. Between 1 and 59 misses in 200 pass,
    // a rate below 30%.
    if (bot.guess() == 0) ++missed;
  }
  EXPECT_GT(missed, 0);
  EXPECT_LT(missed, 60);
}

TEST(ShellBot, TapsOnceAfterItsReactionTimeInEachWindow) {
  ShellBot bot;
  bot.seeEgg(1);
  const auto reactionSteps = static_cast<int>(ShellBot::kReactionSeconds / kStep);
  std::vector<int> taps = tapsInWindow(bot, 180);
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_NEAR(taps.front(), reactionSteps, 1);
  // The closed step ends the window; without it the next 180 steps would belong to the window
  // already answered.
  EXPECT_EQ(bot.step(kStep, false), -1);
  EXPECT_EQ(tapsInWindow(bot, 180).size(), 1u) << "a new window gets a new tap";
}

}  // namespace
}  // namespace quillop
