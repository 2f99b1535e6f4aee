// Level 8 decides a hit on the child by its pixels, so these tests draw on the
// offscreen display.
#include "game/levels/LevelLayer8.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Display.h"
#include "engine/scene/Director.h"
#include "game/framework/VisibleArea.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

using engine::Vec2;

// Seconds to wait after a tap until the arrow has landed and its result can be read.
constexpr float kArrowLands = 0.8f;

class LevelLayer8Test : public testing::LevelTest<LevelLayer8, 8> {
 protected:
  // Opens the display once for each suite, not for each test. The suites derived from this class
  // inherit this and share the one static pointer, one suite after another.
  static void SetUpTestSuite() { display = engine::Display::openOffscreen(320, 568); }
  static void TearDownTestSuite() {
    // The director holds a pointer to the display's renderer, so it is reset before the display
    // goes.
    engine::Director::shared().reset();
    display.reset();
  }
  void SetUp() override {
    LevelTest::SetUp();
    // A fatal failure here keeps the test body from running, and the line after it from using a
    // null display.
    ASSERT_NE(display, nullptr) << "offscreen GL display";
    engine::Director::shared().setRenderer(&display->renderer());
  }

  // A point of the board (its own space) on screen now.
  Vec2 onScreen(Vec2 onBoard) const { return game->dish()->convertToWorldSpace(onBoard); }
  // Throws at a point of the board while it stands still and lets the arrow land.
  void throwAt(Vec2 onBoard) {
    // The board point is turned into a screen point at the moment of the tap. If the board turned
    // on during the flight, the arrow would land elsewhere on it: at 30 degrees a second, 0.8 s is
    // 24 degrees.
    driver.tap(onScreen(onBoard));
    driver.wait(kArrowLands);
  }
  // The game hands out a const sprite. The tests drop the const to stop its actions.
  engine::Sprite* dish() const { return const_cast<engine::Sprite*>(game->dish()); }
  // Waits for round `n` to start and holds its board still.
  void holdRound(int n) {
    ASSERT_TRUE(stepUntil([this, n] { return game->round() == n; }, 60 * 5));
    // The turning is an action on the board, so stopping its actions freezes it at its present
    // angle.
    dish()->stopAllActions();
  }

  static std::unique_ptr<engine::Display> display;
};

// A static member that is not inline needs this one definition outside the class.
std::unique_ptr<engine::Display> LevelLayer8Test::display;

TEST_F(LevelLayer8Test, TheBoardHoldsTheChildTheHeadAndFiveTargets) {
  start();
  EXPECT_EQ(game->dish()->getPosition(), Vec2(320, 468));
  EXPECT_EQ(game->kid()->getParent(), game->dish());
  // The child and the targets are placed in the board's own space, so they turn with it, whereas
  // the board's position is in its field.
  EXPECT_EQ(game->kid()->getPosition(), Vec2(320, 365));
  EXPECT_EQ(game->head()->getPosition(), Vec2(320, 520));
  ASSERT_EQ(game->standing().size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(game->standing()[i]->getPosition(), LevelLayer8::kTargetPlaces[i]);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(game->pointImage(i)->getPosition(), Vec2(320, visible::bottom() + 400));
    EXPECT_FALSE(game->pointImage(i)->isVisible());
  }
}

// A limit belongs to the band farther out: 14 already gives 300 and 28 gives 100. The outermost is
// the exception, as 70 still scores.
TEST_F(LevelLayer8Test, PointsFallInBandsByDistance) {
  EXPECT_EQ(LevelLayer8::pointsAt(0), 600);
  EXPECT_EQ(LevelLayer8::pointsAt(13.9f), 600);
  EXPECT_EQ(LevelLayer8::pointsAt(14), 300);
  EXPECT_EQ(LevelLayer8::pointsAt(27.9f), 300);
  EXPECT_EQ(LevelLayer8::pointsAt(28), 100);
  EXPECT_EQ(LevelLayer8::pointsAt(70), 100);
  EXPECT_EQ(LevelLayer8::pointsAt(70.01f), 0);
}

