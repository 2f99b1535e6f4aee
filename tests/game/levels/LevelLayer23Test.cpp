/*
 * Drives the three-mouse reaction level through the shared level fixture, which steps the game and
 * presses buttons for it. The order in which the mice bolt is predicted by replaying the seeded
 * draws, so a test can wait for a given mouse, let the clock reach a chosen reading and press the
 * button of the same index. Early presses, escapes, repeated presses, the scoring of five turns, a
 * restart and the bot are each played out from start() on a fresh game. The rating limits are
 * checked apart from any running game.
 */
#include "game/levels/LevelLayer23.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/framework/RandomDraws.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

class LevelLayer23Test : public testing::LevelTest<LevelLayer23, 23> {
 protected:
  // The mice of the first turn in the order they bolt, from the seeded draws.
  static std::vector<int> firstTurnOrder() {
    // The generator is seeded twice: once so the draws can be replayed here, and again below so
    // that the game then draws the same values from the beginning. The first draw picks the
    // leader, the second which of the other two follows. With a leader of 1, lower is 0 and higher
    // is 2, and a second draw of 0 gives the order 1, 0, 2.
    srand48(testing::kLevelSeed);
    const int first = draw::below(3);
    const int lower = first == 0 ? 1 : 0;
    const int higher = first == 2 ? 1 : 2;
    const bool lowerFirst = draw::below(2) == 0;
    srand48(testing::kLevelSeed);
    return {first, lowerFirst ? lower : higher, lowerFirst ? higher : lower};
  }
  // Until mouse m runs.
  bool untilRunning(int m) {
    // The bound is in steps, 60 to the second, so a mouse that never bolts fails the test after
    // about 12 s instead of hanging it.
    return stepUntil([this, m] { return game->running(m); }, 60 * 12);
  }
  // Catches each running mouse the moment its clock reads `ms` or more.
  void catchAt(int mouse, int ms) {
    // A failed ASSERT leaves only this helper, not the calling test. The clock moves in steps, so
    // the press may land a little past ms, and callers read the clock back instead of expecting ms
    // itself.
    ASSERT_TRUE(untilRunning(mouse));
    ASSERT_TRUE(stepUntil([this, ms] { return game->clock() >= ms; }, 60));
    press(static_cast<size_t>(mouse));
  }
};

TEST_F(LevelLayer23Test, TheMiceBoltTwoSecondsApartInTheSeededOrder) {
  const std::vector<int> order = firstTurnOrder();
  start();
  ASSERT_TRUE(stepUntil([this] { return game->turn() == 1; }, 60 * 3));
  // Nobody may run yet just short of 4 s into the turn.
  driver.wait(3.95f);
  for (int m = 0; m < 3; ++m) EXPECT_FALSE(game->running(m));
  for (size_t k = 0; k < 3; ++k) {
    ASSERT_TRUE(untilRunning(order[k])) << k;
    // As each mouse bolts, those after it in the order must still be seated, which proves the
    // order and not merely that all three run in the end.
    for (size_t later = k + 1; later < 3; ++later) EXPECT_FALSE(game->running(order[later]));
    press(static_cast<size_t>(order[k]));
    EXPECT_TRUE(game->caught(order[k]));
  }
}

TEST_F(LevelLayer23Test, PressingForAMouseThatHasNotStartedIsAMistakeThatNoEscapeOverrides) {
  const std::vector<int> order = firstTurnOrder();
  start();
  ASSERT_TRUE(untilRunning(order[0]));
  // The leader is left running on purpose. Its escape would end the game with the timeout type, so
  // finding the mistake type shows that the earlier cause is kept.
  press(static_cast<size_t>(order[1]));
  ASSERT_TRUE(reachInstantOut(60 * 3)) << runningLayerClass();
  EXPECT_EQ(instantOut()->instantOutType, InstantOutMistake);
}

TEST_F(LevelLayer23Test, AMouseLeftToRunGetsAway) {
  const std::vector<int> order = firstTurnOrder();
  start();
  ASSERT_TRUE(untilRunning(order[0]));
  // The extra 0.05 s carries the wait just past the end of the run.
  driver.wait(LevelLayer23::kRunSeconds + 0.05f);
  ASSERT_TRUE(reachInstantOut(60 * 3)) << runningLayerClass();
  EXPECT_EQ(instantOut()->instantOutType, InstantOutTimeout);
}

