/*
 * Tests a level where the player picks the sign missing from an equation such as 7 _ 3 = 4. The
 * pure rules, makeEquation and holds, are checked on their own first. A game test then starts a
 * round, steps until a question is open, taps a sign and reads the total time, sounds and marks.
 * firstCardOf replays the draws of the first card, so a seeded game can be compared with a card
 * worked out beforehand. srand48 seeds one stream for the whole process, so it must be called
 * right before the code meant to draw from it.
 */
#include "game/levels/LevelLayer14.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/render/TextureCache.h"
#include "tests/game/levels/QuestionLevelFixture.h"

namespace quillop {
namespace {

using Equation = LevelLayer14::Equation;
constexpr int kAdd = LevelLayer14::Addition;
constexpr int kSub = LevelLayer14::Subtraction;
constexpr int kMul = LevelLayer14::Multiplication;
constexpr int kDiv = LevelLayer14::Division;

// int(u x 100) of one lrand48 result, u in double precision.
int percentOf(long r) { return static_cast<int>(static_cast<double>(r) / 2147483648.0 * 100); }

// The first card a seeded stream deals, drawn as the level draws it.
Equation firstCardOf(long seed) {
  // The order of draws matters: two operands, then the operator, then two more for × and ÷. p and
  // q are drawn even when × or ÷ leaves them unused, since skipping them would shift the later
  // draws.
  srand48(seed);
  const int p = percentOf(lrand48());
  const int q = percentOf(lrand48());
  const int op = percentOf(lrand48()) % 4;
  if (op == kMul || op == kDiv) {
    // A variable of its own fixes which draw comes first, because C++ leaves the order of
    // evaluating arguments open.
    const int first = percentOf(lrand48()) % 3 + 1;
    return LevelLayer14::makeEquation(op, first, percentOf(lrand48()) % 2 + 2);
  }
  // percentOf gives 0 to 99, so both operands are 2 to 9: p = 47 gives 47 % 8 + 2 = 9.
  return LevelLayer14::makeEquation(op, p % 8 + 2, q % 8 + 2);
}

class LevelLayer14Test : public testing::QuestionLevelTest<LevelLayer14, 14> {
 protected:
  void answer(int op) { pressNow(static_cast<size_t>(op)); }
  // Asks holds instead of comparing with the drawn operator, because on 4 _ 2 = 2 a second sign is
  // true as well and tapping it would not lose.
  int wrongOperator() const {
    for (int op = 0; op < 4; ++op) {
      if (!LevelLayer14::holds(game->equation(), op)) return op;
    }
    return -1;
  }
};

// first and second are the operands as drawn; shown is the card once makeEquation has adjusted
// them.
struct EquationCase {
  int op;
  int first;
  int second;
  Equation shown;
};

class LevelLayer14Equation : public ::testing::TestWithParam<EquationCase> {};

TEST_P(LevelLayer14Equation, IsMadeFromItsDrawnOperands) {
  const EquationCase& c = GetParam();
  const Equation made = LevelLayer14::makeEquation(c.op, c.first, c.second);
  EXPECT_EQ(made, c.shown);
  EXPECT_TRUE(LevelLayer14::holds(made, c.op));
}

// Of two equal operands the first drops by one, so 5 and 5 become 4 + 5 = 9. Subtraction puts the
// larger in front: 2 and 2 become 1 and 2, then 2 − 1 = 1. Division takes the first operand as the
// quotient: 3 and 2 show 6 ÷ 2 = 3.
INSTANTIATE_TEST_SUITE_P(Rules, LevelLayer14Equation,
                         ::testing::Values(EquationCase{kAdd, 5, 5, {4, kAdd, 5, 9}},
                                           EquationCase{kAdd, 9, 8, {9, kAdd, 8, 17}},
                                           EquationCase{kSub, 3, 7, {7, kSub, 3, 4}},
                                           EquationCase{kSub, 2, 2, {2, kSub, 1, 1}},
                                           EquationCase{kMul, 3, 3, {2, kMul, 3, 6}},
                                           EquationCase{kMul, 1, 2, {1, kMul, 2, 2}},
                                           EquationCase{kDiv, 3, 2, {6, kDiv, 2, 3}},
                                           EquationCase{kDiv, 2, 2, {2, kDiv, 2, 1}}));

// Over every card the draws can make, the drawn operator is right, and only
// 4 _ 2 = 2 is true with a second one (− and ÷ alike).
TEST(LevelLayer14Cards, OnlyFourAndTwoMakingTwoTakesTwoOperators) {
  int twoWayCards = 0;
  for (int op = 0; op < 4; ++op) {
    // These ranges are wider than the draws, where × and ÷ take 1 to 3 and 2 to 3.
    for (int first = 1; first <= 9; ++first) {
      for (int second = 2; second <= 9; ++second) {
        const Equation card = LevelLayer14::makeEquation(op, first, second);
        ASSERT_TRUE(LevelLayer14::holds(card, op));
        int trueOperators = 0;
        for (int each = 0; each < 4; ++each) trueOperators += LevelLayer14::holds(card, each) ? 1 : 0;
        // The drawn operator has just been shown to hold, so any other count means a second sign
        // is true. 2 + 2 = 4 would be such a card through 2 × 2, but makeEquation pulls equal
        // operands apart first.
        if (trueOperators == 1) continue;
        ++twoWayCards;
        EXPECT_EQ(card.first, 4);
        EXPECT_EQ(card.second, 2);
        EXPECT_EQ(card.result, 2);
        EXPECT_TRUE(LevelLayer14::holds(card, kSub));
        EXPECT_TRUE(LevelLayer14::holds(card, kDiv));
      }
    }
  }
  // Keeps the test from passing because the loop met no two-way card at all.
  EXPECT_GT(twoWayCards, 0);
}

using testing::RatingCase;

class LevelLayer14Rating : public LevelLayer14Test, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(LevelLayer14Rating, ARightAnswerShowsItsMarkAndTheChosenSign) {
  EXPECT_EQ(LevelLayer14::answerRating(GetParam().ms), GetParam().rating);
  start();
  ASSERT_TRUE(untilOpen());
  EXPECT_FALSE(game->chosenOperator()->isVisible());
  expectARightAnswerRated(GetParam());
  EXPECT_TRUE(game->chosenOperator()->isVisible());
  const auto sign =
      engine::TextureCache::shared().addImage("level_14_answer_" + std::to_string(game->rightButton()) + ".png");
  EXPECT_EQ(game->chosenOperator()->getTexture(), sign.get());
}

// Upper bounds are inclusive: 600 is still Perfect, 601 is Great. The last case is 1999 because
// the round is lost at 2000.
INSTANTIATE_TEST_SUITE_P(Edges, LevelLayer14Rating,
                         ::testing::Values(RatingCase{16, Rating::Perfect}, RatingCase{600, Rating::Perfect},
                                           RatingCase{601, Rating::Great}, RatingCase{700, Rating::Great},
                                           RatingCase{701, Rating::Good}, RatingCase{800, Rating::Good},
                                           RatingCase{801, Rating::Okay}, RatingCase{1999, Rating::Okay}));

TEST_F(LevelLayer14Test, TheCardShowsTheDrawnEquation) {
  const Equation expected = firstCardOf(testing::kLevelSeed);
  // firstCardOf has moved the stream on, so it is seeded again to let the game draw the same
  // numbers.
  srand48(testing::kLevelSeed);
  start();
  ASSERT_TRUE(untilOpen());
  const Equation& card = game->equation();
  ASSERT_EQ(card, expected);
  EXPECT_TRUE(LevelLayer14::holds(card, game->rightButton()));
  EXPECT_EQ(game->card()->getPosition(), engine::Vec2(320, 568));
  EXPECT_TRUE(game->card()->isVisible());
  EXPECT_EQ(game->card()->getTexture(), game->digit(card.second));
  // A dealt first number has one digit: operands of + and − stop at 9, and ÷ shows at most 3 × 3 =
  // 9.
  EXPECT_FALSE(game->tensOfFirst()->isVisible());
  EXPECT_EQ(game->onesOfFirst()->getTexture(), game->digit(card.first));
  EXPECT_TRUE(game->blank()->isVisible());
  // Sums reach 17, as in 9 + 8: resultFirst then shows 17 / 10 = 1 and resultSecond 17 % 10 = 7.
  if (card.result >= 10) {
    EXPECT_EQ(game->resultFirst()->getTexture(), game->digit(card.result / 10));
    EXPECT_EQ(game->resultSecond()->getTexture(), game->digit(card.result % 10));
    EXPECT_TRUE(game->resultSecond()->isVisible());
  } else {
    EXPECT_EQ(game->resultFirst()->getTexture(), game->digit(card.result));
    EXPECT_FALSE(game->resultSecond()->isVisible());
  }
}

// 4 _ 2 = 2 holds with − and with ÷: either is a right answer.
TEST_F(LevelLayer14Test, BothSignsOfFourAndTwoMakingTwoAreRight) {
  // Roughly one seed in 120 deals this card, which needs − with 4 and 2 in either order. The
  // search has no limit and relies on makeEquation being able to make it.
  long seed = 1;
  while (!(firstCardOf(seed) == Equation{4, kSub, 2, 2})) ++seed;
  for (int op : {kSub, kDiv}) {
    srand48(seed);
    start();
    ASSERT_TRUE(untilOpen());
    ASSERT_EQ(game->equation(), (Equation{4, kSub, 2, 2}));
    game->setClock(500);
    answer(op);
    EXPECT_TRUE(sound->wasStarted("perfect.mp3")) << op;
    EXPECT_FALSE(sound->wasStarted("bad.mp3")) << op;
    EXPECT_EQ(game->totalTime(), 500);
    // Otherwise the second pass would still find the first pass's perfect.mp3.
    sound->clearStarted();
  }
}

// The score handed over is the mean: 12 × 650 = 7800, and 7800 / 12 = 650.
TEST_F(LevelLayer14Test, TwelveAnswersTotallingSevenThousandEightHundredHandOverSixHundredAndFifty) {
  start();
  for (int asked = 1; asked <= LevelLayer14::kAnswersPerGame; ++asked) {
    ASSERT_TRUE(untilOpen()) << "card " << asked;
    EXPECT_EQ(game->questionsAsked(), asked);
    game->setClock(650);
    answer(game->rightButton());
  }
  // The tally comes 1.5 s after the last answer, not sooner.
  driver.wait(1.4f);
  EXPECT_EQ(tally(), nullptr);
  ASSERT_TRUE(reachTally(30));
  EXPECT_EQ(tally()->scoreString, "650");
}

TEST_F(LevelLayer14Test, TheClockRunsToTwoSecondsAndThenTheRoundIsLost) {
  start();
  ASSERT_TRUE(untilOpen());
  // trunc(t + 16.67) adds 16 a step; 125 steps reach 2000.
  driver.step(124);
  EXPECT_EQ(game->clock(), 1984);
  EXPECT_TRUE(game->questionOpen());
  driver.step();
  EXPECT_EQ(game->scoreText(), "2000");
  EXPECT_FALSE(game->questionOpen());
  answer(game->rightButton());
  EXPECT_EQ(game->totalTime(), 0);
  ASSERT_TRUE(reachInstantOut());
  EXPECT_EQ(instantOut()->instantOutType, InstantOutMistake);
}

TEST_F(LevelLayer14Test, AWrongSignShowsTheBadMarkForHalfASecondAndLosesAfterOne) {
  start();
  ASSERT_TRUE(untilOpen());
  answer(wrongOperator());
  driver.step();
  EXPECT_TRUE(sound->wasStarted("bad.mp3"));
  EXPECT_TRUE(game->marks().word(Rating::Bad)->isVisible());
  EXPECT_FALSE(game->marks().circle()->isVisible());
  EXPECT_TRUE(game->chosenOperator()->isVisible());
  // With the step above, the mark is read at about 0.47 s and then at about 0.57 s, either side of
  // the half second.
  driver.wait(0.45f);
  EXPECT_TRUE(game->marks().word(Rating::Bad)->isVisible());
  driver.wait(0.1f);
  EXPECT_FALSE(game->marks().word(Rating::Bad)->isVisible());
  answer(game->rightButton());
  EXPECT_EQ(game->totalTime(), 0);
  // The banner sets off at 1.0 s and whistles 0.2 s later.
  driver.wait(0.5f);
  EXPECT_FALSE(sound->wasStarted("whistle.mp3"));
  driver.wait(0.3f);
  EXPECT_TRUE(sound->wasStarted("whistle.mp3"));
  ASSERT_TRUE(reachInstantOut());
}

// One answer per card: taps before the first card, while a card swaps and
// after an answer change nothing.
TEST_F(LevelLayer14Test, TapsBetweenAnAnswerAndTheNextCardAreIgnored) {
  start();
  ASSERT_TRUE(reachPlay());
  // Tapping all four signs covers both ways a tap could count: a right one would add to totalTime,
  // a wrong one would play bad.mp3.
  for (int op = 0; op < 4; ++op) answer(op);
  ASSERT_TRUE(untilOpen());
  game->setClock(300);
  answer(game->rightButton());
  for (int op = 0; op < 4; ++op) answer(op);
  driver.wait(0.7f);
  for (int op = 0; op < 4; ++op) answer(op);
  EXPECT_EQ(game->totalTime(), 300);
  EXPECT_FALSE(sound->wasStarted("bad.mp3"));
  ASSERT_TRUE(untilOpen());
  EXPECT_EQ(game->questionsAsked(), 2);
  // A further swap left over from the ignored taps would raise the count here. The wait stays
  // under the 2 s limit, so the open card is not lost.
  driver.wait(1.0f);
  EXPECT_EQ(game->questionsAsked(), 2);
}

TEST_F(LevelLayer14Test, ARestartDuringASwapDealsAFreshRound) {
  start();
  ASSERT_TRUE(untilOpen());
  answer(game->rightButton());
  // The second card is counted while the swap still runs, so the restart cuts into it.
  ASSERT_TRUE(stepUntil([this] { return game->questionsAsked() == 2; }));
  game->refreshMenuClicked(game->restartButton());
  EXPECT_EQ(game->questionsAsked(), 0);
  EXPECT_EQ(game->totalTime(), 0);
  EXPECT_EQ(game->scoreText(), "0000");
  // The first card is drawn 2.5 s after the start, when it is off screen.
  driver.wait(2.4f);
  EXPECT_FALSE(game->card()->isVisible());
  EXPECT_EQ(game->questionsAsked(), 0);
  ASSERT_TRUE(untilOpen());
  EXPECT_EQ(game->questionsAsked(), 1);
  EXPECT_EQ(game->card()->getPosition(), engine::Vec2(320, 568));
}

TEST_F(LevelLayer14Test, PauseHoldsTheClock) { expectPauseHoldsTheClock(3.0f); }

TEST_F(LevelLayer14Test, PauseHoldsTheSwappingCard) {
  start();
  ASSERT_TRUE(untilOpen());
  answer(game->rightButton());
  // Catches the card on its way down from 568.
  ASSERT_TRUE(stepUntil([this] { return game->card()->getPositionY() < 400; }));
  game->pauseMenuClicked(game->pauseButton());
  // One step lets the pause take hold before the position is read; the exact comparison after 3 s
  // then allows no drift.
  driver.step();
  const float heldAt = game->card()->getPositionY();
  driver.wait(3.0f);
  EXPECT_EQ(game->card()->getPositionY(), heldAt);
  EXPECT_FALSE(game->questionOpen());
  LevelLayer::operateAllSchedulerAndActions(game, 1);
  driver.step(5);
  EXPECT_NE(game->card()->getPositionY(), heldAt);
}

TEST_F(LevelLayer14Test, TheBotAnswersAllTwelveAndReachesTheTally) { expectTheBotReachesTheTallyBetween(450, 850); }

TEST_F(LevelLayer14Test, ABotThatSlipsTapsAFalseSignAndLoses) { expectASlippingBotLosesAtOnce(); }

}  // namespace
}  // namespace quillop
