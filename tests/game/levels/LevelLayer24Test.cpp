/*
 * Plays the catching level by putting briefs at exact offsets from the catcher and stepping the
 * game once, so that each catch or miss has a known cause. The fixture waits for the throw, then
 * takes briefs from the end of the game's list, stops their flight and places them. The scene's
 * layout, touch handling, seeded flight, hearts, speed-up, restart and pause are checked on the
 * same running game. The bot's steering is tested alone, without a level, by feeding it positions
 * frame by frame.
 */
#include "game/levels/LevelLayer24.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/render/SpriteFrameCache.h"
#include "game/framework/VisibleArea.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

using engine::Vec2;

// Steps from the start until the briefs are thrown, 2 s in.
constexpr int kStepsToThrow = 122;

class LevelLayer24Test : public testing::LevelTest<LevelLayer24, 24> {
 protected:
  void reachThrow() {
    // Five steps of slack over the expected count, so a throw that comes clearly late fails here
    // and not in a later check.
    ASSERT_TRUE(stepUntil([this] { return !game->briefsInFlight().empty(); }, kStepsToThrow + 5));
  }
  float bottom() const { return visible::bottom(); }
  // The catch height: 120 under the figure's centre.
  float catchY() const { return game->figure()->getPositionY() - 120; }
  // The brief thrown last (the end of the list), held still at (dx, dy)
  // from the figure's catch point.
  engine::Sprite* holdBrief(size_t fromEnd, float dx, float dy) {
    // fromEnd counts back from the last brief, 0 being the last itself, and must be smaller than
    // the list or the unsigned index wraps around. The game's list is read afresh on each call, so
    // the same fromEnd can mean another brief once the list has changed.
    engine::Sprite* brief = game->briefsInFlight()[game->briefsInFlight().size() - 1 - fromEnd];
    // The flight is an action that would go on moving the brief, and a brief not yet flown out has
    // scale 0. Both are undone so that the next step judges a full-sized brief exactly where it
    // was put.
    brief->stopAllActions();
    brief->setScale(1);
    brief->setPosition(game->figure()->getPositionX() + dx, catchY() + dy);
    return brief;
  }
  // Counts starts of the sound, so a test can tell once from twice, which wasStarted cannot.
  int played(const std::string& file) const {
    return static_cast<int>(std::count(sound->started().begin(), sound->started().end(), file));
  }
};

TEST_F(LevelLayer24Test, TheSceneStandsWhereTheRulesPutIt) {
  start();
  // All heights are measured from the visible bottom, so they hold for any screen height. With the
  // figure at 370, the catch height comes to 250 above the bottom.
  EXPECT_EQ(game->figure()->getPosition(), Vec2(320, bottom() + 370));
  EXPECT_EQ(game->front()->getPosition(), Vec2(317, bottom() + 230));
  EXPECT_EQ(game->figure()->getZOrder(), 100);
  EXPECT_EQ(game->front()->getZOrder(), 101);
  // As a child of the figure, the back of the catcher moves with it. The front is placed
  // separately, 3 points to the left of the figure.
  EXPECT_EQ(game->back()->getParent(), game->figure());
  const Vec2 points[4] = {{60, 736}, {182, 756}, {476, 770}, {612, 768}};
  for (size_t k = 0; k < 4; ++k) EXPECT_EQ(game->dropPoint(k), points[k] + Vec2(0, bottom()));
  for (int n = 1; n <= 3; ++n) {
    EXPECT_TRUE(game->heart(n)->isVisible());
    EXPECT_FLOAT_EQ(game->heart(n)->getPositionX(), 50.0f * static_cast<float>(n));
  }
  EXPECT_FALSE(game->fast()->isVisible());
}

TEST_F(LevelLayer24Test, AFingerLowDownMovesTheFigureAndOnlyAMoveHidesTheHint) {
  start();
  // The figure jumps to the finger on the touch itself, yet the hint hand stays until the finger
  // moves.
  driver.down(0, {200, bottom() + 100});
  driver.step();
  EXPECT_FLOAT_EQ(game->figure()->getPositionX(), 200);
  EXPECT_FLOAT_EQ(game->front()->getPositionX(), 197);
  EXPECT_TRUE(game->hintHand()->isVisible());
  // A height of 369 is one point under the figure's own 370, the highest that still counts. The x
  // of -40 shows that the figure is not held back at the left edge.
  driver.move(0, {-40, bottom() + 369});
  driver.step();
  EXPECT_FLOAT_EQ(game->figure()->getPositionX(), -40);
  EXPECT_FLOAT_EQ(game->figure()->getPositionY(), bottom() + 370);
  EXPECT_FALSE(game->hintHand()->isVisible());
  // Sliding up past the figure leaves it where it was.
  driver.move(0, {300, bottom() + 370});
  driver.step();
  EXPECT_FLOAT_EQ(game->figure()->getPositionX(), -40);
  driver.up(0, {300, bottom() + 370});
  driver.step();
  EXPECT_FLOAT_EQ(game->figure()->getPositionX(), -40);
}

