#include "game/levels/CupBot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillop {
namespace {

constexpr float kDt = 1.0f / 60;

// The steps (of 1/60 s) on which the bot fires while `standing(step)` cups stand.
template <class Standing>
std::vector<int> shotSteps(int steps, Standing standing) {
  CupBot bot;
  std::vector<int> fired;
  for (int step = 0; step < steps; ++step) {
    if (bot.step(kDt, standing(step))) fired.push_back(step);
  }
  return fired;
}

TEST(CupBot, NeverFiresAtAnEmptyGallery) {
  EXPECT_TRUE(shotSteps(600, [](int) { return size_t{0}; }).empty());
}

TEST(CupBot, WaitsItsReactionThenDrumsAtItsRate) {
  const std::vector<int> fired = shotSteps(60, [](int) { return size_t{3}; });
  ASSERT_GE(fired.size(), 3u);
  // 0.3 s of reaction is 18 steps; it fires on the step that completes them.
  EXPECT_EQ(fired.front(), 17);
  for (size_t i = 1; i < fired.size(); ++i) EXPECT_EQ(fired[i] - fired[i - 1], 5) << "shot " << i;
}

TEST(CupBot, ANewWaveNeedsANewReaction) {
  // A wave stands for 30 steps, the gallery is empty for 30, then a new wave.
  const std::vector<int> fired = shotSteps(120, [](int step) { return size_t{(step / 30) % 2 == 0 ? 5u : 0u}; });
  std::vector<int> secondWave;
  for (int step : fired) {
    EXPECT_TRUE(step < 30 || step >= 60) << "fired at an empty gallery on step " << step;
    if (step >= 60) secondWave.push_back(step);
  }
  ASSERT_FALSE(secondWave.empty());
  EXPECT_EQ(secondWave.front(), 60 + 17);
}

TEST(CupBot, ResetForgetsTheWaveItWasWatching) {
  CupBot bot;
  for (int step = 0; step < 40; ++step) bot.step(kDt, 4);
  bot.reset();
  EXPECT_FALSE(bot.step(kDt, 4));
}

}  // namespace
}  // namespace quillop
