/*
 * Checks a level in which the player balances a beer glass by tilting the device, and a lean too
 * far spills the beer and fells the drinker. Two paths lead into the level: tilt readings fed
 * through the accelerometer, which turn the glass, and a lean set by hand and composed at once,
 * which tests the spill rules without time passing. The beer line, the drops and the fall follow
 * from the composed lean, and the fall stops the clock and later hands whole seconds to the tally.
 * Tests of readings must first run past the two-second opening, since the level takes no tilt
 * before that.
 */
#include "game/levels/LevelLayer4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "game/screens/CalcScoreLayer.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

constexpr int kStepsPerSecond = 60;
// Tilt input, the glass composition and the clock start 2 s after the start.
constexpr int kStepsBeforeTilt = 2 * kStepsPerSecond + 1;
// A reading is taken every 0.4 s: 24 steps, 25 when the float sum falls short.
constexpr int kStepsPerReading = 25;
using testing::kStepsBeforePlay;

class LevelLayer4Test : public testing::LevelTest<LevelLayer4, 4> {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // Seeding comes after the base SetUp so that a seed set there cannot replace it; each test
    // here starts its stream from 4.
    srand48(4);
  }

  // Starts and runs to the first step that takes tilt readings.
  void startTilting() {
    start();
    driver.step(kStepsBeforeTilt);
    ASSERT_TRUE(engine::Director::shared().accelerometer().hasDelegate(game));
  }

  // The device reads x until the game takes one reading (the first may come
  // a reading early and be ignored); then the hand is
  // taken off and the turn runs to its end.
  void readOnce(double x) {
    const float before = game->readings();
    driver.tilt(x, 0, -1);
    // The guard allows 51 steps, just over two reading intervals, so a reading that never comes
    // fails the check below instead of hanging the test.
    for (int guard = 0; game->readings() == before && guard <= 2 * kStepsPerReading; ++guard) driver.step();
    ASSERT_EQ(game->readings(), before + 1);
    // Without this the device would go on reporting x, and a second reading could change the turn
    // before it has finished.
    engine::Director::shared().accelerometer().clearReading();
    while (game->maskCup()->numberOfRunningActions() > 0) driver.step();
  }

  // Leans the glass by hand and composes it once.
  void leanAndCompose(float degrees) {
    // Only the mask is turned, not the fingers, and no step is run. A test that needs the fingers
    // at the same angle must rotate them itself.
    game->maskCup()->setRotation(degrees);
    game->masked_sprite();
  }

  int drops() const {
    int count = 0;
    // Falling drops carry the coin mark tag, so counting children with that tag counts the drops.
    for (const auto& child : game->getChildren()) count += child->getTag() == LevelLayer::kCoinMarkTag ? 1 : 0;
    return count;
  }

};

TEST_F(LevelLayer4Test, NothingTurnsOrSpillsDuringTheOpening) {
  start();
  driver.tilt(0, 0, -1);
  // After 120 steps everything is still at rest; the single step further down is number 121, on
  // which the sounds have started.
  driver.step(kStepsBeforeTilt - 1);
  EXPECT_EQ(game->readings(), 0);
  EXPECT_EQ(game->glassLean(), 0);
  EXPECT_EQ(game->timeUnits(), 0);
  EXPECT_FALSE(sound->wasStarted("level_4_dong.mp3"));
  driver.step();
  EXPECT_TRUE(sound->wasStarted("level_4_dong.mp3"));
  EXPECT_TRUE(sound->wasStarted("level_4_noise.mp3"));
}

class HeldLevel : public LevelLayer4Test, public ::testing::WithParamInterface<double> {};

// Held level, reading n turns the glass by n degrees: leans of 1, 3, 6, 10.
TEST_P(HeldLevel, EachReadingTurnsTheGlassOneDegreeMoreThanTheLast) {
  startTilting();
  float lean = 0;
  for (float reading = 1; reading <= 4; ++reading) {
    readOnce(GetParam());
    lean += reading;
    EXPECT_NEAR(game->glassLean(), lean, 1e-4) << "after reading " << reading;
    EXPECT_FLOAT_EQ(game->fingers()->getRotation(), game->glassLean());
  }
}

// The values lie just inside the level zone, which ends before 0.1 on either side. The small tilt
// itself adds nothing: all three give the same leans, even the negative one.
INSTANTIATE_TEST_SUITE_P(Readings, HeldLevel, ::testing::Values(0.0, 0.099, -0.099));

