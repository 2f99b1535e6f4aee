/*
 * Drives level 1, a three-hole mole game, with simulated touches and fixed steps of a sixtieth of
 * a second, then reads its score, sounds, positions and tally. Tests start the level, step past
 * the opening, and usually freeze a mole at a chosen height so that a tap has a known outcome. The
 * round tests let the level run by itself until the tally appears, while the repeated-hole test
 * replays the shared lrand48 sequence to force a draw. Heights are measured from the visible
 * bottom, because that origin can differ with the screen shape.
 */
#include "game/levels/LevelLayer1.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "game/core/Common.h"
#include "game/screens/CalcScoreLayer.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

using engine::Vec2;

constexpr int kStepsPerSecond = 60;
using testing::kStepsBeforePlay;
constexpr float kRestingY = 100;

// A mole's hole index draw, as the level makes it from one lrand48 result.
int holeDraw(long r) { return static_cast<int>(static_cast<double>(r) / 2147483648.0 * 100) % 3; }

class LevelLayer1Test : public testing::LevelTest<LevelLayer1, 1> {
 protected:
  void tap(int hole) { press(static_cast<size_t>(hole)); }
  // Puts a mole at `above` points over the visible bottom, its pop stopped.
  void holdMole(int hole, float above) {
    engine::Sprite* mole = game->mole(hole);
    // The actions go first, since a pop still running would move the mole off the chosen height on
    // a later step.
    mole->stopAllActions();
    mole->setPositionY(engine::Director::shared().getVisibleOrigin().y + above);
  }
  float moleHeight() const { return game->mole(0)->getContentSize().height; }
  static bool roundOver() { return tally() != nullptr; }
  // Moles that are moving right now.
  std::vector<int> movingMoles() const {
    std::vector<int> out;
    for (int hole = 0; hole < 3; ++hole) {
      // Moving means having a running action, so a mole frozen by holdMole counts as still however
      // high it stands.
      if (game->mole(hole)->numberOfRunningActions() > 0) out.push_back(hole);
    }
    return out;
  }

};

TEST_F(LevelLayer1Test, TapsDuringTheOpeningScoreNothing) {
  start();
  // All three moles stand 40 points above the scoring height, so only the opening can be what
  // keeps these taps from counting.
  for (int hole = 0; hole < 3; ++hole) holdMole(hole, moleHeight() + 40);
  // A tap takes two steps; the last ends on the step before play starts.
  for (int step = 0; step + 2 <= kStepsBeforePlay; step += 2) tap(step % 3);
  EXPECT_EQ(game->hits(), 0);
  EXPECT_FALSE(sound->wasStarted("level_1_hit.mp3"));
  EXPECT_FALSE(sound->wasStarted("level_1_no_hit.mp3"));

  // The loop used kStepsBeforePlay rounded down to even, so this adds one step for an even count
  // and two for an odd one. Either way the total is kStepsBeforePlay + 1, the first point where
  // play is on.
  driver.step(kStepsBeforePlay + 1 - (kStepsBeforePlay / 2) * 2);
  ASSERT_TRUE(game->playing());
  tap(1);
  EXPECT_EQ(game->hits(), 1);
  EXPECT_TRUE(sound->wasStarted("level_1_hit.mp3"));
}

struct HeightCase {
  const char* name;
  float overHeight;  // the mole's y over the visible bottom, minus its height
  bool hit;
};

class MoleHeight : public LevelLayer1Test, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(MoleHeight, AMoleScoresOnlyAboveItsOwnHeight) {
  start();
  driver.step(kStepsBeforePlay + 1);
  holdMole(2, moleHeight() + GetParam().overHeight);
  tap(2);
  EXPECT_EQ(game->hits(), GetParam().hit ? 1 : 0);
  EXPECT_EQ(sound->wasStarted("level_1_hit.mp3"), GetParam().hit);
  EXPECT_EQ(sound->wasStarted("level_1_no_hit.mp3"), !GetParam().hit);
}

