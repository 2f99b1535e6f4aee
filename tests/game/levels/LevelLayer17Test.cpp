/*
 * Exercises a level in which three bombs count down side by side through four waves and a tap on a
 * bomb's button stops its clock. The fixture seeds the random draws, and the tests step the level
 * until a wave has been drawn or its clocks run. Several then write the clocks by hand and press
 * in the same frame, so the time written is the time judged. From there they follow a stopped bomb
 * to its mark, a finished wave to the next one or the tally, and a clock at zero to the explosion
 * and the lost round.
 */
#include "game/levels/LevelLayer17.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "game/screens/CalcScoreLayer.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

using engine::Vec2;
using testing::kStepsBeforePlay;

constexpr long kSeed = 17171717;
constexpr float kHoverY = 691;

class LevelLayer17Test : public testing::LevelTest<LevelLayer17, 17> {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // Seeding comes after the base set-up, so nothing that does to the generator can change the
    // clocks drawn later.
    srand48(kSeed);
  }

  // Turns true later than untilWave for the same wave: the wave is numbered and its times are
  // drawn while the bombs still fall, and the clocks run only afterwards.
  bool untilCounting() {
    return stepUntil([this] { return game->counting(); });
  }
  bool untilWave(int wave) {
    return stepUntil([this, wave] { return game->bombWave() == wave; });
  }

  // A finger on the button, handed to the level at once.
  void pressAtOnce(int side, int finger = 1) {
    const Vec2 at = buttonCentre(static_cast<size_t>(side));
    // Both phases go straight to the dispatcher with no frame between them, so no clock loses 16
    // ms on the way and a time written by setRemaining is the one that gets graded.
    auto& touches = engine::Director::shared().touchDispatcher();
    touches.dispatch(engine::TouchPhase::Began, {{finger, at}});
    touches.dispatch(engine::TouchPhase::Ended, {{finger, at}});
  }
  void pressAll() {
    // Each side gets its own finger number, 1 to 3, which keeps the three taps apart as separate
    // touches.
    for (int side = 0; side < 3; ++side) pressAtOnce(side, side + 1);
  }
  // Counting the visible marks lets a test tell one grade alone from several shown at once, which
  // checking the expected mark would miss.
  int marksShown(int side) const {
    int shown = 0;
    for (Rating grade : {Rating::Perfect, Rating::Great, Rating::Good, Rating::Okay}) {
      shown += game->gradeMark(side, grade)->isVisible() ? 1 : 0;
    }
    return shown;
  }
};

struct FormatCase {
  int ms;
  const char* time;
  const char* score;
};

class BombClockText : public ::testing::TestWithParam<FormatCase> {};

// The last digit is cut, not rounded: 999 ms reads 00:99 and 0.99, and 209 ms reads 00:20. The
// clock pads its seconds to two digits and the score does not, so 7532 ms gives 07:53 but 7.53.
TEST_P(BombClockText, ShowsSecondsAndHundredths) {
  EXPECT_EQ(LevelLayer17::timeFormat(GetParam().ms), GetParam().time);
  EXPECT_EQ(LevelLayer17::scoreFormat(GetParam().ms), GetParam().score);
}

INSTANTIATE_TEST_SUITE_P(Times, BombClockText,
                         ::testing::Values(FormatCase{7532, "07:53", "7.53"}, FormatCase{999, "00:99", "0.99"},
                                           FormatCase{1000, "01:00", "1.00"}, FormatCase{0, "00:00", "0.00"},
                                           FormatCase{209, "00:20", "0.20"}, FormatCase{8999, "08:99", "8.99"},
                                           FormatCase{12005, "12:00", "12.00"}));

struct GradeCase {
  int ms;
  Rating grade;
};