struct ThrowCase {
  // Distance from the target's centre, to the right, in the board's own points.
  float offset;
  int points;
};

// These throws stay half a point or more off the limits, since they pass through screen
// coordinates. The exact limits are tested on pointsAt.
class ThrowNearATarget : public LevelLayer8Test, public ::testing::WithParamInterface<ThrowCase> {};

// Throws count from the start, before the board turns.
TEST_P(ThrowNearATarget, ScoresByHowCloseItLands) {
  start();
  const Vec2 target = LevelLayer8::kTargetPlaces[0];
  throwAt(target + Vec2(GetParam().offset, 0));
  EXPECT_EQ(game->points(), GetParam().points);
  // A throw that scores takes its target off the list, so five become four.
  EXPECT_EQ(game->standing().size(), GetParam().points > 0 ? 4u : 5u);
  EXPECT_TRUE(sound->wasStarted("level_8_fly.mp3"));
  EXPECT_TRUE(sound->wasStarted("level_8_prick.mp3"));
}

INSTANTIATE_TEST_SUITE_P(Offsets, ThrowNearATarget,
                         ::testing::Values(ThrowCase{0, 600}, ThrowCase{13.5f, 600}, ThrowCase{14.5f, 300},
                                           ThrowCase{28.5f, 100}, ThrowCase{69.5f, 100}, ThrowCase{71, 0}));

TEST_F(LevelLayer8Test, ATouchFartherThan320FromTheBoardThrowsNothing) {
  start();
  // The board's centre is at 468 and its radius is 320, so this touch lies one point outside the
  // rim.
  driver.tap({320, 468 + 321});
  driver.wait(kArrowLands);
  EXPECT_FALSE(sound->wasStarted("level_8_fly.mp3"));
  EXPECT_EQ(game->field()->getChildByTag(LevelLayer8::kArrowTag), nullptr);
}

// On a tall phone the board is shrunk with its field: what a finger touches
// there on the screen decides, the child's pixels and the board's rim too.
struct TallPhoneCase {
  const char* what;
  Vec2 onBoard;
  int points;
  // Whether an arrow flies at all. A touch past the rim starts none, while one on bare board flies
  // and scores 0.
  bool thrown;
  bool cries;
};

class OnATallPhone : public LevelLayer8Test, public ::testing::WithParamInterface<TallPhoneCase> {};

TEST_P(OnATallPhone, TheTouchedPointOfTheBoardDecides) {
  // The frame must be set before start, because the level fits its field to the screen when it is
  // built.
  engine::Director::shared().setFrameSize({487, 1136});
  start();
  // Without this check the cases would prove nothing on a field of full size, where board and
  // screen distances agree.
  ASSERT_LT(game->field()->getScale(), 1);
  // The point is given in board space, so a target missed by 20 must score 300, as on any screen,
  // however few screen points that is. The rim likewise lies at 320 board points.
  throwAt(GetParam().onBoard);
  EXPECT_EQ(game->points(), GetParam().points);
  EXPECT_EQ(sound->wasStarted("level_8_fly.mp3"), GetParam().thrown);
  EXPECT_EQ(sound->wasStarted("level_8_cry.mp3"), GetParam().cries);
}

