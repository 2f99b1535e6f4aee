/*
 * Checks the level where bears come down three lanes and the player steps left or right to let
 * them pass. Lanes are drawn at random, so seededLanes replays the fixture's seed to tell a test
 * beforehand where the bears will come. Bears appear at an interval that shrinks with each one
 * until it stops near three seconds, and each needs about twenty seconds to reach the player.
 * There the lane decides between a pass that counts and a catch that ends the game. The last test
 * drives RoadBot alone, step by step.
 */
#include "game/levels/LevelLayer9.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/framework/RandomDraws.h"
#include "game/levels/RoadBot.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

// Button numbers for press, not lanes, though lane 0 happens to be the left one too.
constexpr size_t kLeft = 0;
constexpr size_t kRight = 1;

class LevelLayer9Test : public testing::LevelTest<LevelLayer9, 9> {
 protected:
  float playerX() const { return game->player()->getPositionX(); }
  // Presses and lets the 0.3 s move finish.
  void move(size_t button) {
    press(button);
    // A little longer than the move itself, so the player stands exactly in the lane afterwards.
    driver.wait(0.4f);
  }
  // The lanes the game draws for its first `count` bears with the fixture's seed.
  static std::vector<int> seededLanes(int count) {
    // Seeds, draws the lanes as the game would, then seeds again so that the game gets the same
    // numbers. Call it before start; afterwards it would rewind the draws of a running game.
    srand48(testing::kLevelSeed);
    std::vector<int> lanes;
    for (int bear = 0; bear < count; ++bear) lanes.push_back(draw::below(3));
    srand48(testing::kLevelSeed);
    return lanes;
  }
  static float safeX(int lane) { return lane == 1 ? 107 : 320; }
};

// The interval starts at 5.0 s and loses 0.1 s with each bear. The first comes at 0.1 s, the
// second 4.9 s later at 5.0 s, the third 4.8 s later at 9.8 s.
TEST_F(LevelLayer9Test, BearsComeOnTheSeededLanesAtARisingPace) {
  const std::vector<int> lanes = seededLanes(3);
  start();
  driver.step(8);
  ASSERT_EQ(game->bearsOnTheRoad().size(), 1u) << "the first bear comes at 0.1 s";
  EXPECT_EQ(game->bearsOnTheRoad()[0]->getTag(), lanes[0]);
  EXPECT_FLOAT_EQ(game->interval(), 4.9f);
  driver.wait(4.7f);
  EXPECT_EQ(game->bearsOnTheRoad().size(), 1u);
  driver.wait(0.25f);
  ASSERT_EQ(game->bearsOnTheRoad().size(), 2u) << "the second at 5.0 s";
  EXPECT_EQ(game->bearsOnTheRoad()[1]->getTag(), lanes[1]);
  driver.wait(4.6f);
  EXPECT_EQ(game->bearsOnTheRoad().size(), 2u);
  driver.wait(0.2f);
  EXPECT_EQ(game->bearsOnTheRoad().size(), 3u) << "the third at 9.8 s";
}

TEST_F(LevelLayer9Test, TheIntervalStopsShorteningBelowThreeSeconds) {
  start();
  int decreases = 0;
  for (float before = game->interval(); decreases < 30; ++decreases) {
    // Calling this directly makes bears come without waiting for them. The limit of 30 ends the
    // loop even if the interval kept shrinking.
    game->bearAppear();
    if (game->interval() == before) break;
    before = game->interval();
  }
  // 21 steps of 0.1 s lead from 5.0 s to 2.9 s, so the last shortening starts from about 3.0 s.
  EXPECT_EQ(decreases, 21);
  EXPECT_NEAR(game->interval(), 2.9f, 1e-4);
}

