/*
 * Checks the tilt the bot answers a leaning glass with. aim is the exact answer for a lean and a
 * count of readings, while step adds a tremor that grows with playing time. The tremor is measured
 * as the difference between the two, and must neither push a tilt past 1 nor draw from the shared
 * lrand48 stream.
 */
#include "game/levels/TiltBot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace quillop {
namespace {

struct AimCase {
  const char* name;
  float lean;
  float readings;
  double tilt;
};

class Aim : public ::testing::TestWithParam<AimCase> {};

TEST_P(Aim, TheNextReadingBringsTheGlassUpright) {
  EXPECT_NEAR(TiltBot::aim(GetParam().lean, GetParam().readings), GetParam().tilt, 1e-9);
}

// The tilt is -(lean + (readings + 1) / 30) / 90, held between kSmallestTilt and 1 in size. For
// -30 after 29 readings that is (30 - 1) / 90, about 0.32. For -1.5 after 59 the drift of 2
// outweighs the lean, so the sign turns negative.
INSTANTIATE_TEST_SUITE_P(
    Glasses, Aim,
    ::testing::Values(AimCase{"leaning_right", 20, 0, -(20 + 1.0 / 30) / 90},
                      AimCase{"leaning_left_late", -30, 29, (30 - 1.0) / 90},
                      AimCase{"upright_never_held_level", 0, 0, -TiltBot::kSmallestTilt},
                      AimCase{"small_left_lean_against_drift", -1.5, 59, -TiltBot::kSmallestTilt},
                      AimCase{"small_left_lean", -12, 0, (12 - 1.0 / 30) / 90},
                      AimCase{"slightly_left_of_level", -3, 0, TiltBot::kSmallestTilt},
                      AimCase{"beyond_a_full_tilt", 120, 0, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TiltBot, TheHandTremblesMoreTheLongerItPlays) {
  TiltBot bot;
  const float dt = 1.0f / 60;
  double earlySpread = 0;
  double lateSpread = 0;
  for (int step = 0; step < 60 * 240; ++step) {
    const double off = bot.step(dt, 30, 0) - TiltBot::aim(30, 0);
    // Compares the widest tremble of the first 20 seconds with that of the last 20 out of 240.
    if (step < 60 * 20) earlySpread = std::max(earlySpread, std::fabs(off));
    if (step >= 60 * 220) lateSpread = std::max(lateSpread, std::fabs(off));
  }
  EXPECT_GT(earlySpread, 0);
  EXPECT_GT(lateSpread, 3 * earlySpread);
}

TEST(TiltBot, ATiltNeverPassesOneG) {
  TiltBot bot;
  for (int step = 0; step < 60 * 600; ++step) {
    // A lean of 89 already aims at about 0.99, so even a small tremor would pass 1 without a
    // limit.
    const double x = bot.step(1.0f / 60, step % 2 == 0 ? 89.0f : -89.0f, 0);
    ASSERT_LE(std::fabs(x), 1.0);
  }
}

TEST(TiltBot, ItsTremorLeavesTheGamesStreamAlone) {
  srand48(5);
  const long expected = lrand48();
  // Same seed again: a single draw by the bot, even in its constructor, would shift the next
  // value.
  srand48(5);
  TiltBot bot;
  for (int step = 0; step < 60 * 10; ++step) bot.step(1.0f / 60, 10, 0);
  EXPECT_EQ(lrand48(), expected);
}

}  // namespace
}  // namespace quillop
