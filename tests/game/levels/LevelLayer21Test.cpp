/*
 * Plays level 21, where a line sweeps along a meter and a press stops it, giving up to 100 points
 * and a pumpkin jump to match. The scoring and grading functions are checked directly with tables
 * of edge values. The other tests play throws in a cycle: wait until the line sweeps with touches
 * on, stop it at a chosen x, and wait for the feedback. After six throws the tally gets a tenth of
 * the points, while a line that is never stopped ends the round at once.
 */
#include "game/levels/LevelLayer21.h"

#include <gtest/gtest.h>

#include <string>

#include "game/levels/MeterBot.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

class LevelLayer21Test : public testing::LevelTest<LevelLayer21, 21> {
 protected:
  // Until the line of the next throw sweeps with touches on.
  bool untilSweeping() {
    // The line rests at x = 25, so a larger x shows that it is really sweeping. Enabled touches
    // alone don't show that, as they are already on before the first sweep.
    return stepUntil([this] { return game->isTouchEnabled() && game->line()->getPositionX() > 25; }, 60 * 4);
  }
  // Stops the sweeping line once it is at least at x.
  void stopAt(float x) {
    ASSERT_TRUE(untilSweeping());
    // The line moves in steps, so it stops at x or a little past it. A target needs some room
    // before the next limit.
    ASSERT_TRUE(stepUntil([this, x] { return game->line()->getPositionX() >= x; }, 60 * 2));
    press(0);
  }
  // Waits for the throw's feedback, 0.7 s after the stop.
  bool untilRated() {
    return stepUntil([this] { return game->marks().circle()->isVisible(); }, 60 * 2);
  }
};

struct PointsCase {
  float x;
  int throwNumber;
  int points;
};

class Points : public ::testing::TestWithParam<PointsCase> {};

// Below 453 the points are x as a share of 453, cut to a whole number: 25 gives 5.5, so 5. From
// 453 to the zone's end they are 100, and past it 0. The zone is 88 wide on the first throw and
// loses a tenth of that with each further one, so it ends at 541, then at 532.2, and at 497 on the
// sixth.
TEST_P(Points, FollowTheLinesPlaceAndTheThrowsZone) {
  EXPECT_EQ(LevelLayer21::pointsFor(GetParam().x, GetParam().throwNumber), GetParam().points);
}

INSTANTIATE_TEST_SUITE_P(Stops, Points,
                         ::testing::Values(PointsCase{25, 1, 5}, PointsCase{226.5f, 1, 50}, PointsCase{452, 1, 99},
                                           PointsCase{453, 1, 100}, PointsCase{453, 6, 100}, PointsCase{541, 1, 100},
                                           PointsCase{541.5f, 1, 0}, PointsCase{532.1f, 2, 100},
                                           PointsCase{532.5f, 2, 0}, PointsCase{497, 6, 100}, PointsCase{500, 6, 0},
                                           PointsCase{500, 1, 100}, PointsCase{630, 1, 0}));

struct GradeCase {
  int points;
  Rating rating;
};

class Grades : public ::testing::TestWithParam<GradeCase> {};

// The grades change at 100, 90, 80 and 1, so Perfect needs the full 100 and Bad is kept for 0.
TEST_P(Grades, FollowThePoints) { EXPECT_EQ(LevelLayer21::ratingFor(GetParam().points), GetParam().rating); }

INSTANTIATE_TEST_SUITE_P(Edges, Grades,
                         ::testing::Values(GradeCase{100, Rating::Perfect}, GradeCase{99, Rating::Great},
                                           GradeCase{90, Rating::Great}, GradeCase{89, Rating::Good},
                                           GradeCase{80, Rating::Good}, GradeCase{79, Rating::Okay},
                                           GradeCase{1, Rating::Okay}, GradeCase{0, Rating::Bad}));