TEST_F(LevelLayer9Test, TheFirstBearReachesThePlayersDepthAfterTwentySecondsAndCounts) {
  const int lane = seededLanes(1)[0];
  start();
  ASSERT_TRUE(reachPlay());
  // The player starts in the middle lane. A bear in lane 1 or 2 is dodged to the left, one in lane
  // 0 to the right.
  if (lane != 0) move(kLeft);
  if (lane == 0) move(kRight);
  const int stepsBefore = 60 * 20;
  // Of the 1200 steps, 120 are taken off for the opening and 24 for the 0.4 s spent in move, so
  // the bear is just about to pass.
  driver.step(stepsBefore - 60 * 2 - 24);
  EXPECT_EQ(game->passed(), 0);
  ASSERT_TRUE(stepUntil([this] { return game->passed() == 1; }, 30));
  EXPECT_EQ(tally(), nullptr);
}

struct LaneCase {
  const char* name;
  std::vector<size_t> presses;
  // Where the player ends: the lanes are centred at 107, 320 and 533, and a press past the outer
  // ones changes nothing.
  float x;
};

class LaneMoves : public LevelLayer9Test, public ::testing::WithParamInterface<LaneCase> {};

TEST_P(LaneMoves, AddUpAndStopAtTheEdges) {
  start();
  ASSERT_TRUE(reachPlay());
  for (size_t button : GetParam().presses) move(button);
  EXPECT_FLOAT_EQ(playerX(), GetParam().x);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, LaneMoves,
    ::testing::Values(LaneCase{"left", {kLeft}, 107}, LaneCase{"right", {kRight}, 533},
                      LaneCase{"left_at_the_edge", {kLeft, kLeft}, 107},
                      LaneCase{"right_at_the_edge", {kRight, kRight}, 533},
                      LaneCase{"left_then_right", {kLeft, kRight}, 320},
                      LaneCase{"across", {kLeft, kRight, kRight}, 533}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLayer9Test, TwoQuickTapsCarryTheBearTwoLanes) {
  start();
  ASSERT_TRUE(reachPlay());
  move(kLeft);
  press(kRight);
  driver.step(3);
  // Makes sure the second tap comes while the first move is under way. The end at 533 then shows
  // that it counts from the lane aimed at, not from where the bear is.
  ASSERT_LT(playerX(), 320);
  press(kRight);
  driver.wait(0.5f);
  EXPECT_FLOAT_EQ(playerX(), 533);
}

struct CatchCase {
  int lane;
  float playerX;
  bool caught;
};

class Catches : public LevelLayer9Test, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(Catches, ABearCatchesThePlayerOnlyInItsLane) {
  start();
  ASSERT_TRUE(reachPlay());
  const float x = GetParam().playerX;
  if (x < 320) move(kLeft);
  if (x > 320) move(kRight);
  ASSERT_FLOAT_EQ(playerX(), x);
  // A bear made by hand and put at the player's depth spares the test the twenty-second walk.
  auto bear = engine::Sprite::create();
  // Bears in the outer lanes arrive at 100 and 540, 7 points beside the player's 107 and 533, so
  // equal x cannot be what decides a catch.
  const float depthX[3] = {100, 320, 540};
  bear->setPosition(depthX[GetParam().lane], game->player()->getPositionY());
  // The tag carries the lane, as it does for the bears the game makes.
  bear->setTag(GetParam().lane);
  game->addChild(bear, 1);
  game->bearAway(bear.get());
  driver.step(2);
  EXPECT_EQ(tally() != nullptr, GetParam().caught);
  // It was added at order 1, so 0 shows that bearAway moved it back.
  EXPECT_EQ(bear->getZOrder(), 0) << "it runs on behind the player's bear";
}

INSTANTIATE_TEST_SUITE_P(Lanes, Catches,
                         ::testing::Values(CatchCase{2, 533, true}, CatchCase{2, 320, false}, CatchCase{0, 107, true},
                                           CatchCase{0, 320, false}, CatchCase{1, 320, true},
                                           CatchCase{1, 533, false}));

TEST_F(LevelLayer9Test, ACatchHandsTheBearsThatWentPastToTheTally) {
  const std::vector<int> lanes = seededLanes(1);
  start();
  ASSERT_TRUE(reachPlay());
  // Stand in the first bear's lane.
  if (lanes[0] == 0) move(kLeft);
  if (lanes[0] == 2) move(kRight);
  // A bear needs about 20 s to arrive, and 21 s leave some room. Caught by the first one, the
  // player has let none pass, hence the score of 0.
  ASSERT_TRUE(reachTally(60 * 21));
  EXPECT_EQ(tally()->scoreString, "0");
}

TEST_F(LevelLayer9Test, ARestartClearsTheRoadAndPutsTheSceneryBack) {
  start();
  ASSERT_TRUE(reachPlay());
  // Long enough for bears to be on the road and for the house to have shrunk, so the restart has
  // something to undo.
  driver.wait(8);
  ASSERT_FALSE(game->bearsOnTheRoad().empty());
  ASSERT_LT(game->houseSprite()->getScale(), 1);
  move(kLeft);
  game->refreshMenuClicked(game->restartButton());
  EXPECT_TRUE(game->bearsOnTheRoad().empty());
  EXPECT_FLOAT_EQ(game->houseSprite()->getScale(), 1);
  EXPECT_FLOAT_EQ(playerX(), 320);
  EXPECT_EQ(game->passed(), 0);
  EXPECT_FLOAT_EQ(game->interval(), 5.0f);
  driver.step(8);
  EXPECT_EQ(game->bearsOnTheRoad().size(), 1u);
}

TEST_F(LevelLayer9Test, PauseHoldsTheBears) {
  start();
  ASSERT_TRUE(reachPlay());
  driver.wait(1);
  game->pauseMenuClicked(game->pauseButton());
  driver.step();
  const engine::Vec2 at = game->bearsOnTheRoad()[0]->getPosition();
  // Six seconds exceed the longest interval, so a second bear would have come if the pause did not
  // hold them.
  driver.wait(6);
  EXPECT_EQ(game->bearsOnTheRoad()[0]->getPosition(), at);
  EXPECT_EQ(game->bearsOnTheRoad().size(), 1u);
}

TEST_F(LevelLayer9Test, TheBotDodgesBearAfterBear) {
  start();
  game->setBotEnabled(true);
  // The twentieth bear appears at about 76 s and arrives 20 s later, within the 120 s allowed. A
  // tally ends the wait early if the bot is caught.
  ASSERT_TRUE(stepUntil([this] { return game->passed() >= 20 || tally() != nullptr; }, 60 * 120));
  EXPECT_GE(game->passed(), 20);
}

TEST(RoadBot, StepsOutOfTheNextBearsLaneAwayFromTheOneAfter) {
  // With both chances at 0 the bot makes no random mistakes, so the result is the same on each
  // run.
  RoadBot bot(1, {.reactionSeconds = 0.1f, .pressGapSeconds = 0.35f, .slipChance = 0, .lapseChance = 0});
  int press = -1;
  // Twelve steps are 0.2 s, twice the reaction time. A result of -1 means no press.
  for (int step = 0; step < 12 && press < 0; ++step) press = bot.step(1 / 60.0f, {1, 0}, 0);
  // The bot stands in lane 1, where the next bear comes. Lane 0 would only have to be left again,
  // so it presses right and ends in lane 2.
  EXPECT_EQ(press, 1) << "lane 0 is the next bear's after";
  EXPECT_EQ(bot.lane(), 2);
  for (int step = 0; step < 60; ++step) EXPECT_EQ(bot.step(1 / 60.0f, {1, 0}, 0), -1);
  for (int step = 0; step < 30; ++step) EXPECT_EQ(bot.step(1 / 60.0f, {0}, 1), -1) << "lane 2 is safe";
}

}  // namespace
}  // namespace quillop