// One tilt x in g and the lean expected after the first reading: 90 * x plus a drift of 1/30
// degree. For x = 0.5 that is 45.033. At exactly 0.1 the tilt rule already applies and gives
// 9.033, where 0.099 gives 1.
struct TiltCase {
  const char* name;
  double x;
  float firstTurn;
};

class Tilted : public LevelLayer4Test, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(Tilted, ATiltTurnsTheGlassNinetyDegreesAGPlusTheDrift) {
  startTilting();
  readOnce(GetParam().x);
  EXPECT_NEAR(game->glassLean(), GetParam().firstTurn, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, Tilted,
    ::testing::Values(TiltCase{"edge_of_level_right", 0.1, static_cast<float>(0.1 * 90 + 1.0 / 30)},
                      TiltCase{"edge_of_level_left", -0.1, static_cast<float>(-0.1 * 90 + 1.0 / 30)},
                      TiltCase{"half_right", 0.5, static_cast<float>(45 + 1.0 / 30)},
                      TiltCase{"far_left", -0.7, static_cast<float>(-0.7 * 90 + 1.0 / 30)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLayer4Test, AReadingSoonerThanTheIntervalIsIgnored) {
  startTilting();
  // One full interval has to pass so that the first direct call can be accepted; the later calls,
  // at once and 12 steps (0.2 s) on, fall inside the 0.4 s interval.
  driver.step(kStepsPerReading);
  const engine::Acceleration level{0, 0, -1, 0};
  game->didAccelerate(level);
  const float taken = game->readings();
  game->didAccelerate(level);
  driver.step(kStepsPerReading / 2);
  game->didAccelerate(level);
  EXPECT_EQ(game->readings(), taken);
}

TEST_F(LevelLayer4Test, HeldLevelTheTurnStopsGrowingAtFiftyDegrees) {
  startTilting();
  // Tilts that cancel the drift keep the glass near upright while readings add up.
  for (float reading = 1; reading <= 60; ++reading) {
    // Solving 90 * x + reading / 30 = -lean for x brings the glass back to upright. A result under
    // 0.1 would count as level and turn it by whole degrees, so the smallest real tilt against the
    // lean is used instead. Reading 1 thus gives 0.1 and a lean of 9.033; reading 2 gives x =
    // -0.1011 and returns it to 0.
    const double x = -(game->glassLean() + reading / 30.0) / 90;
    readOnce(std::fabs(x) < 0.1 ? (game->glassLean() > 0 ? -0.1 : 0.1) : x);
  }
  const float before = game->glassLean();
  readOnce(0);
  // This is reading 61, which would turn the glass 61 degrees if the growth had no limit.
  EXPECT_NEAR(game->glassLean() - before, 50, 1e-3);
}

struct SpillCase {
  const char* name;
  float lean;
  float beerLine;
};

class Spill : public LevelLayer4Test, public ::testing::WithParamInterface<SpillCase> {};

// Expected beer line for a lean: 100 is the full glass, pastSafe the whole degrees beyond 15, and
// k the amount per degree in that band. A lean of 26 gives 100 + 11 * 2.45 = 126.95. The sign is
// dropped and fractions are cut, so -16.5 counts as 16 and 73.9 as 73, which gives 259.5; from 74
// on the line jumps to 400.
float line(int pastSafe, double k) { return static_cast<float>(100 + pastSafe * k); }

TEST_P(Spill, TheLeanSetsTheBeerLine) {
  start();
  leanAndCompose(GetParam().lean);
  EXPECT_FLOAT_EQ(game->beerLine(), GetParam().beerLine);
}

INSTANTIATE_TEST_SUITE_P(Leans, Spill,
                         ::testing::Values(SpillCase{"upright", 0, 100}, SpillCase{"exactly_15", 15, 100},
                                           SpillCase{"just_under_16", 15.99f, 100},
                                           SpillCase{"minus_15", -15, 100}, SpillCase{"exactly_16", 16, 102.4f},
                                           SpillCase{"minus_16", -16.5f, 102.4f},
                                           SpillCase{"first_band_end", 25, line(10, 2.4)},
                                           SpillCase{"second_band", 26, line(11, 2.45)},
                                           SpillCase{"third_band", 36, line(21, 2.5)},
                                           SpillCase{"fourth_band", -46, line(31, 2.55)},
                                           SpillCase{"fifth_band", 56, line(41, 2.65)},
                                           SpillCase{"sixth_band", 66, line(51, 2.75)},
                                           SpillCase{"seventy_three", 73.9f, 259.5f},
                                           SpillCase{"seventy_four_empties", 74, 400},
                                           SpillCase{"minus_seventy_four", -74.2f, 400},
                                           SpillCase{"upside_down", 180, 400}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLayer4Test, TheBeerLineNeverRises) {
  start();
  // The first lean is the largest and sets the line to 100 + 25 * 2.5 = 162.5. Every later one,
  // even -39, would give a smaller number and so must leave it alone.
  const float leans[] = {40, 0, 20, -39, -10, 16, 0};
  for (float lean : leans) {
    leanAndCompose(lean);
    EXPECT_FLOAT_EQ(game->beerLine(), line(25, 2.5)) << "after a lean of " << lean;
  }
}

TEST_F(LevelLayer4Test, A74DegreeLeanEmptiesTheGlassAndFellsTheDrinkerInTheSameTick) {
  startTilting();
  // A small lean to the positive side, matching the glass, so the fall has to end at +90.
  game->body()->setRotation(3);
  leanAndCompose(74);
  EXPECT_EQ(game->beerLine(), 400);
  EXPECT_TRUE(sound->wasStarted("level_4_fall.mp3"));
  EXPECT_FALSE(game->pauseButton()->isEnabled());
  EXPECT_FALSE(game->restartButton()->isEnabled());
  EXPECT_FALSE(engine::Director::shared().accelerometer().hasDelegate(game));
  const float unitsAtFall = static_cast<float>(game->timeUnits());
  // Twelve steps, 0.2 s, are enough for the fall to finish; the time units must not move
  // meanwhile.
  driver.step(12);
  EXPECT_FLOAT_EQ(game->body()->getRotation(), 90);
  EXPECT_EQ(static_cast<float>(game->timeUnits()), unitsAtFall);
}

TEST_F(LevelLayer4Test, TheDrinkerFallsTheWayHeLeans) {
  startTilting();
  game->body()->setRotation(-1);
  leanAndCompose(-80);
  driver.step(12);
  EXPECT_FLOAT_EQ(game->body()->getRotation(), -90);
}

TEST_F(LevelLayer4Test, ADropFallsOnlyFromASpillAndAtMostOneATenthOfASecond) {
  start();
  leanAndCompose(10);
  EXPECT_EQ(drops(), 0);
  leanAndCompose(20);
  EXPECT_EQ(drops(), 1);
  EXPECT_FALSE(game->dropAllowed());
  // The line grows again here, but the last drop is too recent for another. Six steps then make up
  // the 0.1 s; composing 30 once more adds no spill, and 31 does, so the second drop comes only
  // there.
  leanAndCompose(30);
  EXPECT_EQ(drops(), 1) << "a second spill inside 0.1 s";
  driver.step(6);
  EXPECT_TRUE(game->dropAllowed());
  leanAndCompose(30);
  EXPECT_EQ(drops(), 1) << "no spill, no drop";
  leanAndCompose(31);
  EXPECT_EQ(drops(), 2);
}

struct LipCase {
  const char* name;
  float lean;
  float lipX;  // in the fingers' space
};

class DropSide : public LevelLayer4Test, public ::testing::WithParamInterface<LipCase> {};

TEST_P(DropSide, TheDropLeavesTheLowerLip) {
  start();
  // The expected lip is worked out in the fingers' space, so the fingers must have the glass's
  // angle before the drop is made.
  game->fingers()->setRotation(GetParam().lean);
  leanAndCompose(GetParam().lean);
  engine::Node* drop = game->getChildByTag(LevelLayer::kCoinMarkTag);
  ASSERT_NE(drop, nullptr);
  const engine::Vec2 lip = game->fingers()->convertToWorldSpace({GetParam().lipX, 240});
  EXPECT_NEAR(drop->getPositionX(), lip.x, 1e-3);
  EXPECT_NEAR(drop->getPositionY(), lip.y, 1e-3);
  driver.step(kStepsPerSecond);
  // Within a second the drop has fallen 800 straight down, whatever the lean.
  EXPECT_NEAR(drop->getPositionY(), lip.y - 800, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Leans, DropSide,
                         ::testing::Values(LipCase{"right", 30, 160}, LipCase{"left", -30, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnitsCase {
  int units;
  const char* result;
};

// The conversion is a static function, so these cases need no level or fixture.
class Result : public ::testing::TestWithParam<UnitsCase> {};

TEST_P(Result, TheTallyGetsWholeSecondsCutDown) {
  EXPECT_EQ(LevelLayer4::resultText(GetParam().units), GetParam().result);
}

// A thousand units make one shown second and the rest is cut, not rounded: 2999 gives "2".
INSTANTIATE_TEST_SUITE_P(Units, Result,
                         ::testing::Values(UnitsCase{0, "0"}, UnitsCase{999, "0"}, UnitsCase{1000, "1"},
                                           UnitsCase{2999, "2"}, UnitsCase{3003, "3"}, UnitsCase{128100, "128"}));

TEST_F(LevelLayer4Test, TheClockShowsSecondsAndHundredths) {
  start();
  EXPECT_EQ(game->shownTime(), "00.00");
  driver.step(kStepsBeforeTilt);
  for (int step = 0; step < 4 * kStepsPerSecond; ++step) {
    driver.step();
    const int units = game->timeUnits();
    ASSERT_EQ(units % 21, 0);
    // Hundredths are cut as well: 2541 units show as "02.54".
    ASSERT_EQ(game->shownTime(), engine::format("%02d.%02d", units / 1000, (units % 1000) / 10)) << units;
  }
  // A tick every other step: 21 units each.
  EXPECT_EQ(game->timeUnits(), 21 * 4 * kStepsPerSecond / 2 + 21);
}

TEST_F(LevelLayer4Test, AFallHandsTheWholeSecondsToTheTallyFourSecondsLater) {
  startTilting();
  driver.step(3 * kStepsPerSecond);
  leanAndCompose(90);
  const int units = game->timeUnits();
  // Three seconds of play give about 1911 units, enough for a result other than "0", so the text
  // compared below says something.
  ASSERT_GT(units, 1000);
  driver.step(4 * kStepsPerSecond - 1);
  EXPECT_EQ(tally(), nullptr);
  driver.step(2);
  ASSERT_NE(tally(), nullptr);
  EXPECT_EQ(tally()->scoreString, LevelLayer4::resultText(units));
}

TEST_F(LevelLayer4Test, WhilePausedTheGlassNeitherTurnsNorSpillsAndTheClockStops) {
  startTilting();
  driver.step(kStepsBeforePlay);
  ASSERT_TRUE(game->playing());
  game->maskCup()->setRotation(10);
  game->pauseMenuClicked(game->pauseButton());
  // The tilt is set only after the pause, so a reading counted below could come only from the
  // paused time. The 180 steps would hold seven intervals, and a lean of 10 is below the spill
  // limit.
  driver.tilt(0, 0, -1);
  const int units = game->timeUnits();
  driver.step(3 * kStepsPerSecond);
  EXPECT_EQ(game->readings(), 0);
  EXPECT_EQ(game->glassLean(), 10);
  EXPECT_EQ(game->beerLine(), 100);
  EXPECT_EQ(game->timeUnits(), units);
}

TEST_F(LevelLayer4Test, RestartRefillsAndStraightensTheGlass) {
  startTilting();
  readOnce(0.3);
  leanAndCompose(40);
  ASSERT_GT(game->beerLine(), 100);
  game->refreshMenuClicked(game->restartButton());
  EXPECT_EQ(game->beerLine(), 100);
  EXPECT_EQ(game->readings(), 0);
  EXPECT_EQ(game->timeUnits(), 0);
  EXPECT_EQ(game->glassLean(), 0);
  EXPECT_EQ(game->fingers()->getRotation(), 0);
  EXPECT_TRUE(game->dropAllowed());
  // A restart plays the opening again, during which no tilt may be taken.
  EXPECT_FALSE(engine::Director::shared().accelerometer().hasDelegate(game));
}

// Whole games from the seeded stream: the bot outlasts the top grade's 60 s
// on its steady start; a device left flat on the table spills within seconds.
TEST_F(LevelLayer4Test, TheBotOutlastsAFlatDevice) {
  startTilting();
  game->setBotEnabled(true);
  while (tally() == nullptr && game->timeUnits() < 400000) driver.step();
  const int botUnits = game->timeUnits();
  EXPECT_GT(botUnits, 60000);

  // The second game gets the same seed as the first, so the two differ in how they are played and
  // not in the stream they start from. Held level, the turns add up to 1 + 2 + ... + 12 = 78
  // degrees by the twelfth reading, about 4.8 s, which is past the 74 that empty the glass.
  srand48(4);
  start();
  driver.tilt(0, 0, -1);
  while (tally() == nullptr) driver.step();
  EXPECT_LT(game->timeUnits(), 6000);
  EXPECT_LT(game->timeUnits(), botUnits);
}

}  // namespace
}  // namespace quillop
