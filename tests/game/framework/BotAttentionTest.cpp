// A bot's attention: a skill of 1 always watches, a lower one dozes for
// moments that add up to more of the time the lower the skill, and a seed
// replays the same dozes.
#include <gtest/gtest.h>

#include <vector>

#include "game/framework/BotAttention.h"

namespace quillop {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// Of a minute of steps, how many the bot watched, and the pattern.
std::vector<bool> aMinuteOf(BotAttention attention) {
  std::vector<bool> watched;
  for (int i = 0; i < 3600; ++i) watched.push_back(attention.watching(kDt));
  return watched;
}

int countWatched(const std::vector<bool>& steps) {
  int n = 0;
  for (bool watched : steps) n += watched ? 1 : 0;
  return n;
}

TEST(BotAttention, AtFullSkillNeverLooksAway) { EXPECT_EQ(countWatched(aMinuteOf(BotAttention(1, 5))), 3600); }

TEST(BotAttention, LowerSkillsDozeMoreOfTheTime) {
  const int high = countWatched(aMinuteOf(BotAttention(0.8, 5)));
  const int middle = countWatched(aMinuteOf(BotAttention(0.4, 5)));
  const int low = countWatched(aMinuteOf(BotAttention(0, 5)));
  EXPECT_LT(high, 3600);
  EXPECT_LT(middle, high);
  EXPECT_LT(low, middle);
  // Even the weakest bot is awake for some of the minute.
  EXPECT_GT(low, 600);
}

TEST(BotAttention, TheSameSeedRepeatsTheDozesAndAnotherDoesNot) {
  EXPECT_EQ(aMinuteOf(BotAttention(0.5, 3)), aMinuteOf(BotAttention(0.5, 3)));
  EXPECT_NE(aMinuteOf(BotAttention(0.5, 3)), aMinuteOf(BotAttention(0.5, 4)));
}

TEST(BotAttention, SkillsOutsideZeroToOneAreHeldToThem) {
  EXPECT_EQ(BotAttention(3, 1).skill(), 1);
  EXPECT_EQ(BotAttention(-2, 1).skill(), 0);
}

}  // namespace
}  // namespace quillop