TEST_F(LevelLayer23Test, APressForACaughtMouseStopsTheClockAndDoesNothingElse) {
  const std::vector<int> order = firstTurnOrder();
  start();
  catchAt(order[0], 100);
  ASSERT_TRUE(untilRunning(order[1]));
  driver.wait(0.1f);
  press(static_cast<size_t>(order[0]));
  // The second mouse is still running here, so an unchanged clock can only come from the press for
  // the mouse already caught. The last press then shows that the second mouse can still be caught.
  const int held = game->clock();
  driver.wait(0.2f);
  EXPECT_EQ(game->clock(), held);
  EXPECT_EQ(instantOut(), nullptr);
  press(static_cast<size_t>(order[1]));
  EXPECT_TRUE(game->caught(order[1]));
}

struct RatingCase {
  int ms;
  Rating rating;
};

class TurnRating : public ::testing::TestWithParam<RatingCase> {};

TEST_P(TurnRating, ByTheTurnsClock) { EXPECT_EQ(LevelLayer23::ratingFor(GetParam().ms), GetParam().rating); }

// Each limit belongs to the better rating: 900 is still Perfect and 901 is already Great. The
// pairs on both sides of 900, 1000 and 1100 catch a comparison that is off by one.
INSTANTIATE_TEST_SUITE_P(Edges, TurnRating,
                         ::testing::Values(RatingCase{900, Rating::Perfect}, RatingCase{901, Rating::Great},
                                           RatingCase{1000, Rating::Great}, RatingCase{1001, Rating::Good},
                                           RatingCase{1100, Rating::Good}, RatingCase{1101, Rating::Okay}));

TEST_F(LevelLayer23Test, AFinishedTurnCountsOnceAndTheNextFollows) {
  start();
  std::vector<int> order = firstTurnOrder();
  for (int mouse : order) catchAt(mouse, 200);
  const int turnClock = game->clock();
  EXPECT_EQ(game->total(), turnClock);
  // One press for each mouse, whichever was caught last.
  for (int m = 0; m < 3; ++m) press(static_cast<size_t>(m));
  EXPECT_EQ(game->total(), turnClock) << "presses after the third catch add nothing";
  driver.wait(0.3f);
  EXPECT_TRUE(sound->wasStarted(std::string(ratingName(LevelLayer23::ratingFor(turnClock))) + ".mp3"));
  ASSERT_TRUE(stepUntil([this] { return game->turn() == 2; }, 60 * 2));
  EXPECT_EQ(game->clockText(), "000");
}

TEST_F(LevelLayer23Test, FiveTurnsHandTheirAverageToTheTally) {
  start();
  int total = 0;
  for (int turn = 1; turn <= LevelLayer23::kTurns; ++turn) {
    ASSERT_TRUE(stepUntil([this, turn] { return game->turn() == turn; }, 60 * 3));
    for (int caught = 0; caught < 3; ++caught) {
      // Only the first turn's order is predicted by the fixture, so here the test waits for
      // whichever mouse is running and not yet caught.
      ASSERT_TRUE(stepUntil(
          [this] {
            for (int m = 0; m < 3; ++m) {
              if (game->running(m) && !game->caught(m)) return true;
            }
            return false;
          },
          60 * 12));
      for (int m = 0; m < 3; ++m) {
        if (game->running(m) && !game->caught(m)) catchAt(m, 300);
      }
    }
    // The game's total already runs across turns, so it is overwritten, not added up. The value
    // left after the fifth turn is divided as whole numbers, dropping the remainder.
    total = game->total();
  }
  ASSERT_TRUE(reachTally(60 * 3));
  EXPECT_EQ(tally()->scoreString, std::to_string(total / 5));
}

TEST_F(LevelLayer23Test, ARestartSeatsTheMiceAgain) {
  const std::vector<int> order = firstTurnOrder();
  start();
  catchAt(order[0], 100);
  // Turn and total must be back to zero at once, before another step is run.
  game->refreshMenuClicked(game->restartButton());
  EXPECT_EQ(game->turn(), 0);
  EXPECT_EQ(game->total(), 0);
  ASSERT_TRUE(stepUntil([this] { return game->turn() == 1; }, 60 * 3));
  for (int m = 0; m < 3; ++m) {
    EXPECT_FALSE(game->caught(m));
    EXPECT_FALSE(game->running(m));
  }
}

TEST_F(LevelLayer23Test, TheBotTrapsEveryMouse) {
  start();
  game->setBotEnabled(true);
  ASSERT_TRUE(reachTally(60 * 80)) << runningLayerClass();
  // An average of 720 lies well inside the Perfect range, which ends at 900.
  EXPECT_LE(std::stoi(tally()->scoreString), 720);
}

}  // namespace
}  // namespace quillop
