/*
 * Plays the stacking level step by step and checks how a tap drops the sliding piece, how the
 * sweep speeds up, what makes the stack fail, and how loss, pause and restart behave. The driver
 * advances time, stepUntil waits for a condition within a step budget, and press(0) is the tap.
 * The game places the first piece by itself, so tests get to the second through reachSliding and
 * then drop pieces with dropOverMiddle. The stack is real physics, so tests that need an exact
 * lean or offset freeze bodies with pin first. The last two tests feed SushiBot directly, without
 * a level.
 */
#include "game/levels/LevelLayer6.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/framework/VisibleArea.h"
#include "game/levels/SushiBot.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

// Steps from the start until the second piece slides: the opening, then the
// first piece's 1 s glide to the middle and 0.5 s on the stack.
constexpr int kStepsToSecondPiece = 215;

class LevelLayer6Test : public testing::LevelTest<LevelLayer6, 6> {
 protected:
  // A failed ASSERT in a helper returns from the helper only, so the calling test still runs on
  // after it.
  void reachSliding() {
    ASSERT_TRUE(stepUntil([this] { return game->sliding(); }, kStepsToSecondPiece + 10));
  }
  // Drops the sliding piece when it passes over the middle, then waits for
  // the next one.
  void dropOverMiddle() {
    // The window is 24 points wide because the piece moves in steps and may jump over 320 itself.
    ASSERT_TRUE(stepUntil([this] { return std::fabs(top()->getPositionX() - 320) < 12; }, 300));
    press(0);
    ASSERT_TRUE(stepUntil([this] { return game->sliding(); }, 60));
  }
  engine::Sprite* top() const { return game->piece(game->pieces()); }
  // Finds the body by walking the world's list and comparing sprites. Returns null for a piece
  // that has no body, so callers check before using it.
  b2Body* bodyOf(int n) {
    for (b2Body* body = game->physics().world().GetBodyList(); body != nullptr; body = body->GetNext()) {
      if (PhysicsWorld::spriteOf(body) == game->piece(n)) return body;
    }
    return nullptr;
  }
  // Holds piece n still at an angle (degrees on screen) and x.
  void pin(int n, float rotation, float x) {
    b2Body* body = bodyOf(n);
    ASSERT_NE(body, nullptr);
    // A static body is moved by neither gravity nor contacts, so the pose set next stays exact
    // while the world steps on.
    body->SetType(b2_staticBody);
    // Box2D wants metres and radians that grow counterclockwise, while the screen uses points and
    // clockwise degrees, hence the division and the minus sign. The height is kept.
    body->SetTransform({x / LevelLayer6::kPointsPerMetre, body->GetPosition().y},
                       -rotation / PhysicsWorld::kRadiansToDegrees);
  }
  int played(const std::string& file) const {
    return static_cast<int>(std::count(sound->started().begin(), sound->started().end(), file));
  }
};

TEST_F(LevelLayer6Test, TheGamePlacesTheFirstPieceAndTapsBeforeTheSecondDoNothing) {
  start();
  ASSERT_TRUE(reachPlay());
  press(0);
  ASSERT_TRUE(stepUntil([this] { return game->pieces() == 1; }, 30));
  press(0);
  // The first piece glides for 1 s, about 60 steps, so 70 are enough for its body to appear.
  ASSERT_TRUE(stepUntil([this] { return game->lastBody() != nullptr; }, 70));
  EXPECT_FLOAT_EQ(game->piece(1)->getPositionX(), 320);
  EXPECT_EQ(game->piece(1)->getTag(), 101);
  EXPECT_EQ(played("level_6_down.mp3"), 1);
  reachSliding();
  EXPECT_EQ(game->pieces(), 2);
  // Placing the first piece is no drop of the player's, and neither early tap counted.
  EXPECT_EQ(game->dropped(), 0);
  EXPECT_FLOAT_EQ(top()->getPositionY(), visible::bottom() + 660);
}

TEST_F(LevelLayer6Test, ATapDropsTheSlidingPieceScoresItAndTheNextComesFaster) {
  start();
  reachSliding();
  const float firstSweep = game->sweepSeconds();
  press(0);
  EXPECT_EQ(game->dropped(), 1);
  EXPECT_EQ(game->scoreBoardText(), "01");
  EXPECT_NE(game->lastBody(), nullptr);
  EXPECT_EQ(played("level_6_down.mp3"), 2);
  // A second tap in the 0.4 s before the next piece drops nothing.
  press(0);
  EXPECT_EQ(game->dropped(), 1);
  // 0.5 s outlasts the 0.4 s gap, so the third piece is already sliding.
  driver.wait(0.5f);
  EXPECT_EQ(played("level_6_on.mp3"), 2);
  ASSERT_TRUE(game->sliding());
  EXPECT_EQ(game->pieces(), 3);
  EXPECT_NEAR(game->sweepSeconds(), firstSweep - 0.05f, 1e-5);
}