TEST_F(LevelLayer24Test, ATouchThatBeginsHighIsNotTakenNorItsMoves) {
  start();
  // At 370 the touch begins level with the figure and is refused. The later move is low enough to
  // count by itself, so the figure staying at 320 shows that the refusal lasts for the whole
  // touch.
  driver.down(0, {100, bottom() + 370});
  driver.step();
  driver.move(0, {500, bottom() + 100});
  driver.step();
  EXPECT_FLOAT_EQ(game->figure()->getPositionX(), 320);
  EXPECT_TRUE(game->hintHand()->isVisible());
}

TEST_F(LevelLayer24Test, AllBriefsAreThrownAtOnceFromTheSeededDraws) {
  start();
  // Seeding after start() puts the four values read here at the head of the sequence, and seeding
  // again before the throw makes the game draw the same four. Their order matters: design, window,
  // spin, then sideways flight.
  srand48(testing::kLevelSeed);
  const long design = lrand48();
  const long window = lrand48();
  const long spin = lrand48();
  const long flyOut = lrand48();
  srand48(testing::kLevelSeed);
  reachThrow();
  ASSERT_EQ(game->briefsInFlight().size(), static_cast<size_t>(LevelLayer24::kBriefCount));

  // lrand48 returns 0 up to 2^31 - 1, so dividing by 2^31 gives a fraction from 0 to just under 1.
  const auto unit = [](long r) { return static_cast<double>(r) / 2147483648.0; };
  const engine::Sprite* first = game->briefsInFlight().front();
  // A fraction of 0.37 becomes 37, and 37 % 4 picks window 1.
  const int k = static_cast<int>(unit(window) * 100) % 4;
  // The whole number lies between 0 and 99, so % 180 never changes it and s runs from -90 to 9. A
  // fraction of 0.5 gives 50 - 90 = -40, which the sprite shows as a rotation of 40.
  const int s = static_cast<int>(unit(spin) * 100) % 180 - 90;
  const auto frame =
      engine::SpriteFrameCache::shared().spriteFrameByName("level_24_nk_" + std::to_string(static_cast<int>(unit(design) * 460) % 5) + ".png");
  EXPECT_EQ(first->getTexture(), frame->getTexture());
  EXPECT_EQ(first->getTag(), LevelLayer24::kBriefTag);
  EXPECT_EQ(first->getPosition(), game->dropPoint(static_cast<size_t>(k)));
  EXPECT_FLOAT_EQ(first->getScale(), 0);
  EXPECT_FLOAT_EQ(first->getRotation(), static_cast<float>(-s));

  // The first brief flies out at once: up 230 and sideways by its draw, upright.
  const double u = unit(flyOut);
  // Each window has its own sideways range: 0 to 260, -130 to 270, -240 to 120 and -260 to 0. The
  // two outer windows therefore throw only inwards. The expected end drops the fraction towards
  // zero, as trunc does.
  const double dx[4] = {u * 260, u * 400 - 130, u * 360 - 240, -(u * 260)};
  driver.wait(0.8f);
  EXPECT_NEAR(first->getPositionX(), game->dropPoint(static_cast<size_t>(k)).x + std::trunc(dx[k]), 0.01);
  EXPECT_NEAR(first->getPositionY(), game->dropPoint(static_cast<size_t>(k)).y + 230, 0.01);
  EXPECT_NEAR(first->getRotation(), 0, 0.01);
  EXPECT_FLOAT_EQ(first->getScale(), 1.0f);
}

// dx and dy are offsets from the catch point, and caught and missed are the counts expected after
// a single step. The name becomes part of the test's name.
struct BandCase {
  const char* name;
  float dx;
  float dy;
  int caught;
  int missed;
};

class CatchBand : public LevelLayer24Test, public ::testing::WithParamInterface<BandCase> {};

TEST_P(CatchBand, ABriefIsCaughtInTheBandOverTheCatcherAndMissedElsewhere) {
  start();
  reachThrow();
  holdBrief(0, GetParam().dx, GetParam().dy);
  // One step is enough for a verdict: caught, missed, or neither while the brief is still above
  // the band.
  driver.step();
  EXPECT_EQ(game->caught(), GetParam().caught);
  EXPECT_EQ(game->misses(), GetParam().missed);
}