TEST_F(LevelLayer21Test, SixStopsInTheZoneHandSixtyToTheTally) {
  start();
  for (int throwNumber = 1; throwNumber <= LevelLayer21::kThrows; ++throwNumber) {
    // This target lies inside even the smallest zone, 453 to 497 on the sixth throw, so it suits
    // all six.
    stopAt(453.5f);
    ASSERT_EQ(game->throwsStarted(), throwNumber);
    // The zone's scale goes down from 1.0 on the first throw to 0.5 on the sixth.
    EXPECT_FLOAT_EQ(game->zone()->getScaleX(), 0.1f * static_cast<float>(11 - throwNumber));
    EXPECT_EQ(game->lastPoints(), 100) << "stopped at " << game->line()->getPositionX();
    EXPECT_FALSE(game->isTouchEnabled());
    ASSERT_TRUE(untilRated());
  }
  EXPECT_EQ(game->points(), 600);
  ASSERT_TRUE(reachTally(60 * 3));
  EXPECT_EQ(tally()->scoreString, "60");
}

TEST_F(LevelLayer21Test, AStopInTheZoneJumpsTheWholeWayWithAPerfect) {
  start();
  ASSERT_TRUE(untilSweeping());
  ASSERT_TRUE(stepUntil([this] { return game->line()->getPositionX() > 453; }, 60 * 2));
  // Makes sure the step that passed 453 didn't also carry the line out of the zone, which would
  // turn the press into a miss.
  ASSERT_LE(game->line()->getPositionX(), 541);
  press(0);
  EXPECT_EQ(game->lastPoints(), 100);
  EXPECT_EQ(game->points(), 100);
  EXPECT_EQ(game->scoreText(), "10");
  ASSERT_TRUE(untilRated());
  EXPECT_TRUE(game->marks().word(Rating::Perfect)->isVisible());
  EXPECT_TRUE(sound->wasStarted("perfect.mp3"));
  // Full power is a jump of 440 from the resting x of 100.
  EXPECT_FLOAT_EQ(game->pumpkinSprite()->getPositionX(), 100 + 440);
  // The next throw brings the pumpkin home and scrolls the ruler on by the jump.
  const float rulerAt = game->rulerSprite()->getPositionX();
  ASSERT_TRUE(untilSweeping());
  EXPECT_FLOAT_EQ(game->pumpkinSprite()->getPositionX(), 100);
  EXPECT_NEAR(game->rulerSprite()->getPositionX(), rulerAt - 440, 0.01);
}

TEST_F(LevelLayer21Test, AStopPastTheZoneScoresNothingAndSoundsBad) {
  start();
  stopAt(560);
  EXPECT_EQ(game->lastPoints(), 0);
  ASSERT_TRUE(untilRated());
  EXPECT_TRUE(game->marks().word(Rating::Bad)->isVisible());
  EXPECT_TRUE(sound->wasStarted("bad.mp3"));
  EXPECT_FLOAT_EQ(game->pumpkinSprite()->getPositionX(), 100) << "no power, no jump";
}

TEST_F(LevelLayer21Test, ALineLeftToRunOutLosesAtOnceByTime) {
  start();
  ASSERT_TRUE(untilSweeping());
  ASSERT_TRUE(reachInstantOut(60 * 4));
  EXPECT_EQ(instantOut()->instantOutType, InstantOutTimeout);
}

// An early tap takes the place of the first throw. If the throw already due to start came on top
// of it, two sequences would run side by side and the throw numbers below would get ahead of the
// loop.
TEST_F(LevelLayer21Test, ATapBeforeTheFirstSweepIsTheFirstThrowAndTheRoundStaysOneChain) {
  start();
  ASSERT_TRUE(reachPlay());
  ASSERT_EQ(game->throwsStarted(), 0);
  press(0);
  EXPECT_EQ(game->throwsStarted(), 1);
  EXPECT_EQ(game->lastPoints(), 5) << "the line waits at x 25";
  // Five more throws follow, one at a time, and then the tally.
  for (int throwNumber = 2; throwNumber <= LevelLayer21::kThrows; ++throwNumber) {
    ASSERT_TRUE(untilSweeping()) << throwNumber;
    EXPECT_EQ(game->throwsStarted(), throwNumber);
    // The button handler is called directly, so no step passes between seeing the sweep and
    // stopping the line.
    game->bottomButtonClicked(game->buttons()[0].get());
    ASSERT_TRUE(untilRated());
  }
  ASSERT_TRUE(reachTally(60 * 3));
  EXPECT_EQ(game->throwsStarted(), LevelLayer21::kThrows);
}