// Reaching piece 26 from piece 2 takes 24 drops, and 24 x 0.05 s is 1.2 s, which brings the sweep
// from 1.95 s to 0.75 s.
TEST_F(LevelLayer6Test, TheSweepShortensBy5HundredthsDownToAboutThreeQuarters) {
  start();
  reachSliding();
  for (int n = 2; n < 26; ++n) {
    // The piece under the sliding one must have landed and got its body before the next drop.
    b2Body* body = bodyOf(n - 1);
    ASSERT_NE(body, nullptr);
    dropOverMiddle();
    // Held upright and in the middle so the stack cannot fail.
    for (int m = 1; m < game->pieces(); ++m) pin(m, 0, 320);
  }
  EXPECT_EQ(game->pieces(), 26);
  EXPECT_NEAR(game->sweepSeconds(), 0.75f, 1e-3);
  EXPECT_GT(game->sweepSeconds(), 0.7f);
}

struct LossCase {
  const char* name;
  // The loop in the test drops pieces until this many exist, the last of them still sliding.
  int pieces;     // pieces made when the stack is tested
  int pinned;     // the piece held: the top or the one below it
  float rotation;
  float x;
  bool loses;
};

// The cases sit just either side of the limits: a lean of 15 degrees with two or three pieces, 30
// degrees with four, and an offset of 120 points from the middle at 320. So x = 439 (119 off)
// holds and x = 441 (121 off) loses.
class StackLimits : public LevelLayer6Test, public ::testing::WithParamInterface<LossCase> {};

