/*
 * Checks the level where a hammer riding up and down knocks heels out from under a foot. The
 * height of the hammer at the tap decides the result: the middle third of a heel knocks it out,
 * the thirds around it tilt or straighten heels, and a blow too high hits the foot. Tests call
 * startRiding to get past the opening, then blowAt or holdHammerAt with press to strike at a
 * chosen height. Sizes, rotations, sounds and the end screens show what the blow did. The clock,
 * counted in thousandths of a second, becomes the score when the stack is gone.
 */
#include "game/levels/LevelLayer7.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/levels/HeelStackFixture.h"

namespace quillop {
namespace {

using engine::Vec2;

class LevelLayer7Test : public testing::HeelStackTest<LevelLayer7, 7> {};

TEST_F(LevelLayer7Test, StartsWithThreeHeelsTheFootAndTheHammerHome) {
  start();
  ASSERT_EQ(game->stack().size(), 3u);
  for (size_t k = 0; k < 3; ++k) {
    // Heels are 98 points high and stacked from 282, so they stand at 282, 380 and 478.
    EXPECT_EQ(game->stack()[k]->getPosition(), Vec2(370, 282 + 98.0f * static_cast<float>(k))) << k;
  }
  EXPECT_EQ(game->foot()->getPosition(), Vec2(182, 525));
  EXPECT_EQ(game->foot()->getAnchorPoint(), Vec2(0, 0));
  EXPECT_EQ(game->hammer()->getPosition(), Vec2(93, 345));
  EXPECT_EQ(game->hammer()->getAnchorPoint(), Vec2(0.5f, 1));
  // An x of -999 keeps the swing image off the screen until it is needed.
  EXPECT_EQ(game->swing()->getPosition(), Vec2(-999, 345));
  EXPECT_FALSE(game->star()->isVisible());
  EXPECT_FALSE(game->air()->isVisible());
}

TEST_F(LevelLayer7Test, TheHammerRidesOnlyAfterTheTwoSecondOpening) {
  start();
  driver.wait(1.9f);
  EXPECT_FALSE(game->hitAllowed());
  EXPECT_EQ(game->hammer()->getPositionY(), 345);
  ASSERT_TRUE(stepUntil([this] { return game->hitAllowed(); }, 20));
  driver.wait(2.0f);
  // 400 points in 2 s is about 3.3 points a step, so a tolerance of 4 allows for one step of
  // drift.
  EXPECT_NEAR(game->hammer()->getPositionY(), 745, 4) << "400 points up in 2 s";
  driver.wait(2.0f);
  EXPECT_NEAR(game->hammer()->getPositionY(), 345, 4) << "and down again";
}

// What a first blow at height h does to the untouched stack.
using testing::BlowCase;

// Each case gives the blow height, the heels left, their rotations and whether the foot is hit.
// With j = 1 the limit is 377.67: 377.66 tilts the bottom heel by -4, and 377.67 knocks it out,
// leaving two. Between 410.33 and 475.67 the blow falls around the joint of two heels and tilts
// them opposite ways, +4 below and -4 above.
class FirstBlow : public testing::FirstBlowTest<LevelLayer7, 7> {};

TEST_P(FirstBlow, LandsInItsZone) { blowLandsInItsZone(); }

// Limits are 345 + j 98 / 3; each belongs to the zone below it. The foot
// stands at 525, so blows above 695 hit it.
INSTANTIATE_TEST_SUITE_P(
    Heights, FirstBlow,
    ::testing::Values(BlowCase{345, 3, {-4, 0, 0}, false}, BlowCase{377.66f, 3, {-4, 0, 0}, false},
                      BlowCase{377.67f, 2, {0, 0}, false}, BlowCase{410.33f, 2, {0, 0}, false},
                      BlowCase{410.34f, 3, {4, -4, 0}, false}, BlowCase{443, 3, {4, -4, 0}, false},
                      BlowCase{443.01f, 3, {4, -4, 0}, false}, BlowCase{475.67f, 2, {0, 0}, false},
                      BlowCase{508.34f, 3, {0, 4, -4}, false}, BlowCase{541.01f, 3, {0, 4, -4}, false},
                      BlowCase{573.67f, 2, {0, 0}, false}, BlowCase{606.33f, 2, {0, 0}, false},
                      BlowCase{606.34f, 3, {0, 0, 4}, false}, BlowCase{671.66f, 3, {0, 0, 4}, false},
                      BlowCase{671.67f, 3, {0, 0, 0}, false}, BlowCase{695, 3, {0, 0, 0}, false},
                      BlowCase{695.01f, 3, {0, 0, 0}, true}));

TEST_F(LevelLayer7Test, ALowBlowTiltsTheBottomHeelOnceAndAHighOneStraightensIt) {
  startRiding();
  blowAt(360);
  EXPECT_EQ(rotations(), (std::vector<int>{-4, 0, 0}));
  blowAt(360);
  EXPECT_EQ(rotations(), (std::vector<int>{-4, 0, 0})) << "a second low blow does nothing";
  // On a straight stack 430 would tilt two heels, as the zone cases show. Here it only brings the
  // tilted one back to 0.
  blowAt(430);
  EXPECT_EQ(rotations(), (std::vector<int>{0, 0, 0}));
}

TEST_F(LevelLayer7Test, ATiltedStackMakesTheFootJitterAndAStraightOneStill) {
  startRiding();
  blowAt(360);
  // The foot is compared with itself 0.05 s later, about three steps, because its jitter has no
  // fixed offset to test for.
  const float x = game->foot()->getPositionX();
  driver.wait(0.05f);
  EXPECT_NE(game->foot()->getPositionX(), x);
  blowAt(430);
  EXPECT_EQ(game->foot()->getPositionX(), 182);
  driver.wait(0.05f);
  EXPECT_EQ(game->foot()->getPositionX(), 182);
}

TEST_F(LevelLayer7Test, KnockingOutAHeelWhileAnotherIsTiltedTopplesTheFoot) {
  startRiding();
  blowAt(360);
  // The blow is a proper knock-out of the second heel. It loses only because the bottom heel still
  // leans at -4.
  blowAt(middleOf(1));
  EXPECT_FALSE(game->hitAllowed());
  EXPECT_TRUE(sound->wasStarted("level_7_fall.mp3"));
  ASSERT_TRUE(reachInstantOut(60 * 6));
  EXPECT_EQ(instantOut()->instantOutType, InstantOutTimeout);
}

TEST_F(LevelLayer7Test, AKnockOutDropsTheHeelsAboveAndTheFootByOneHeel) {
  startRiding();
  // Keeping the pointer shows that the same heel came down, not that a new one took its place.
  const engine::Sprite* top = game->stack()[2];
  blowAt(middleOf(0));
  ASSERT_EQ(game->stack().size(), 2u);
  EXPECT_EQ(game->stack()[1], top);
  EXPECT_EQ(game->stack()[0]->getPositionY(), 282);
  EXPECT_EQ(game->stack()[1]->getPositionY(), 380);
  // The foot drops by one heel, 525 - 98 = 427.
  EXPECT_EQ(game->foot()->getPositionY(), 427);
  EXPECT_TRUE(sound->wasStarted("level_7_down.mp3"));
  EXPECT_TRUE(sound->wasStarted("level_7_foot_down.mp3"));
}

// The foot is hit more than 170 points above its own position: 525 + 170 = 695 with three heels,
// 427 + 170 = 597 with two.
TEST_F(LevelLayer7Test, TheFootZoneFollowsTheShrinkingStack) {
  startRiding();
  blowAt(middleOf(2));
  ASSERT_EQ(game->stack().size(), 2u);
  // The foot now stands at 427: 597 is still clear of it, 597.01 is not.
  blowAt(597);
  EXPECT_FALSE(sound->wasStarted("level_7_hit_foot.mp3"));
  blowAt(597.01f);
  EXPECT_TRUE(sound->wasStarted("level_7_hit_foot.mp3"));
  ASSERT_TRUE(reachInstantOut(60 * 6));
  EXPECT_EQ(instantOut()->instantOutType, InstantOutMistake);
}

TEST_F(LevelLayer7Test, WithOnlyTheBottomHeelLeftABlowJustAboveItTiltsIt) {
  startRiding();
  blowAt(middleOf(1));
  // The old top heel has fallen into second place, so the same height knocks it out too.
  blowAt(middleOf(1));
  ASSERT_EQ(game->stack().size(), 1u);
  // 460 lies in the zone that tilts the heels on both sides of a joint. With no heel above, only
  // the bottom one turns.
  blowAt(460);
  EXPECT_EQ(rotations(), std::vector<int>{4});
  blowAt(460);
  EXPECT_EQ(rotations(), std::vector<int>{4}) << "already at +4";
}

TEST_F(LevelLayer7Test, ATapWhileTheBlowIsStillResolvingDoesNothing) {
  startRiding();
  holdHammerAt(middleOf(0));
  press(0);
  driver.wait(0.1f);
  press(0);
  driver.wait(0.6f);
  // Even 0.7 s after the first tap the blow is not over, so this tap starts no swing either and
  // the wave sound stays at one.
  press(0);
  driver.step();
  EXPECT_EQ(std::count(sound->started().begin(), sound->started().end(), "level_7_wave.mp3"), 1);
  EXPECT_EQ(game->stack().size(), 2u);
}

TEST_F(LevelLayer7Test, ClearingTheStackStopsTheClockAndHandsTheWholeSecondsOver) {
  startRiding();
  clearTheStack();
  // The count is read right after the last heel goes. If the clock ran on during the wait, the
  // next check would fail.
  const int units = game->clockUnits();
  driver.wait(0.5f);
  EXPECT_EQ(game->clockUnits(), units);
  ASSERT_TRUE(reachTally(60));
  // A thousand units make a second and the division drops the rest, so 7998 units would score 7.
  EXPECT_EQ(tally()->scoreString, std::to_string(units / 1000));
}

TEST_F(LevelLayer7Test, OnceTheStackIsClearedTheHammerSwingsNoMore) {
  startRiding();
  clearTheStack();
  // The foot lands at 231 within 0.2 s; a blow at 600 would land on it.
  driver.wait(0.3f);
  // Three heels lower, the foot stands at 525 - 3 x 98 = 231, and its zone starts at 401, well
  // below the blow at 600.
  ASSERT_EQ(game->foot()->getPositionY(), 231);
  EXPECT_FALSE(game->hitAllowed());
  // The tap must come before the tally appears, or it would prove nothing about the hammer.
  ASSERT_EQ(tally(), nullptr);
  holdHammerAt(600);
  press(0);
  ASSERT_TRUE(reachTally(60));
  EXPECT_FALSE(sound->wasStarted("level_7_hit_foot.mp3"));
}

// A tick adds 31 units after it has written the label. So at 258 x 31 = 7998 the label reads 07
// and 99 while the count has already moved on to 8029.
TEST_F(LevelLayer7Test, TheClockShowsSecondsAndHundredthsFromBeforeEachTick) {
  startRiding();
  while (game->clockUnits() < 258 * 31) game->refreshScoreLabel();
  // The next tick shows 7998 units as "07" and "99", then counts on.
  game->refreshScoreLabel();
  EXPECT_EQ(game->secondsText(), "07");
  EXPECT_EQ(game->hundredthsText(), "99");
  EXPECT_EQ(game->clockUnits(), 259 * 31);
}

TEST_F(LevelLayer7Test, TheClockRunningPast999SecondsLosesOnTime) {
  startRiding();
  while (game->clockUnits() < 999000) game->refreshScoreLabel();
  // Tick 32225 shows 998975 units and leaves 999006, so the loop stops with 998 on the label and
  // the next tick loses.
  EXPECT_EQ(game->secondsText(), "998") << "the last tick shown";
  game->refreshScoreLabel();
  ASSERT_TRUE(reachInstantOut(60 * 4));
  EXPECT_EQ(instantOut()->instantOutType, InstantOutTimeout);
}

TEST_F(LevelLayer7Test, ARestartInTheMiddleOfASwingResolvesNoBlow) {
  startRiding();
  holdHammerAt(middleOf(0));
  press(0);
  driver.wait(0.1f);
  game->refreshMenuClicked(game->restartButton());
  // Together with the 0.1 s before the restart this is 0.7 s, time enough for a leftover blow to
  // land, yet less than the two-second opening, so hitting is still not allowed.
  driver.wait(0.6f);
  EXPECT_EQ(game->stack().size(), 3u);
  EXPECT_FALSE(sound->wasStarted("level_7_hit.mp3"));
  EXPECT_EQ(game->hammer()->getPositionY(), 345);
  EXPECT_EQ(game->clockUnits(), 0);
  EXPECT_FALSE(game->hitAllowed());
}

TEST_F(LevelLayer7Test, PauseHoldsTheClockAndTheHammer) {
  startRiding();
  game->pauseMenuClicked(game->pauseButton());
  // One step lets the pause take effect before the values are noted.
  driver.step();
  const int units = game->clockUnits();
  const float y = game->hammer()->getPositionY();
  driver.wait(1.0f);
  EXPECT_EQ(game->clockUnits(), units);
  EXPECT_EQ(game->hammer()->getPositionY(), y);
}

TEST_F(LevelLayer7Test, TheBotClearsTheStackThroughTheButton) {
  start();
  game->setBotEnabled(true);
  ASSERT_TRUE(reachTally(60 * 60));
  // The score is time used, so a lower one is better, and the bot must finish in under 8 s.
  EXPECT_LE(std::stoi(tally()->scoreString), 7);
}

}  // namespace
}  // namespace quillop
