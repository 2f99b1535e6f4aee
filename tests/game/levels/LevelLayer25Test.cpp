/*
 * Plays the repeat-the-sequence level: the game shows a row of steps and the test strikes them
 * back in the same order. The fixture waits until playback is over and strikes count, then reads
 * the wanted order from the game itself. Tests build on that cycle to check the seeded draw, the
 * growing length, strikes at the wrong time or place, the effect positions, a restart and the bot.
 * The length rule is also checked alone as a table.
 */
#include "game/levels/LevelLayer25.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/framework/RandomDraws.h"
#include "game/framework/VisibleArea.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

class LevelLayer25Test : public testing::LevelTest<LevelLayer25, 25> {
 protected:
  // Until the whole sequence of the turn has been played and strikes count.
  bool untilItsTheirGo() {
    // Both conditions are needed. With touch on but no sequence drawn, strikeAll would press
    // nothing and front() would read from an empty list.
    return stepUntil([this] { return game->isTouchEnabled() && !game->toStrike().empty(); }, 60 * 12);
  }
  void strikeAll() {
    // The order is copied first, so the loop does not walk the game's own list while the presses
    // may be changing it.
    const std::vector<int> order(game->toStrike().begin(), game->toStrike().end());
    for (int k : order) press(static_cast<size_t>(k));
  }
};

struct LengthCase {
  int turn;
  int steps;
};

class SequenceLength : public ::testing::TestWithParam<LengthCase> {};

TEST_P(SequenceLength, GrowsEveryOtherTurnUpToSix) {
  EXPECT_EQ(LevelLayer25::lengthOfTurn(GetParam().turn), GetParam().steps);
}

// The length begins at 2 and gains one on each odd turn until it reaches 6: turn 7 has 2 + 3 = 5
// steps, turn 9 has 6, and turn 25 still has 6. The late turn guards the upper limit.
INSTANTIATE_TEST_SUITE_P(Turns, SequenceLength,
                         ::testing::Values(LengthCase{1, 2}, LengthCase{2, 2}, LengthCase{3, 3}, LengthCase{4, 3},
                                           LengthCase{5, 4}, LengthCase{6, 4}, LengthCase{7, 5}, LengthCase{8, 5},
                                           LengthCase{9, 6}, LengthCase{10, 6}, LengthCase{25, 6}));

TEST_F(LevelLayer25Test, TheFirstSequenceIsTheSeededDrawAndPlaysOneStepASecond) {
  srand48(testing::kLevelSeed);
  // A braced list is evaluated from left to right, so the two draws land in the order the game
  // makes them. They are independent, so the same kid may come twice running. Seeding again lets
  // the game repeat them.
  const std::vector<int> expected = {draw::below(3), draw::below(3)};
  srand48(testing::kLevelSeed);
  start();
  ASSERT_TRUE(stepUntil([this] { return game->turnNumber() == 1; }, 60 * 3));
  EXPECT_EQ(std::vector<int>(game->toStrike().begin(), game->toStrike().end()), expected);
  // Half a second in, one step has been played, and a second later two. Touch must still be off at
  // that point, since the last step has yet to finish.
  driver.wait(0.55f);
  EXPECT_EQ(game->stepsPlayed(), 1);
  EXPECT_TRUE(game->puffSprite()->isVisible());
  EXPECT_TRUE(game->stepNumber(1)->isVisible());
  driver.wait(1.0f);
  EXPECT_EQ(game->stepsPlayed(), 2);
  EXPECT_FALSE(game->isTouchEnabled());
  ASSERT_TRUE(untilItsTheirGo());
}

TEST_F(LevelLayer25Test, StrikesBeforeTheirGoDoNothing) {
  start();
  ASSERT_TRUE(reachPlay());
  // The handler is called directly, so here the level itself must ignore the strike before any
  // sequence exists. The presses further down go through the touch path during playback instead.
  for (size_t k = 0; k < 3; ++k) game->bottomButtonClicked(game->buttons()[k].get());
  EXPECT_EQ(game->repeated(), 0);
  EXPECT_FALSE(sound->wasStarted("level_25_hit.mp3"));
  ASSERT_TRUE(stepUntil([this] { return game->stepsPlayed() == 1; }, 60 * 3));
  press(0);
  press(1);
  EXPECT_FALSE(game->bad()->isVisible());
  EXPECT_EQ(game->toStrike().size(), 2u) << "the touch is off during playback";
}