// The board's own space has its centre at (320, 320).
INSTANTIATE_TEST_SUITE_P(
    Throws, OnATallPhone,
    ::testing::Values(TallPhoneCase{"target", LevelLayer8::kTargetPlaces[3], 600, true, false},
                      TallPhoneCase{"target_edge", LevelLayer8::kTargetPlaces[3] + Vec2(20, 0), 300, true, false},
                      TallPhoneCase{"child", {320, 365}, 0, true, true},
                      TallPhoneCase{"inside_rim", {320, 320 + 315}, 0, true, false},
                      TallPhoneCase{"past_rim", {320, 320 + 325}, 0, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(LevelLayer8Test, ATakenTargetCannotBeTakenAgainAndTheArrowFallsAway) {
  start();
  throwAt(LevelLayer8::kTargetPlaces[1]);
  ASSERT_EQ(game->points(), 600);
  throwAt(LevelLayer8::kTargetPlaces[1]);
  EXPECT_EQ(game->points(), 600);
  EXPECT_EQ(game->standing().size(), 4u);
  // An arrow that takes a target becomes a child of the board, and one that misses stays in the
  // field. So looking in the field finds the second arrow, not the first.
  const engine::Node* fallen = game->field()->getChildByTag(LevelLayer8::kArrowTag);
  ASSERT_NE(fallen, nullptr);
  driver.wait(1.3f);
  EXPECT_LT(fallen->getPositionY(), 0) << "it drops away";
}

// The throw lands 40 from the first target and 20 from the moved one. Taking the nearer would give
// 300; the earlier in the table gives 100, and the moved one is left standing.
TEST_F(LevelLayer8Test, WhenTwoTargetsAreInReachTheEarlierInTheTableIsTaken) {
  start();
  auto* second = const_cast<engine::Sprite*>(game->standing()[1]);
  second->setPosition(LevelLayer8::kTargetPlaces[0] + Vec2(0, 60));
  throwAt(LevelLayer8::kTargetPlaces[0] + Vec2(0, 40));
  ASSERT_EQ(game->standing().size(), 4u);
  EXPECT_EQ(game->standing()[0], second);
  EXPECT_EQ(game->points(), 100);
}

TEST_F(LevelLayer8Test, ATakenTargetsArrowSticksInTheBoardWhereItLanded) {
  start();
  // Noted before the throw, to compare with where the arrow sits afterwards in the turned board.
  const Vec2 landing = onScreen(LevelLayer8::kTargetPlaces[2]);
  throwAt(LevelLayer8::kTargetPlaces[2]);
  engine::Node* stuck = game->dish()->getChildByTag(LevelLayer8::kArrowTag);
  ASSERT_NE(stuck, nullptr);
  const Vec2 now = game->dish()->convertToWorldSpace(stuck->getPosition());
  EXPECT_NEAR(now.x, landing.x, 0.01);
  EXPECT_NEAR(now.y, landing.y, 0.01);
  // The board's rotation is taken off so that the arrow, now its child, still leans 45 degrees on
  // the screen.
  EXPECT_FLOAT_EQ(stuck->getRotation(), 45 - game->dish()->getRotation());
  EXPECT_TRUE(game->pointImage(2)->isVisible());
  driver.wait(0.5f);
  EXPECT_FALSE(game->pointImage(2)->isVisible());
  EXPECT_TRUE(sound->wasStarted("level_8_score.mp3"));
}

TEST_F(LevelLayer8Test, AnArrowOnTheChildLosesAtOnce) {
  start();
  throwAt({320, 365});
  EXPECT_TRUE(sound->wasStarted("level_8_cry.mp3"));
  EXPECT_FALSE(game->head()->isVisible());
  EXPECT_FALSE(game->isTouchEnabled());
  ASSERT_TRUE(reachInstantOut(60 * 5));
  EXPECT_EQ(instantOut()->instantOutType, InstantOutMistake);
}

TEST_F(LevelLayer8Test, ArrowsStillFlyingWhenTheChildIsHitScoreNothing) {
  start();
  // This point lies on the child, below its centre at 365.
  driver.tap(onScreen({320, 300}));
  // One step between the taps makes the arrow on the child land first, so the second is still in
  // the air when the game is lost.
  driver.step();
  driver.tap(onScreen(LevelLayer8::kTargetPlaces[0]));
  driver.wait(kArrowLands);
  EXPECT_TRUE(sound->wasStarted("level_8_cry.mp3"));
  EXPECT_EQ(game->points(), 0);
  EXPECT_EQ(game->standing().size(), 5u);
}

// The opening counts as round 0 and uses the same five targets as round 1. A new round must
// therefore not refill the board the first time.
TEST_F(LevelLayer8Test, WhatTheOpeningsThrowsTookStaysTakenInTheFirstRound) {
  start();
  throwAt(LevelLayer8::kTargetPlaces[4]);
  holdRound(1);
  EXPECT_EQ(game->standing().size(), 4u);
  EXPECT_NE(game->dish()->getChildByTag(LevelLayer8::kArrowTag), nullptr);
}

TEST_F(LevelLayer8Test, ThreeRoundsOfFiveTargetsAtSixHundredGiveNineThousand) {
  start();
  for (int round = 1; round <= 3; ++round) {
    holdRound(round);
    for (const Vec2& place : LevelLayer8::kTargetPlaces) throwAt(place);
    // Five targets at 600 make 3000 a round, and the points carry over, so three rounds end at
    // 9000.
    EXPECT_EQ(game->points(), 3000 * round);
  }
  ASSERT_TRUE(reachTally(60 * 3));
  EXPECT_EQ(tally()->scoreString, "9000");
}

TEST_F(LevelLayer8Test, EachRoundTurnsTheBoardItsOwnWay) {
  start();
  struct Turn {
    int round;
    float degreesPerSecond;
  };
  for (const Turn turn : {Turn{1, 30}, Turn{2, -30}, Turn{3, 45}}) {
    ASSERT_TRUE(stepUntil([&] { return game->round() == turn.round; }, 60 * 5));
    // Half a second lets the turning get going before the angle is measured over one full second.
    driver.wait(0.5f);
    const float before = game->dish()->getRotation();
    driver.wait(1.0f);
    EXPECT_NEAR(game->dish()->getRotation() - before, turn.degreesPerSecond, 3) << turn.round;
    dish()->stopAllActions();
    // Taking the five targets is what brings the next round. throwAt converts each place afresh,
    // so the angle at which the board stopped does not matter.
    for (const Vec2& place : LevelLayer8::kTargetPlaces) throwAt(place);
    dish()->stopAllActions();
  }
}

TEST_F(LevelLayer8Test, ARestartClearsTheArrowsAndRestoresTheTargets) {
  start();
  holdRound(1);
  throwAt(LevelLayer8::kTargetPlaces[0]);
  // The second throw finds its target gone and stays in the field. So there is an arrow in both
  // places for the restart to clear.
  throwAt(LevelLayer8::kTargetPlaces[0]);
  game->refreshMenuClicked(game->restartButton());
  EXPECT_EQ(game->field()->getChildByTag(LevelLayer8::kArrowTag), nullptr);
  EXPECT_EQ(game->dish()->getChildByTag(LevelLayer8::kArrowTag), nullptr);
  EXPECT_EQ(game->standing().size(), 5u);
  EXPECT_EQ(game->points(), 0);
  EXPECT_EQ(game->round(), 0);
}

TEST_F(LevelLayer8Test, PauseHoldsTheBoard) {
  start();
  ASSERT_TRUE(stepUntil([this] { return game->round() == 1; }, 60 * 5));
  // The board has to be turning before the pause, or a still board would pass the test.
  driver.wait(0.2f);
  game->pauseMenuClicked(game->pauseButton());
  driver.step();
  const float rotation = game->dish()->getRotation();
  driver.wait(1.0f);
  EXPECT_EQ(game->dish()->getRotation(), rotation);
}

TEST_F(LevelLayer8Test, TheBotTakesTheTargetsByTouch) {
  start();
  game->setBotEnabled(true);
  ASSERT_TRUE(reachTally(60 * 60));
  // The best score is 9000, so 7800 allows, for example, four throws in the 300 band and eleven at
  // 600.
  EXPECT_GE(std::stoi(tally()->scoreString), 7800);
}

}  // namespace
}  // namespace quillop