TEST_F(LevelLayer21Test, TheTallyGetsATenthOfThePoints) {
  start();
  stopAt(300);
  const int first = game->lastPoints();
  for (int throwNumber = 2; throwNumber <= LevelLayer21::kThrows; ++throwNumber) stopAt(300);
  ASSERT_TRUE(reachTally(60 * 3));
  // A stop at 300 is worth 300 / 453 of 100, which is 66.2 and so 66. The line may be slightly
  // past 300, hence the lower bound.
  EXPECT_GE(first, 66);
  // The division drops the remainder: 402 points, for instance, would reach the tally as 40.
  EXPECT_EQ(tally()->scoreString, std::to_string(game->points() / 10));
}

TEST_F(LevelLayer21Test, ARestartMidThrowStartsOverWithAFullZone) {
  start();
  stopAt(480);
  ASSERT_TRUE(untilSweeping());
  ASSERT_EQ(game->throwsStarted(), 2);
  game->refreshMenuClicked(game->restartButton());
  EXPECT_EQ(game->throwsStarted(), 0);
  EXPECT_EQ(game->points(), 0);
  EXPECT_EQ(game->scoreText(), "00");
  EXPECT_FLOAT_EQ(game->zone()->getScaleX(), 1);
  EXPECT_FLOAT_EQ(game->line()->getPositionX(), 25);
  EXPECT_FLOAT_EQ(game->pumpkinSprite()->getPositionX(), 100);
  ASSERT_TRUE(untilSweeping());
  // A count of 1 shows that the interrupted second throw left nothing behind that would start a
  // throw of its own.
  EXPECT_EQ(game->throwsStarted(), 1);
  EXPECT_EQ(instantOut(), nullptr);
}

TEST_F(LevelLayer21Test, PauseHoldsTheLine) {
  start();
  ASSERT_TRUE(untilSweeping());
  game->pauseMenuClicked(game->pauseButton());
  driver.step();
  const float at = game->line()->getPositionX();
  driver.wait(2.0f);
  EXPECT_EQ(game->line()->getPositionX(), at);
  EXPECT_EQ(instantOut(), nullptr);
  LevelLayer::operateAllSchedulerAndActions(game, 1);
  driver.step(2);
  EXPECT_GT(game->line()->getPositionX(), at);
}

TEST_F(LevelLayer21Test, TheBotStopsMostThrowsInTheZone) {
  start();
  game->setBotEnabled(true);
  // Reaching the tally at all means the bot let no line run out, as that would have ended the
  // round early.
  ASSERT_TRUE(reachTally(60 * 30)) << runningLayerClass();
  EXPECT_GE(std::stoi(tally()->scoreString), 50);
}

TEST(MeterBot, TapsOnTheFrameNearestTheZonesMiddle) {
  MeterBot bot(1, {.lateSeconds = 0, .spreadSeconds = 0});
  const float dt = 1 / 60.0f;
  float x = 25;
  // The first call only shows the bot where the line is. It is given positions and no speed, so it
  // takes a second frame to tell how far the line moves.
  bot.step(dt, true, x, 453, 541);
  while (!bot.step(dt, true, x += 10, 453, 541)) ASSERT_LT(x, 630);
  // The middle of the zone is 497. The line visits 35, 45 and so on, so 495 is the nearest frame
  // and 505 is already too far for this tolerance.
  EXPECT_NEAR(x, 497, 5);
  EXPECT_FALSE(bot.step(dt, false, x, 453, 541)) << "no tap while taps do not count";
}

}  // namespace
}  // namespace quillop
