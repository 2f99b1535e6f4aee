/*
 * Steps a KissBot at 60 steps a second and checks when it taps as the teacher turns and turns
 * back. The helper restarts its clock at zero on each call while the bot keeps its state, so tap
 * times in a second call count from the moment the teacher changed.
 */
#include "game/levels/KissBot.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillop {
namespace {

constexpr float kStep = 1.0f / 60;
// A zero spread makes the stopping delay exactly 0.25 s, so the tests can use fixed bounds.
constexpr KissBot::Skill kSteady{.secondsBetweenTaps = 0.125f, .stopReaction = 0.25f, .stopSpread = 0,
                                 .resumeReaction = 0.3f};

// The seconds at which the bot taps over `seconds` with the teacher turning or not.
std::vector<float> tapTimes(KissBot& bot, bool turning, float seconds) {
  std::vector<float> taps;
  for (float now = 0; now < seconds; now += kStep) {
    if (bot.step(kStep, turning)) taps.push_back(now);
  }
  return taps;
}

TEST(KissBot, DrumsAtItsPaceWhileTheTeacherWrites) {
  KissBot bot(kSteady);
  const std::vector<float> taps = tapTimes(bot, false, 2.0f);
  ASSERT_GE(taps.size(), 14u);
  EXPECT_LT(taps.front(), kStep);
  // 0.125 s is 7.5 steps and taps fall on whole steps, hence the half step of slack.
  for (size_t i = 1; i < taps.size(); ++i) EXPECT_GE(taps[i] - taps[i - 1], 0.125f - kStep / 2);
}

TEST(KissBot, StopsWithinTheWarningOnceTheTeacherTurns) {
  KissBot bot(kSteady);
  tapTimes(bot, false, 1.0f);
  const std::vector<float> taps = tapTimes(bot, true, 1.5f);
  ASSERT_FALSE(taps.empty()) << "the hand is still moving for a reaction time";
  EXPECT_LT(taps.back(), 0.25f);
}

TEST(KissBot, StartsAgainAMomentAfterTheTeacherIsBack) {
  KissBot bot(kSteady);
  tapTimes(bot, true, 1.5f);
  const std::vector<float> taps = tapTimes(bot, false, 1.0f);
  ASSERT_FALSE(taps.empty());
  EXPECT_GE(taps.front(), 0.3f - kStep);
  EXPECT_LE(taps.front(), 0.3f + 2 * kStep);
}

// Uses the default skill, whose stopping delay may vary by its spread, so 30 turns are sampled.
TEST(KissBot, EveryStopFallsWithinItsSpreadAndTheShippedOneInsideTheWarning) {
  KissBot bot;
  const KissBot::Skill shipped;
  EXPECT_LT(shipped.stopReaction + shipped.stopSpread, 0.5f);
  for (int turn = 0; turn < 30; ++turn) {
    tapTimes(bot, false, 1.0f);
    const std::vector<float> taps = tapTimes(bot, true, 1.5f);
    ASSERT_FALSE(taps.empty());
    EXPECT_LT(taps.back(), shipped.stopReaction + shipped.stopSpread + kStep) << "turn " << turn;
  }
}

}  // namespace
}  // namespace quillop
