/*
 * Drives a level in which taps score kisses while the teacher's back is turned and lose the round
 * while the teacher watches. The fixture advances the level in steps of a sixtieth of a second,
 * and helpers run it to one phase of the teacher's cycle: a quiet spell, a warning, then a look.
 * The tests tap in a chosen phase and check score, pictures, clock and the way the round ends.
 * Times are compared in steps, with slack where summed floats may land a step off.
 */
#include "game/levels/LevelLayer3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

constexpr int kStepsPerSecond = 60;
// The teacher first turns 4.0 s after the start: one-shot timers fire on the
// step their summed float time reaches the delay.
constexpr int kFirstTurnStep = 4 * kStepsPerSecond + 1;

// A quiet spell as the level draws it from one lrand48 result: 1, 2 or 3 s.
int quietDraw(long r) {
  // The draw is scaled to a number from 0 to 100, cut to a whole number, and its remainder by 3
  // picks the spell. With r = 2^30 the product is 50, 50 % 3 is 2, and the spell is 3 s.
  return static_cast<int>(std::floor(static_cast<float>(r) * 0x1p-31f * 100)) % 3 + 1;
}

class LevelLayer3Test : public testing::LevelTest<LevelLayer3, 3> {
 protected:
  void kiss() { press(0); }
  bool looking() const { return !game->teacherLooksAway(); }
  void reachLook() { ASSERT_TRUE(stepUntil([this] { return looking(); })); }
  // The turning state holds through both warning and look, so from a fresh start this stops in the
  // warning, while kisses still score.
  void reachWarning() { ASSERT_TRUE(stepUntil([this] { return game->teacherTurning(); })); }
};

TEST_F(LevelLayer3Test, EveryKissBeforeTheFirstTurnScoresTwo) {
  start();
  ASSERT_TRUE(reachPlay());
  for (int tap = 1; tap <= 20; ++tap) {
    kiss();
    EXPECT_EQ(game->points(), 2 * tap);
  }
  EXPECT_FALSE(game->teacherTurning()) << "20 taps end well before the first turn";
  EXPECT_TRUE(game->kiss()->isVisible());
  EXPECT_FALSE(game->pupils()->isVisible()) << "the pupils' kiss replaces them for a moment";
  driver.wait(0.25f);
  EXPECT_FALSE(game->kiss()->isVisible());
  EXPECT_TRUE(game->pupils()->isVisible());
}

TEST_F(LevelLayer3Test, TheTeacherFirstTurnsAfterFourSecondsWarnsForHalfASecondAndLooksForOne) {
  start();
  int steps = 0;
  // The mouth disappears when the teacher starts to turn and returns when the look ends, so its
  // picture marks the first turn.
  while (game->mouth()->isVisible()) {
    driver.step();
    ++steps;
  }
  EXPECT_EQ(steps, kFirstTurnStep);
  driver.step();
  ASSERT_TRUE(game->teacherTurning());
  EXPECT_FALSE(looking());
  const int warningSteps = [this] {
    int steps = 0;
    while (!looking()) {
      driver.step();
      ++steps;
    }
    return steps;
  }();
  // Half a second is 30 steps and the one-second look is 60. The slack of one step covers the
  // float timers and the extra step run before this count began.
  EXPECT_NEAR(warningSteps, 30, 1);
  int lookSteps = 0;
  while (looking()) {
    driver.step();
    ++lookSteps;
  }
  EXPECT_NEAR(lookSteps, 60, 1);
  EXPECT_TRUE(game->mouth()->isVisible());
}

TEST_F(LevelLayer3Test, KissesDuringTheWarningStillScore) {
  start();
  reachWarning();
  kiss();
  kiss();
  EXPECT_EQ(game->points(), 4);
  EXPECT_EQ(instantOut(), nullptr);
}

TEST_F(LevelLayer3Test, WhileLookingTheTeacherFacesTheClassAndTheTurningFaceMovesOver) {
  start();
  const float faceX = 170;
  reachLook();
  EXPECT_TRUE(game->head()->isFlipX());
  EXPECT_TRUE(game->eye()->isFlipX());
  EXPECT_TRUE(game->face()->isFlipX());
  EXPECT_FLOAT_EQ(game->face()->getPositionX(), faceX + 30);
  EXPECT_GT(game->eye()->numberOfRunningActions(), 0u) << "the mirrored eye keeps blinking";
  ASSERT_TRUE(stepUntil([this] { return !looking(); }));
  EXPECT_FALSE(game->head()->isFlipX());
  EXPECT_FALSE(game->face()->isFlipX());
  EXPECT_FLOAT_EQ(game->face()->getPositionX(), faceX);
}

TEST_F(LevelLayer3Test, AKissWhileTheTeacherLooksIsCaughtEvenAsTheFirstTap) {
  start();
  reachLook();
  kiss();
  EXPECT_EQ(game->points(), 0);
  EXPECT_TRUE(game->caught());
  EXPECT_FALSE(game->head()->isVisible());
  EXPECT_TRUE(game->kiss()->isVisible()) << "caught in the act";
  ASSERT_TRUE(reachInstantOut());
  EXPECT_EQ(instantOut()->instantOutType, InstantOutMistake);
}