TEST_P(StackLimits, LeanAndOffsetAtTheirEdges) {
  const LossCase& c = GetParam();
  start();
  reachSliding();
  while (game->pieces() < c.pieces) {
    dropOverMiddle();
    for (int m = 1; m < game->pieces(); ++m) pin(m, 0, 320);
  }
  // The top piece dropped and resting, or the one below the sliding piece.
  if (c.pinned == game->pieces()) {
    // A sliding top piece has no resting body to pin, so it is dropped first.
    ASSERT_TRUE(stepUntil([this] { return std::fabs(top()->getPositionX() - 320) < 12; }, 300));
    press(0);
    // Ten steps are about 0.17 s, short of the 0.4 s after which a new piece would slide in and no
    // longer leave this one on top.
    driver.step(10);
    ASSERT_FALSE(game->sliding());
  }
  pin(c.pinned, c.rotation, c.x);
  // The pose changes between steps, so the game needs to run on before it can notice the lean or
  // offset.
  driver.step(2);
  EXPECT_EQ(!game->alive(), c.loses);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, StackLimits,
    ::testing::Values(LossCase{"two_pieces_top_leans_14", 2, 2, 14.5f, 320, false},
                      LossCase{"two_pieces_top_leans_16", 2, 2, -15.5f, 320, true},
                      LossCase{"three_pieces_lower_leans_16", 3, 2, 15.5f, 320, true},
                      LossCase{"four_pieces_top_leans_29", 4, 4, -29.5f, 320, false},
                      LossCase{"four_pieces_lower_leans_31", 4, 3, 30.5f, 320, true},
                      LossCase{"lower_piece_119_right", 3, 2, 0, 439, false},
                      LossCase{"lower_piece_121_right", 3, 2, 0, 441, true},
                      LossCase{"lower_piece_121_left", 3, 2, 0, 199, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The clock starts full again after a drop. After 7.5 s about half is left, and the 8 s budget
// covers the rest.
TEST_F(LevelLayer6Test, FifteenSecondsWithoutADropEndTheGameOnceWithTheScore) {
  start();
  reachSliding();
  dropOverMiddle();
  EXPECT_EQ(game->dropClock(), LevelLayer6::kDropClockSeconds);
  driver.wait(7.5f);
  EXPECT_NEAR(game->dropClock(), 7.5f, 0.11f);
  ASSERT_TRUE(stepUntil([this] { return !game->alive(); }, 8 * 60));
  EXPECT_FLOAT_EQ(game->dropClock(), 0);
  EXPECT_FALSE(game->isTouchEnabled());
  // The stack also fails now: still one loss.
  pin(2, 40, 500);
  ASSERT_TRUE(reachTally(3 * 60));
  EXPECT_EQ(played("level_6_wrong.mp3"), 1);
  // One drop was made, and the tally gets it without the leading zero that the score board shows.
  EXPECT_EQ(tally()->scoreString, "1");
}

TEST_F(LevelLayer6Test, TheTallyComesTwoSecondsAfterTheLoss) {
  start();
  reachSliding();
  // 190 is 130 points left of the middle, beyond the 120 allowed, so the stack fails without a
  // single drop.
  pin(1, 0, 190);
  driver.step(2);
  ASSERT_FALSE(game->alive());
  driver.wait(1.9f);
  EXPECT_EQ(tally(), nullptr);
  // 1.9 s plus 20 steps makes about 2.2 s, which brackets the two-second delay from both sides.
  ASSERT_TRUE(reachTally(20));
  EXPECT_EQ(tally()->scoreString, "0");
}

TEST_F(LevelLayer6Test, ScrollingCarriesTheStackDownWithThePlate) {
  start();
  reachSliding();
  // Each drop brings one more piece, so six drops from piece 2 leave eight made, the eighth
  // sliding.
  for (int n = 0; n < 6; ++n) dropOverMiddle();
  driver.wait(1.0f);
  // Four scrolls of 37 points so far; the bottom piece still sits on the plate.
  const float plateTop = visible::bottom() + 266 - 4 * 37;
  // The ground body moves in metres, 32 points to each: four scrolls are -148 points, or -4.625 m.
  EXPECT_FLOAT_EQ(game->ground()->GetPosition().y * 32, -4 * 37);
  // A piece's position is its centre, so half its height of 35 is taken off to get its lower edge.
  EXPECT_NEAR(game->piece(1)->getPositionY() - 35.0f / 2, plateTop, 2.0f);
  EXPECT_FLOAT_EQ(game->sky(0)->getPositionY(), visible::bottom() + 1704 - 4 * 37);
  // Pieces deep in the stack are held; the top three still move.
  EXPECT_EQ(bodyOf(4)->GetType(), b2_staticBody);
  EXPECT_EQ(bodyOf(6)->GetType(), b2_dynamicBody);
}

TEST_F(LevelLayer6Test, RestartMidPlayStartsTheStackOver) {
  start();
  reachSliding();
  for (int n = 0; n < 5; ++n) dropOverMiddle();
  game->refreshMenuClicked(game->restartButton());
  driver.step();
  EXPECT_EQ(game->pieces(), 0);
  EXPECT_EQ(game->dropped(), 0);
  EXPECT_EQ(game->piece(1), nullptr);
  EXPECT_EQ(game->lastBody(), nullptr);
  EXPECT_EQ(game->ground()->GetPosition().y, 0);
  EXPECT_FLOAT_EQ(game->sweepSeconds(), 2.0f);
  ASSERT_TRUE(reachPlay());
  reachSliding();
  EXPECT_EQ(game->pieces(), 2);
}

TEST_F(LevelLayer6Test, PauseHoldsTheSlideAndTheClock) {
  start();
  reachSliding();
  driver.wait(0.5f);
  game->pauseMenuClicked(game->pauseButton());
  const float x = top()->getPositionX();
  const float clock = game->dropClock();
  // Three seconds would visibly move the piece and run down the clock if either still ran.
  driver.wait(3);
  EXPECT_EQ(top()->getPositionX(), x);
  EXPECT_EQ(game->dropClock(), clock);
}

// The aim lies two thirds of the way from the middle to the stack: for 290 it is 320 - 30 x 2/3 =
// 300, for 380 it is 320 + 60 x 2/3 = 360.
TEST(SushiBot, AimsOverTheStackDrawnTowardsTheMiddle) {
  EXPECT_FLOAT_EQ(SushiBot::aimFor(320), 320);
  EXPECT_FLOAT_EQ(SushiBot::aimFor(290), 300);
  EXPECT_FLOAT_EQ(SushiBot::aimFor(380), 360);
}

TEST(SushiBot, WithNoTimingErrorItTapsWhenThePiecePassesItsAim) {
  SushiBot bot({.reactionSeconds = 0.1f, .timingSpreadSeconds = 0});
  const float dt = 1.0f / 60;
  float x = 50;
  for (int frame = 0; frame < 120; ++frame) {
    if (bot.step(dt, x, 320)) {
      // The piece moves 6 points a frame, so a tap one frame early or late still passes. Starting
      // from 50 it stands at exactly 320 after 45 frames.
      EXPECT_NEAR(x, 320, 6);
      return;
    }
    x += 6;
  }
  FAIL() << "never tapped";
}

}  // namespace
}  // namespace quillop