TEST_F(LevelLayer25Test, ARightRepetitionScoresAndALongerOneFollows) {
  start();
  for (int turn = 1; turn <= 3; ++turn) {
    ASSERT_TRUE(untilItsTheirGo()) << turn;
    ASSERT_EQ(game->toStrike().size(), static_cast<size_t>(LevelLayer25::lengthOfTurn(turn)));
    strikeAll();
    EXPECT_EQ(game->repeated(), turn);
    // Touch goes off with the last right strike, so further presses cannot reach into the next
    // sequence.
    EXPECT_FALSE(game->isTouchEnabled());
  }
  EXPECT_EQ(game->scoreText(), "03");
}

TEST_F(LevelLayer25Test, AWrongStrikeEndsTheGameWithTheSequencesRepeated) {
  start();
  ASSERT_TRUE(untilItsTheirGo());
  strikeAll();
  ASSERT_TRUE(untilItsTheirGo());
  // Adding 1 modulo 3 always names another kid than the wanted one: 2 becomes 0.
  press(static_cast<size_t>((game->toStrike().front() + 1) % 3));
  // The bad sign comes between 0.7 s and 0.9 s after the wrong strike. The score then counts the
  // one sequence completed before it.
  driver.wait(0.7f);
  EXPECT_FALSE(game->bad()->isVisible());
  driver.wait(0.2f);
  EXPECT_TRUE(game->bad()->isVisible());
  ASSERT_TRUE(reachTally(60));
  EXPECT_EQ(tally()->scoreString, "1");
}

TEST_F(LevelLayer25Test, TheRightKidsPuffStandsAt530AndItsStrikeAt533) {
  start();
  // Turns are played through until one of them has the right kid in it.
  bool sawRightKid = false;
  for (int turn = 0; turn < 8 && !sawRightKid; ++turn) {
    ASSERT_TRUE(stepUntil([this, turn] { return game->turnNumber() == turn + 1; }, 60 * 4));
    ASSERT_TRUE(stepUntil(
        [&] {
          const int step = game->stepsPlayed();
          // stepsPlayed counts from 1, so the step now showing is at index step - 1. The wait also
          // ends once touch comes on, which means this turn played without the right kid and must
          // be repeated to reach the next.
          if (step > 0 && game->toStrike()[static_cast<size_t>(step - 1)] == 2 && game->puffSprite()->isVisible()) {
            sawRightKid = true;
          }
          return sawRightKid || game->isTouchEnabled();
        },
        60 * 10));
    if (sawRightKid) break;
    strikeAll();
  }
  ASSERT_TRUE(sawRightKid);
  EXPECT_EQ(game->puffSprite()->getPositionX(), 530);
  ASSERT_TRUE(untilItsTheirGo());
  // Called whether or not this kid is next in the order, because only the place of the effects
  // matters here.
  game->bottomButtonClicked(game->buttons()[2].get());
  driver.wait(0.35f);
  bool found = false;
  for (const auto& child : game->target(2)->getParent()->getChildren()) {
    // The comparison is exact, so the effects at 533 are not confused with the target itself at
    // 533.3333.
    if (child->isVisible() && child->getPositionX() == 533 && child != game->target(2)) found = true;
  }
  EXPECT_TRUE(found) << "the strike effects at x 533";
  EXPECT_EQ(game->target(2)->getPositionX(), 533.3333f);
}

TEST_F(LevelLayer25Test, ARestartStartsAgainFromTheFirstTurn) {
  start();
  ASSERT_TRUE(untilItsTheirGo());
  strikeAll();
  // One sequence has been repeated by now, so the counters have something to lose, and they must
  // be cleared before another step runs.
  game->refreshMenuClicked(game->restartButton());
  EXPECT_EQ(game->turnNumber(), 0);
  EXPECT_EQ(game->repeated(), 0);
  EXPECT_TRUE(game->toStrike().empty());
  ASSERT_TRUE(untilItsTheirGo());
  EXPECT_EQ(game->turnNumber(), 1);
}

TEST_F(LevelLayer25Test, TheBotRepeatsUntilItsMemorySlips) {
  start();
  game->setBotEnabled(true);
  ASSERT_TRUE(reachTally(60 * 400)) << runningLayerClass();
  // Five repeated sequences take the bot through lengths 2, 2, 3, 3 and 4.
  EXPECT_GE(std::stoi(tally()->scoreString), 5);
}

}  // namespace
}  // namespace quillop