// The band runs from 10 above the catch height to 20 below it, both ends included, and reaches 60
// to either side. A brief above it stays undecided, so 10.5 counts as nothing, while -20.5 is a
// miss. Beside the catcher the miss comes as soon as the brief is at band height: 61 to the right
// at height 0 is already lost.
INSTANTIATE_TEST_SUITE_P(Edges, CatchBand,
                         ::testing::Values(BandCase{"top_of_band", 0, 10, 1, 0}, BandCase{"above_band", 0, 10.5f, 0, 0},
                                           BandCase{"bottom_of_band", 0, -20, 1, 0},
                                           BandCase{"under_band", 0, -20.5f, 0, 1},
                                           BandCase{"right_reach", 60, 0, 1, 0}, BandCase{"left_reach", -60, -5, 1, 0},
                                           BandCase{"61_right", 61, 0, 0, 1}, BandCase{"61_left", -61, 10, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLayer24Test, ABriefThatDropsThroughTheBandBetweenFramesIsMissed) {
  start();
  reachThrow();
  // 11 is one point above the band and -21 one point below it, so no frame ever sees the brief
  // inside. Missing must therefore depend on being under the band, not on having been seen in it.
  engine::Sprite* brief = holdBrief(0, 0, 11);
  driver.step();
  EXPECT_EQ(game->misses(), 0);
  brief->setPositionY(catchY() - 21);
  driver.step();
  EXPECT_EQ(game->misses(), 1);
  EXPECT_EQ(game->caught(), 0);
  // Hearts go from the highest number down.
  EXPECT_FALSE(game->heart(3)->isVisible());
  EXPECT_TRUE(game->heart(2)->isVisible());
}

TEST_F(LevelLayer24Test, ACaughtBriefGoesIntoTheCatcherWhereItWasAndScores) {
  start();
  reachThrow();
  engine::Sprite* brief = holdBrief(0, 30, 0);
  // Taken before the step, because the catch gives the brief another parent. Its local position
  // then changes, and only world coordinates can show that it has not jumped.
  const Vec2 onScreen = brief->convertToWorldSpace({0, 0});
  driver.step();
  EXPECT_EQ(brief->getParent(), game->back());
  EXPECT_FALSE(brief->isVisible());
  EXPECT_NEAR(brief->convertToWorldSpace({0, 0}).x, onScreen.x, 0.01);
  EXPECT_NEAR(brief->convertToWorldSpace({0, 0}).y, onScreen.y, 0.01);
  EXPECT_EQ(game->scoreText(), "001");
  // The mouth is looked for one step after the catch and must be gone again a quarter of a second
  // later.
  driver.step();
  EXPECT_TRUE(game->catchMouth()->isVisible());
  driver.wait(0.25f);
  EXPECT_FALSE(game->catchMouth()->isVisible());
}

TEST_F(LevelLayer24Test, TwoCatchesInAFrameCountButNothingAfterTheThirdMiss) {
  start();
  reachThrow();
  holdBrief(0, 0, 0);
  holdBrief(1, 10, -5);
  driver.step();
  EXPECT_EQ(game->caught(), 2);
  // 200 to the side is far outside the reach of 60, so both briefs are lost although they are at
  // catch height.
  holdBrief(0, 200, 0);
  holdBrief(1, 200, 0);
  driver.step();
  EXPECT_EQ(game->misses(), 2);
  // The list is read from its end: the miss at the end ends the game and the
  // catchable brief before it is not looked at.
  holdBrief(1, 0, 0);
  holdBrief(0, -200, 0);
  driver.step();
  EXPECT_EQ(game->misses(), 3);
  EXPECT_EQ(game->caught(), 2);
  EXPECT_FALSE(game->heart(1)->isVisible());
  EXPECT_FALSE(game->isTouchEnabled());
  EXPECT_FALSE(game->pauseButton()->isEnabled());
  EXPECT_FALSE(game->restartButton()->isEnabled());
  // Third from the end, past the two briefs held by hand, whose standing still would prove
  // nothing.
  const engine::Sprite* flying = game->briefsInFlight()[game->briefsInFlight().size() - 3];
  // The briefs have a quarter of a second to come to rest. After that nothing may move, and the
  // tally must still wait beyond the 0.75 s spent here.
  driver.wait(0.25f);
  const Vec2 frozen = flying->getPosition();
  driver.wait(0.5f);
  EXPECT_EQ(flying->getPosition(), frozen);
  EXPECT_EQ(tally(), nullptr);
  ASSERT_TRUE(reachTally(60));
  EXPECT_EQ(tally()->scoreString, "2");
}

TEST_F(LevelLayer24Test, TheSpeedUpSignsAndTheCatcherShrinkComeOnTime) {
  start();
  reachThrow();
  // Every brief held at its window, so the game runs on.
  for (engine::Sprite* brief : game->briefsInFlight()) brief->stopAllActions();
  // The waits of 4.9 s and 0.2 s close in on the moment 5 s after the throw. By 5.9 s the sign
  // must be gone and the catcher shrunk.
  driver.wait(4.9f);
  EXPECT_FALSE(game->fast()->isVisible());
  EXPECT_EQ(played("level_5_round.mp3"), 0);
  driver.wait(0.2f);
  EXPECT_TRUE(game->fast()->isVisible());
  EXPECT_EQ(played("level_5_round.mp3"), 1);
  driver.wait(0.8f);
  EXPECT_FALSE(game->fast()->isVisible());
  EXPECT_FLOAT_EQ(game->back()->getScale(), 0.9f);
  EXPECT_FLOAT_EQ(game->front()->getScale(), 0.9f);
}

TEST_F(LevelLayer24Test, RestartMidPlayClearsTheBriefsAndTheCatcherButNotTheHint) {
  start();
  ASSERT_TRUE(reachPlay());
  driver.down(0, {320, bottom() + 100});
  // Only a move hides the hint, so a real one is made here for the restart to leave hidden.
  driver.move(0, {330, bottom() + 100});
  driver.step(2);
  reachThrow();
  holdBrief(0, 0, 0);
  // One brief to catch and one to miss, then a wait past the shrinking about 5 s after the throw,
  // so that the restart has a score, a heart and a scale to put back.
  holdBrief(1, 300, 0);
  driver.wait(6);
  ASSERT_GT(game->caught(), 0);
  game->refreshMenuClicked(game->restartButton());
  driver.step();
  EXPECT_EQ(game->caught(), 0);
  EXPECT_EQ(game->misses(), 0);
  EXPECT_TRUE(game->briefsInFlight().empty());
  EXPECT_EQ(game->back()->getChildrenCount(), 0u);
  EXPECT_FLOAT_EQ(game->back()->getScale(), 1);
  EXPECT_FLOAT_EQ(game->front()->getScale(), 1);
  EXPECT_EQ(game->front()->getPosition(), Vec2(317, bottom() + 230));
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(game->heart(n)->isVisible());
  EXPECT_FALSE(game->hintHand()->isVisible());
  size_t briefsLeft = 0;
  // An empty list does not prove that the sprites have gone, so the layer's own children are
  // searched by tag as well.
  for (const auto& child : game->getChildren()) briefsLeft += child->getTag() == LevelLayer24::kBriefTag ? 1 : 0;
  EXPECT_EQ(briefsLeft, 0u);
}

TEST_F(LevelLayer24Test, PauseFreezesTheBriefs) {
  start();
  ASSERT_TRUE(reachPlay());
  reachThrow();
  driver.wait(1.0f);
  const engine::Sprite* first = game->briefsInFlight().front();
  game->pauseMenuClicked(game->pauseButton());
  // Read after the pause, a second into the flight, so any movement in the following 2 s would
  // show.
  const Vec2 at = first->getPosition();
  driver.wait(2);
  EXPECT_EQ(first->getPosition(), at);
}

TEST(CatchBot, SlidesUnderTheFallingBriefThatLandsFirstAtAHandsSpeed) {
  // With no aim spread the expected positions are exact. A hand speed of 600 over steps of 0.1 s
  // allows 60 points a step.
  CatchBot bot({.reactionSeconds = 0.1f, .handSpeed = 600, .aimSpread = 0});
  const float dt = 0.1f;
  // Only the addresses of these three matter: they tell the bot which brief is which from frame to
  // frame.
  int rising = 0;
  int slow = 0;
  int fast = 0;
  float figureX = 320;
  // A brief on its way up is not followed; of two falling, the nearer to the
  // catch height in time is.
  for (int frame = 0; frame < 5; ++frame) {
    const float t = static_cast<float>(frame);
    // From 700, falling 50 a frame, fast reaches 250 in 9 frames. slow needs 65 frames from 900 at
    // 10 a frame, so the bot should go to fast at x 500. The way from 320 is 180 points, three
    // steps of 60, which leaves two of the five frames for seeing the fall and reacting.
    figureX = bot.step(dt, figureX, 250, {{&rising, 100, 600 + 10 * t}, {&slow, 400, 900 - 10 * t}, {&fast, 500, 700 - 50 * t}});
  }
  // After the reaction time it moves right, at most 60 points a step.
  EXPECT_FLOAT_EQ(figureX, 500);
  // fast was last seen at height 500 and is now at 400, so it is still being followed. Put back at
  // 320, the figure gains a single step of 60.
  EXPECT_FLOAT_EQ(bot.step(dt, 320, 250, {{&fast, 500, 400}}), 380);
}

}  // namespace
}  // namespace quillop