TEST_F(LevelLayer3Test, OnceCaughtNothingOfTheRoundRunsOn) {
  start();
  reachLook();
  kiss();
  const float clockAtCatch = game->clock();
  EXPECT_FALSE(game->restartButton()->isEnabled());
  EXPECT_FALSE(game->pauseButton()->isEnabled());
  // The look ends while the temper plays: the teacher stays angry and later
  // taps are no kisses.
  driver.wait(1.1f);
  // The wait of 1.1 s outlasts the 1 s look, so the next tap comes after the look's own end but
  // before the loss screen.
  ASSERT_EQ(instantOut(), nullptr);
  kiss();
  EXPECT_EQ(game->points(), 0);
  EXPECT_FALSE(game->mouth()->isVisible());
  EXPECT_FALSE(game->face()->isVisible());
  EXPECT_FLOAT_EQ(game->clock(), clockAtCatch);
  ASSERT_TRUE(reachInstantOut());
  const auto& started = sound->started();
  EXPECT_EQ(std::count(started.begin(), started.end(), "whistle.mp3"), 1) << "one loss, one whistle";
}

TEST_F(LevelLayer3Test, TheQuietSpellsBetweenLooksAreTheDrawnOneTwoOrThreeSeconds) {
  std::vector<int> drawn;
  // These four draws are taken ahead of the level, and the reseeding below lets the level draw
  // them again. This needs the stream to stand at the start of kLevelSeed here, and the quiet
  // spells to be the level's first draws.
  for (int k = 0; k < 4; ++k) drawn.push_back(quietDraw(lrand48()));
  srand48(testing::kLevelSeed);
  start();
  std::vector<float> spells;
  int stepsSinceLook = -1;
  bool wasLooking = false;
  while (spells.size() < drawn.size() && tally() == nullptr) {
    driver.step();
    const bool turning = game->teacherTurning();
    // The counter is -1 while nothing is measured, so the 4 s before the first turn are no spell.
    // The step that ends a look sets it to 0, and asking for more than 1 ignores a turning state
    // still set on that step or the next. A 2 s spell is recorded as about 120 / 60.
    if (looking() != wasLooking && !looking()) stepsSinceLook = 0;
    if (stepsSinceLook >= 0 && turning && stepsSinceLook > 1) {
      spells.push_back(static_cast<float>(stepsSinceLook) / kStepsPerSecond);
      stepsSinceLook = -1;
    }
    if (stepsSinceLook >= 0) ++stepsSinceLook;
    wasLooking = looking();
  }
  ASSERT_EQ(spells.size(), drawn.size());
  for (size_t k = 0; k < drawn.size(); ++k) EXPECT_NEAR(spells[k], static_cast<float>(drawn[k]), 0.05f) << "spell " << k;
}

TEST_F(LevelLayer3Test, TwentySecondsOfClockAfterTheTwoSecondDelayHandTheEvenScoreToTheTally) {
  start();
  game->setBotEnabled(true);
  // The clock's 200th tick, 2 s + 199 x 0.1 s after the start, ends the round.
  const int lastStepOfPlay = 2 * kStepsPerSecond + 199 * 6 - 1;
  // That is 120 + 1194 - 1 = 1313 steps with the round still open. The 200th tick is due on step
  // 1314, and the second step below is slack for float sums.
  driver.step(lastStepOfPlay);
  ASSERT_EQ(tally(), nullptr);
  driver.step(2);
  ASSERT_NE(tally(), nullptr);
  EXPECT_GT(game->points(), 0);
  EXPECT_EQ(game->points() % 2, 0);
  EXPECT_EQ(tally()->scoreString, std::to_string(game->points()));
}

TEST_F(LevelLayer3Test, ARestartDuringALookSendsTheTeacherBackToTheBoard) {
  start();
  reachLook();
  game->restartButton()->activate();
  EXPECT_FALSE(game->teacherTurning());
  EXPECT_FALSE(looking());
  EXPECT_FALSE(game->head()->isFlipX());
  EXPECT_FLOAT_EQ(game->face()->getPositionX(), 170);
  EXPECT_TRUE(game->mouth()->isVisible());
  // The dropped turn does not come back: the next one is the fresh 4 s turn.
  driver.step(kFirstTurnStep - 1);
  EXPECT_FALSE(game->teacherTurning());
  kiss();
  EXPECT_EQ(game->points(), 2);
  // With the 240 steps above this is step 241 after the restart, the same step as after a plain
  // start.
  driver.step();
  EXPECT_TRUE(game->teacherTurning());
}

TEST_F(LevelLayer3Test, APauseFreezesTheTeacherMidLook) {
  start();
  reachLook();
  game->pauseButton()->activate();
  // Three seconds is three times a look, so a timer that still ran would have ended it.
  driver.wait(3.0f);
  EXPECT_TRUE(looking());
  EXPECT_TRUE(game->teacherTurning());
}

}  // namespace
}  // namespace quillop