// The upper end of a grade belongs to it: 200 ms left is still Perfect and 201 is Great, 300
// closes Great and 400 closes Good. Less time left is the better grade, so the long 6500 ms is
// only Okay.
class BombGradeByTimeLeft : public LevelLayer17Test, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(BombGradeByTimeLeft, TheStoppedBombShowsOnlyItsMarkAndItsTimeLeft) {
  EXPECT_EQ(LevelLayer17::stopRating(GetParam().ms), GetParam().grade);
  start();
  ASSERT_TRUE(untilCounting());
  // The other two clocks get 5000 ms to keep them far from zero while the left bomb is judged.
  game->setRemaining({GetParam().ms, 5000, 5000});
  pressAtOnce(LevelLayer17::kLeft);
  EXPECT_TRUE(game->stopped(LevelLayer17::kLeft));
  EXPECT_TRUE(game->gradeMark(LevelLayer17::kLeft, GetParam().grade)->isVisible());
  EXPECT_EQ(marksShown(LevelLayer17::kLeft), 1);
  EXPECT_EQ(marksShown(LevelLayer17::kMiddle), 0);
  EXPECT_TRUE(game->hover(LevelLayer17::kLeft)->isVisible());
  EXPECT_TRUE(game->resultText(LevelLayer17::kLeft)->isVisible());
  EXPECT_EQ(game->resultText(LevelLayer17::kLeft)->getString(), LevelLayer17::scoreFormat(GetParam().ms));
  EXPECT_TRUE(sound->wasStarted("level_17_click_bomb.mp3"));
}

INSTANTIATE_TEST_SUITE_P(Edges, BombGradeByTimeLeft,
                         ::testing::Values(GradeCase{1, Rating::Perfect}, GradeCase{200, Rating::Perfect},
                                           GradeCase{201, Rating::Great}, GradeCase{300, Rating::Great},
                                           GradeCase{301, Rating::Good}, GradeCase{400, Rating::Good},
                                           GradeCase{401, Rating::Okay}, GradeCase{6500, Rating::Okay}));

// baseMs holds the wave's start times from left to right before the random part is added, so it is
// also the least each clock can start with.
struct WaveCase {
  int wave;
  std::array<int, 3> baseMs;
};

class BombWaveClocks : public LevelLayer17Test, public ::testing::WithParamInterface<WaveCase> {};

// Each clock is its wave's base plus a draw of up to a second, in the
// order left, middle, right.
TEST_P(BombWaveClocks, StartAtTheWaveBasePlusADrawnFraction) {
  start();
  // Earlier waves are cleared by tapping as soon as they are numbered, since a tap during the fall
  // already stops a bomb. The draws of the wave under test are then still to come.
  for (int wave = 1; wave < GetParam().wave; ++wave) {
    ASSERT_TRUE(untilWave(wave));
    pressAll();
  }
  ASSERT_TRUE(stepUntil([this] { return game->bombWave() == GetParam().wave - 1; }));
  // The draws the next wave will make.
  unsigned short saved[3];
  // seed48 installs the state it is given and returns a pointer to its own buffer holding the
  // previous one. This call serves only to get at the current state, which must be copied before
  // the next seed48 call overwrites that buffer.
  unsigned short* state = seed48(saved);
  std::copy(state, state + 3, saved);
  // Puts the generator back where it was, so the draws below are the same ones the level is about
  // to make.
  seed48(saved);
  std::array<int, 3> expected;
  for (int side = 0; side < 3; ++side) {
    const float u = static_cast<float>(drand48());
    // The sum is done in float and then truncated to whole milliseconds; another precision or
    // rounding could end one millisecond off. With a base of 7000 and u = 0.25 the clock starts at
    // 7250.
    expected[side] = static_cast<int>(static_cast<float>(GetParam().baseMs[side]) + u * 1000.0f);
  }
  // Winds the generator back once more. Without this the level would go on with the numbers after
  // these three and its clocks would not match.
  seed48(saved);

  ASSERT_TRUE(untilWave(GetParam().wave));
  for (int side = 0; side < 3; ++side) {
    EXPECT_EQ(game->remaining(side), expected[side]) << "side " << side;
    EXPECT_EQ(game->greenClock(side)->getString(), LevelLayer17::timeFormat(expected[side]));
    EXPECT_TRUE(game->greenClock(side)->isVisible());
    EXPECT_FALSE(game->redClock(side)->isVisible());
    EXPECT_FALSE(game->stopped(side));
  }
}

INSTANTIATE_TEST_SUITE_P(Waves, BombWaveClocks,
                         ::testing::Values(WaveCase{1, {7000, 5000, 3000}}, WaveCase{2, {5000, 2000, 3000}},
                                           WaveCase{3, {2000, 3000, 2000}}, WaveCase{4, {1000, 2000, 1000}}));