// The limit is strict: a mole exactly at its own height is a miss and half a point more is a hit.
// The resting case works out to y = 100 over the bottom for a mole 344 tall, as 344 + (100 - 344)
// = 100.
INSTANTIATE_TEST_SUITE_P(Heights, MoleHeight,
                         ::testing::Values(HeightCase{"resting", kRestingY - 344, false},
                                           HeightCase{"halfway", -140, false},
                                           HeightCase{"one_short", -1, false},
                                           HeightCase{"level_with_its_height", 0, false},
                                           HeightCase{"just_above", 0.5f, true},
                                           HeightCase{"fully_up", 36, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLayer1Test, ARisingMoleScoresOnceItClearsItsHeight) {
  start();
  const float bottom = engine::Director::shared().getVisibleOrigin().y;
  while (movingMoles().empty()) driver.step();
  const int hole = movingMoles().front();
  engine::Sprite* mole = game->mole(hole);
  int expected = 0;
  // A tap on every other step through the rise: only those above its height count.
  for (int i = 0; i < 8; ++i) {
    // The height is read before the tap because the tap itself takes steps, during which the mole
    // goes on rising.
    const bool upBeforeTap = mole->getPositionY() - bottom > moleHeight();
    tap(hole);
    if (upBeforeTap) ++expected;
    EXPECT_EQ(game->hits(), expected) << "tap " << i << " at y " << mole->getPositionY();
  }
  // These two bounds make sure the eight taps, sixteen steps in all, fell on both sides of the
  // limit. Without them the loop would also pass if every tap missed or every tap hit.
  EXPECT_GT(expected, 0);
  EXPECT_LT(expected, 8);
}

TEST_F(LevelLayer1Test, ARoundShowsTenMolesAtMostOneAtATime) {
  start();
  int rises = 0;
  bool wasMoving[3] = {};
  while (!roundOver()) {
    driver.step();
    for (int hole = 0; hole < 3; ++hole) {
      const bool moving = game->mole(hole)->numberOfRunningActions() > 0;
      // Only the change from still to moving counts as a rise, so a pop lasting many steps adds
      // one. It relies on each mole being seen at rest for at least one step between two pops.
      if (moving && !wasMoving[hole]) ++rises;
      wasMoving[hole] = moving;
    }
    EXPECT_LE(movingMoles().size(), 1u);
  }
  EXPECT_EQ(rises, 10);
  EXPECT_EQ(game->molesLeft(), 0u);

  // With every stay used, a further pop only resets the look.
  game->tryPopMouse();
  EXPECT_TRUE(movingMoles().empty());
}

struct RepeatCase {
  const char* name;
  int repeatedHole;
  int nextHole;
};

class RepeatedHole : public LevelLayer1Test, public ::testing::WithParamInterface<RepeatCase> {};

// Searches for a seed that makes the level draw one hole twice running, then pops two moles by
// hand. The second must come from the next hole, counted round: 0 gives 1, 1 gives 2 and 2 wraps
// to 0.
TEST_P(RepeatedHole, TheSameHoleTwiceGivesTheNextHole) {
  // A seed whose first and third draws (the two hole picks) name the same hole.
  long seed = 1;
  for (;; ++seed) {
    srand48(seed);
    const int first = holeDraw(lrand48());
    // The draw between the two hole picks is thrown away here to keep in step with the level,
    // which uses two numbers from one hole pick to the next.
    lrand48();
    // The third number is drawn only if the first hole fits. Skipping it does no harm, because
    // each pass seeds the generator afresh.
    if (first == GetParam().repeatedHole && holeDraw(lrand48()) == first) break;
  }
  start();
  // Seeding comes after start() and right before the pops, since the search has already moved the
  // shared generator on and the first pop must get the first draw.
  srand48(seed);
  game->tryPopMouse();
  ASSERT_EQ(movingMoles(), std::vector<int>{GetParam().repeatedHole});
  // The first mole has to be stopped, or movingMoles() would list it beside the second one.
  game->mole(GetParam().repeatedHole)->stopAllActions();
  game->tryPopMouse();
  EXPECT_EQ(movingMoles(), std::vector<int>{GetParam().nextHole});
}

INSTANTIATE_TEST_SUITE_P(Holes, RepeatedHole,
                         ::testing::Values(RepeatCase{"left", 0, 1}, RepeatCase{"middle", 1, 2},
                                           RepeatCase{"right_wraps_to_left", 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLayer1Test, TwoFingersInOneEventAreOneTap) {
  start();
  driver.step(kStepsBeforePlay + 1);
  holdMole(0, moleHeight() + 20);
  holdMole(1, moleHeight() + 20);
  auto& touches = engine::Director::shared().touchDispatcher();
  touches.dispatch(engine::TouchPhase::Began, {{1, buttonCentre(0)}, {2, buttonCentre(1)}});
  touches.dispatch(engine::TouchPhase::Ended, {{1, buttonCentre(0)}, {2, buttonCentre(1)}});
  EXPECT_EQ(game->hits(), 1);

  // The same two fingers' worth of taps in separate events score twice, taking the hits from 1 to
  // 3. A held mole stays up after a hit, so the one struck earlier can score again.
  touches.dispatch(engine::TouchPhase::Began, {{3, buttonCentre(1)}});
  touches.dispatch(engine::TouchPhase::Began, {{4, buttonCentre(0)}});
  EXPECT_EQ(game->hits(), 3);
}

TEST_F(LevelLayer1Test, TheRoundLastsFifteenSecondsAfterTheStartDelayAndHandsOverTheHits) {
  start();
  game->setBotEnabled(true);
  // The clock's 150th tick, 2 s + 149 x 0.1 s after the start, ends the round.
  const int lastStepOfPlay = (2 * kStepsPerSecond) + 149 * 6 - 1;
  driver.step(lastStepOfPlay);
  ASSERT_FALSE(roundOver()) << "ended early with " << game->hits() << " hits";
  driver.step(2);
  ASSERT_TRUE(roundOver());
  EXPECT_GT(game->hits(), 0);
  EXPECT_EQ(tally()->scoreString, std::to_string(game->hits()));

  // Once the clock is out, a tap on a raised mole counts for nothing.
  const int handedOver = game->hits();
  // The bot is switched off so that the tap below is the only thing that could still change the
  // hits.
  game->setBotEnabled(false);
  holdMole(0, moleHeight() + 20);
  tap(0);
  EXPECT_EQ(game->hits(), handedOver);
}

struct ScreenCase {
  const char* name;
  float widthPixels;  // 1136 pixels tall
};

class ScreenShape : public LevelLayer1Test, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenShape, MolesHammerAndStarSitOnTheVisibleBottom) {
  // The frame size is set before start() so that the level is laid out for this screen.
  engine::Director::shared().setFrameSize({GetParam().widthPixels, 1136});
  start();
  const float bottom = engine::Director::shared().getVisibleOrigin().y;
  EXPECT_FLOAT_EQ(game->mole(0)->getPositionY(), bottom + kRestingY);
  driver.step(kStepsBeforePlay + 1);
  holdMole(2, moleHeight() + 10);
  tap(2);
  ASSERT_EQ(game->hits(), 1);
  const engine::Node* hammer = game->hammer();
  EXPECT_EQ(hammer->getPosition(), Vec2(480, bottom + 555));
  // The star sits 50 to the right of the hammer and 100 below it, so the two move together from
  // hole to hole.
  EXPECT_EQ(game->star()->getPosition(), Vec2(530, bottom + 455));

  // This mole is far below its scoring height, so the tap misses, and the hammer must still move
  // over to the tapped hole.
  holdMole(0, 0);
  tap(0);
  EXPECT_EQ(hammer->getPosition(), Vec2(166, bottom + 555));
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShape,
                         ::testing::Values(ScreenCase{"tall_phone", 640}, ScreenCase{"tablet", 852}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLayer1Test, ARestartBringsBackEveryMoleAndTheFullClock) {
  start();
  driver.step(5 * kStepsPerSecond);
  game->restartButton()->activate();
  EXPECT_EQ(game->hits(), 0);
  EXPECT_EQ(game->molesLeft(), 10u);
  for (int hole = 0; hole < 3; ++hole) {
    EXPECT_FLOAT_EQ(game->mole(hole)->getPositionY(), kRestingY) << "hole " << hole;
  }
  // The restart plays the opening again, so the same count of steps leads back to play.
  driver.step(kStepsBeforePlay + 1);
  EXPECT_TRUE(game->playing());
  EXPECT_TRUE(movingMoles().empty()) << "no mole before the 2 s start delay";
}

}  // namespace
}  // namespace quillop
