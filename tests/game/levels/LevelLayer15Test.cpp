/*
 * Tests a level where a hammer rides up and down beside a stack of five heels with a foot on top.
 * The height of a blow decides its effect: it tilts heels, knocks one out, passes through a gap or
 * hits the foot. Knocking a heel out lowers the foot, and the height at which blows hit it, by 54
 * points. The first blow is checked at the edges of its zones, and later tests build on a stack
 * already changed by earlier blows.
 */
#include "game/levels/LevelLayer15.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/levels/HeelStackFixture.h"

namespace quillop {
namespace {

using engine::Vec2;

class LevelLayer15Test : public testing::HeelStackTest<LevelLayer15, 15> {};

TEST_F(LevelLayer15Test, StartsWithFiveThinHeelsTheFootAndTheHammerHome) {
  start();
  ASSERT_EQ(game->stack().size(), 5u);
  for (size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(game->stack()[k]->getPosition(), Vec2(320, 254 + 54.0f * static_cast<float>(k))) << k;
  }
  EXPECT_EQ(game->foot()->getPosition(), Vec2(140, 496));
  EXPECT_EQ(game->hammer()->getPosition(), Vec2(180, 345));
  EXPECT_EQ(game->swing()->getPosition(), Vec2(-999, 345));
}

// A leg covers 400 points in 1.2 s, about 5.6 points in a sixtieth of a second, so a tolerance of
// 7 allows roughly one step of lag.
TEST_F(LevelLayer15Test, TheHammerRidesInLegsOfOnePointTwoSeconds) {
  startRiding();
  driver.wait(1.2f);
  EXPECT_NEAR(game->hammer()->getPositionY(), 745, 7);
  driver.wait(1.2f);
  EXPECT_NEAR(game->hammer()->getPositionY(), 345, 7);
}

using testing::BlowCase;

class FirstBlow15 : public testing::FirstBlowTest<LevelLayer15, 15> {};

TEST_P(FirstBlow15, LandsInItsZone) { blowLandsInItsZone(); }

// Thirds of 18 points from 345; the top heel's upper third reaches 633. The
// foot stands at 496, so blows above 661 hit it.
INSTANTIATE_TEST_SUITE_P(
    Heights, FirstBlow15,
    ::testing::Values(BlowCase{363, 5, {-4, 0, 0, 0, 0}, false}, BlowCase{363.01f, 4, {0, 0, 0, 0}, false},
                      BlowCase{381, 4, {0, 0, 0, 0}, false}, BlowCase{381.01f, 5, {4, -4, 0, 0, 0}, false},
                      BlowCase{417, 5, {4, -4, 0, 0, 0}, false}, BlowCase{543.01f, 5, {0, 0, 0, 4, -4}, false},
                      BlowCase{561, 5, {0, 0, 0, 4, -4}, false}, BlowCase{561.01f, 5, {0, 0, 0, 4, -4}, false},
                      BlowCase{597, 4, {0, 0, 0, 0}, false}, BlowCase{597.01f, 5, {0, 0, 0, 0, 4}, false},
                      BlowCase{633, 5, {0, 0, 0, 0, 4}, false}, BlowCase{633.01f, 5, {0, 0, 0, 0, 0}, false},
                      BlowCase{661, 5, {0, 0, 0, 0, 0}, false}, BlowCase{661.01f, 5, {0, 0, 0, 0, 0}, true}));

// The foot drops from 496 to 442, and its zone moves with it from 661 to 661 − 54 = 607. The blow
// at 607 falls in the gap above the remaining heels, so it leaves the stack as it was for the
// second blow.
TEST_F(LevelLayer15Test, AfterOneKnockOutTheFootZoneStartsAbove607) {
  startRiding();
  blowAt(middleOf(4));
  ASSERT_EQ(game->stack().size(), 4u);
  EXPECT_EQ(game->foot()->getPositionY(), 442);
  blowAt(607);
  EXPECT_FALSE(sound->wasStarted("level_7_hit_foot.mp3"));
  blowAt(607.01f);
  EXPECT_TRUE(sound->wasStarted("level_7_hit_foot.mp3"));
}

TEST_F(LevelLayer15Test, TheTimeHandedOverIncludesTheWaitAfterTheLastHeel) {
  startRiding();
  clearTheStack();
  const int atLastHeel = game->clockUnits();
  ASSERT_TRUE(reachTally(60));
  // The clock runs on through the 0.8 s before the tally, about 744 units.
  EXPECT_GE(game->clockUnits(), atLastHeel + 700);
  EXPECT_EQ(tally()->scoreString, std::to_string(game->clockUnits() / 1000));
}

TEST_F(LevelLayer15Test, KnockingOutAHeelWhileAnotherIsTiltedTopplesTheFoot) {
  startRiding();
  // 18 points above the middle third is the upper third, which tilts heel 3 by 4 and heel 4 by −4.
  // Heel 0, knocked out next, is itself level: a tilt elsewhere in the stack is enough to topple
  // the foot.
  blowAt(middleOf(3) + 18);
  EXPECT_EQ(rotations(), (std::vector<int>{0, 0, 0, 4, -4}));
  blowAt(middleOf(0));
  ASSERT_TRUE(reachInstantOut(60 * 6));
  EXPECT_EQ(instantOut()->instantOutType, InstantOutTimeout);
}

TEST_F(LevelLayer15Test, TheBotClearsTheStackThroughTheButton) {
  start();
  game->setBotEnabled(true);
  ASSERT_TRUE(reachTally(60 * 60));
  EXPECT_LE(std::stoi(tally()->scoreString), 12);
}

}  // namespace
}  // namespace quillop