TEST_F(LevelLayer17Test, TheAlarmAndTheTickArePreloadedAndTickEverySevenTenths) {
  start();
  EXPECT_TRUE(sound->wasPreloaded("level_17_beforeExplod.mp3"));
  EXPECT_TRUE(sound->wasPreloaded("level_17_count.mp3"));
  ASSERT_TRUE(untilWave(1));
  // Dropping the earlier sounds makes the count cover just the next 2.15 s. Ticks at 0.7, 1.4 and
  // 2.1 s fit into that, and the one at 2.8 s does not.
  sound->clearStarted();
  driver.wait(2.15f);
  int ticks = 0;
  for (const auto& file : sound->started()) ticks += file == "level_17_count.mp3" ? 1 : 0;
  EXPECT_EQ(ticks, 3);
}

TEST_F(LevelLayer17Test, ATapBeforeTheFirstWaveDoesNothing) {
  start();
  // One step past the countdown the round is on but no wave has been drawn yet, which is the short
  // gap this test needs.
  driver.step(kStepsBeforePlay + 1);
  ASSERT_TRUE(game->playing());
  ASSERT_EQ(game->bombWave(), 0);
  pressAll();
  for (int side = 0; side < 3; ++side) EXPECT_FALSE(game->stopped(side));
  EXPECT_FALSE(sound->wasStarted("level_17_click_bomb.mp3"));
}

TEST_F(LevelLayer17Test, ATapWhileTheBombsFallKeepsTheFullStartTime) {
  start();
  ASSERT_TRUE(untilWave(1));
  ASSERT_FALSE(game->counting());
  // The time is already drawn while the bomb is in the air. Wave 1 gives the middle at least 5000
  // ms, far above the 400 ms where Good ends, so the mark is Okay.
  const int full = game->remaining(LevelLayer17::kMiddle);
  pressAtOnce(LevelLayer17::kMiddle);
  ASSERT_TRUE(untilCounting());
  driver.wait(0.5f);
  EXPECT_EQ(game->remaining(LevelLayer17::kMiddle), full);
  EXPECT_TRUE(game->gradeMark(LevelLayer17::kMiddle, Rating::Okay)->isVisible());
}

TEST_F(LevelLayer17Test, AStoppedBombKeepsItsTimeAndTheWaveEndsOnlyWithAllThree) {
  start();
  ASSERT_TRUE(untilCounting());
  pressAtOnce(LevelLayer17::kLeft);
  const int left = game->remaining(LevelLayer17::kLeft);
  const int middle = game->remaining(LevelLayer17::kMiddle);
  // Every step takes trunc(1000 / 60) = 16 ms off the running clocks.
  driver.step(30);
  EXPECT_EQ(game->remaining(LevelLayer17::kLeft), left);
  EXPECT_EQ(game->remaining(LevelLayer17::kMiddle), middle - 30 * 16);

  // The left bomb is already stopped, so this press must not count as one of the three stops the
  // wave needs.
  pressAtOnce(LevelLayer17::kLeft);
  pressAtOnce(LevelLayer17::kMiddle);
  // The times join the total together when the last bomb stops, not one by one, so with two bombs
  // stopped it is still zero.
  EXPECT_EQ(game->totalLeft(), 0);
  EXPECT_TRUE(game->counting());
  pressAtOnce(LevelLayer17::kRight);
  EXPECT_FALSE(game->counting());
  const int sum = game->remaining(0) + game->remaining(1) + game->remaining(2);
  EXPECT_EQ(game->totalLeft(), sum);

  // A second tap on a stopped bomb neither counts nor clicks.
  sound->clearStarted();
  pressAtOnce(LevelLayer17::kRight);
  EXPECT_EQ(game->totalLeft(), sum);
  EXPECT_FALSE(sound->wasStarted("level_17_click_bomb.mp3"));

  // The next wave comes about a second after the last stop: at 0.9 s it is still wave 1, at 1.1 s
  // wave 2. Its start takes the old marks and times away.
  driver.wait(0.9f);
  EXPECT_EQ(game->bombWave(), 1);
  driver.wait(0.2f);
  EXPECT_EQ(game->bombWave(), 2);
  EXPECT_EQ(marksShown(LevelLayer17::kLeft), 0);
  EXPECT_FALSE(game->resultText(LevelLayer17::kLeft)->isVisible());
}

struct RedCase {
  int ms;
  bool red;
  const char* shown;
};

// A bomb has two clock labels, of which one shows at a time. The change lies between 1000 ms,
// still green, and 999 ms. setRemaining redraws at once, so the labels are checked without a step
// in between.
class BombLastSecond : public LevelLayer17Test, public ::testing::WithParamInterface<RedCase> {};

TEST_P(BombLastSecond, ShowsInRed) {
  start();
  ASSERT_TRUE(untilCounting());
  game->setRemaining({GetParam().ms, 5000, 5000});
  EXPECT_EQ(game->redClock(LevelLayer17::kLeft)->isVisible(), GetParam().red);
  EXPECT_EQ(game->greenClock(LevelLayer17::kLeft)->isVisible(), !GetParam().red);
  const engine::LabelBMFont* shown =
      GetParam().red ? game->redClock(LevelLayer17::kLeft) : game->greenClock(LevelLayer17::kLeft);
  EXPECT_EQ(shown->getString(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Edges, BombLastSecond,
                         ::testing::Values(RedCase{1000, false, "01:00"}, RedCase{999, true, "00:99"},
                                           RedCase{120, true, "00:12"}));

TEST_F(LevelLayer17Test, AClockReachingZeroIsAnInstantLoss) {
  start();
  ASSERT_TRUE(untilCounting());
  // Wave 1's right clock is the shortest, 3 to 4 seconds.
  ASSERT_TRUE(stepUntil([this] { return game->remaining(LevelLayer17::kRight) == 0; }, 300));
  // The wait for exactly zero relies on the clock being held there, because a start time need not
  // be a multiple of 16: from 3010 ms, 188 steps leave 2 ms and one more would reach -14.
  EXPECT_GT(game->remaining(LevelLayer17::kLeft), 0);
  EXPECT_FALSE(game->counting());
  EXPECT_FALSE(game->pauseButton()->isEnabled());
  EXPECT_FALSE(game->restartButton()->isEnabled());
  EXPECT_TRUE(sound->wasStarted("level_17_beforeExplod.mp3"));
  EXPECT_EQ(game->redClock(LevelLayer17::kRight)->getString(), "00:00");

  // The other clocks stand still, and a tap now stops nothing.
  const int left = game->remaining(LevelLayer17::kLeft);
  pressAtOnce(LevelLayer17::kLeft);
  driver.step(10);
  EXPECT_FALSE(game->stopped(LevelLayer17::kLeft));
  EXPECT_EQ(game->remaining(LevelLayer17::kLeft), left);

  // From here the record covers 0.9 s, longer than the 0.7 s between two ticks, so a tick that
  // went on would be caught below.
  sound->clearStarted();
  driver.wait(0.5f);
  EXPECT_TRUE(sound->wasStarted("level_17_bombExplod.mp3"));
  EXPECT_FALSE(game->bomb(LevelLayer17::kRight)->isVisible());
  driver.wait(0.4f);
  EXPECT_TRUE(game->deathMark()->isVisible());
  const float oy = engine::Director::shared().getVisibleOrigin().y;
  EXPECT_EQ(game->deathMark()->getPosition(), Vec2(530, oy + kHoverY));
  // The ticking stopped with the explosion.
  EXPECT_FALSE(sound->wasStarted("level_17_count.mp3"));

  // The loss leads to the instant-out screen without passing through the tally, so no score is
  // handed over.
  driver.wait(4.0f);
  EXPECT_EQ(runningLayerClass(), "InstantOutLayer");
  EXPECT_EQ(tally(), nullptr);
}

struct SameFrameCase {
  const char* name;
  std::array<int, 3> ms;
  int exploded;
};

class BombSameFrame : public LevelLayer17Test, public ::testing::WithParamInterface<SameFrameCase> {};

// A step takes 16 ms, so the clocks set to 16 or less run out in the same step. The sides are then
// taken from left to right and not by how little time was left: with 5000, 16 and 3 the middle
// bomb goes, although the right one was shorter.
TEST_P(BombSameFrame, OnlyTheLeftmostClockOutExplodes) {
  start();
  ASSERT_TRUE(untilCounting());
  game->setRemaining(GetParam().ms);
  driver.step();
  // The death mark comes 0.8 s after the explosion.
  driver.wait(0.85f);
  const int exploded = GetParam().exploded;
  for (int side = 0; side < 3; ++side) {
    EXPECT_EQ(game->bomb(side)->isVisible(), side != exploded) << "side " << side;
  }
  EXPECT_EQ(game->deathMark()->getPositionX(), game->hover(exploded)->getPositionX());
}

INSTANTIATE_TEST_SUITE_P(Clocks, BombSameFrame,
                         ::testing::Values(SameFrameCase{"all_three", {10, 10, 10}, 0},
                                           SameFrameCase{"middle_and_right", {5000, 16, 3}, 1},
                                           SameFrameCase{"left_and_right", {16, 5000, 16}, 0},
                                           SameFrameCase{"right_alone", {5000, 5000, 16}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AverageCase {
  const char* name;
  int msPerBomb;
  const char* tallyText;
};

class BombAverage : public LevelLayer17Test, public ::testing::WithParamInterface<AverageCase> {};

// Twelve bombs share the total: at 123 ms each it is 1476, the average is 0.123 s and the text
// 0.12. Unlike the clocks this text is rounded, so 1999 ms gives 2.00 where scoreFormat would cut
// it to 1.99.
TEST_P(BombAverage, TheTallyGetsTheAverageTimeLeftWithTwoDecimals) {
  start();
  for (int wave = 1; wave <= 4; ++wave) {
    ASSERT_TRUE(untilWave(wave));
    ASSERT_TRUE(untilCounting());
    const int ms = GetParam().msPerBomb;
    // Written while the clocks run and pressed within the same frame, so each wave adds exactly
    // three times ms to the total.
    game->setRemaining({ms, ms, ms});
    pressAll();
  }
  EXPECT_EQ(game->totalLeft(), 12 * GetParam().msPerBomb);
  // The last wave's bombs stay with their marks until the tally opens.
  driver.wait(0.9f);
  EXPECT_EQ(tally(), nullptr);
  EXPECT_EQ(marksShown(LevelLayer17::kRight), 1);
  driver.wait(0.2f);
  ASSERT_NE(tally(), nullptr);
  EXPECT_EQ(tally()->scoreString, GetParam().tallyText);
}

INSTANTIATE_TEST_SUITE_P(Totals, BombAverage,
                         ::testing::Values(AverageCase{"half_seconds", 500, "0.50"},
                                           AverageCase{"rounds_down", 123, "0.12"},
                                           AverageCase{"rounds_up", 1999, "2.00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLayer17Test, RestartForgetsTheWaveAndItsMarks) {
  start();
  ASSERT_TRUE(untilCounting());
  pressAtOnce(LevelLayer17::kLeft);
  // One bomb is stopped beforehand, which gives the restart a mark, a time and a hover to clear
  // away.
  game->refreshMenuClicked(game->restartButton());
  EXPECT_EQ(game->bombWave(), 0);
  EXPECT_EQ(marksShown(LevelLayer17::kLeft), 0);
  EXPECT_FALSE(game->resultText(LevelLayer17::kLeft)->isVisible());
  EXPECT_FALSE(game->hover(LevelLayer17::kLeft)->isVisible());
  EXPECT_EQ(game->bomb(LevelLayer17::kLeft)->getPositionY(), 1336);
  // In the moment between "go" and the new first wave a tap stops nothing.
  ASSERT_TRUE(stepUntil([this] { return game->playing(); }));
  pressAtOnce(LevelLayer17::kMiddle);
  EXPECT_FALSE(game->stopped(LevelLayer17::kMiddle));
}

// Even with the longest draws the four waves count down for no more than 8 + 6 + 4 + 3 = 21 s, so
// 40 s of steps leave room for the falls and the pauses. The bounds apply to the average of all
// twelve bombs, not to each of them.
TEST_F(LevelLayer17Test, TheBotStopsEveryClockLateButInTime) {
  start();
  game->setBotEnabled(true);
  ASSERT_TRUE(stepUntil([] { return tally() != nullptr; }, 60 * 40));
  const double average = std::stod(tally()->scoreString);
  EXPECT_GT(average, 0.1);
  EXPECT_LE(average, 0.25);
}

}  // namespace
}  // namespace quillop
