/*
 * Checks a tile-matching game: each deal lays three tiles, matchingPlaces() names those that show
 * the same number, and the round is solved once all of them are tapped. placesToTap() shrinks with
 * each right tap; any other tile loses, also on a deal without a match, which is otherwise
 * followed by a new deal. Tests pick a deal by replaying the level's draws in firstDealOf(),
 * finding a seed with seedDealing() and seeding again in startWith(). Taps go through pressNow(),
 * so no time passes between them and the clock stays where setClock() put it.
 */
#include "game/levels/LevelLayer11.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "tests/game/levels/QuestionLevelFixture.h"

namespace quillop {
namespace {

using testing::RatingCase;

// int(u x 100) mod n of one lrand48 result, u in double precision.
int drawBelow(int n) { return static_cast<int>(static_cast<double>(lrand48()) / 2147483648.0 * 100) % n; }

struct Deal {
  int suit = 0;
  std::vector<int> values;
};

// The first deal of a round from a seeded stream, drawn as the level draws it.
Deal firstDealOf(long seed) {
  srand48(seed);
  Deal made;
  made.suit = drawBelow(4);
  // Suit 1 always runs from 1 and skips this draw, so the draws after it come one earlier than in
  // the other suits.
  const int lowest = made.suit == 1 ? 1 : drawBelow(4) + 1;
  for (int place = 0; place < 3; ++place) {
    // Lowest plus 0 to 5: from a lowest of 4 the numbers reach 9.
    made.values.push_back(lowest + drawBelow(6));
    // The tile's turn, not needed here, but its draw must be taken or the next number would read
    // it.
    drawBelow(3);
  }
  return made;
}

// The first seed whose first deal has these matching places.
long seedDealing(const std::vector<int>& places) {
  // The places must be a list that matchingPlaces() can give, such as {}, {0, 2} or {0, 1, 2};
  // with one like {0} the search would not end.
  long seed = 1;
  while (LevelLayer11::matchingPlaces(firstDealOf(seed).values) != places) ++seed;
  return seed;
}

class LevelLayer11Test : public testing::QuestionLevelTest<LevelLayer11, 11> {
 protected:
  void startWith(long seed) {
    srand48(seed);
    start();
  }
  // Holds from the moment of the deal, while the tiles still fly to their places.
  bool untilDealt() {
    return stepUntil([this] { return !game->dealtValues().empty(); });
  }
  void tap(int place) { pressNow(static_cast<size_t>(place)); }
  // Taps the matching tiles of the open round with its clock at `units`.
  void solveAt(int units) {
    ASSERT_TRUE(untilOpen());
    game->setClock(units);
    // A copy, because each right tap takes a place off the level's list.
    const std::vector<int> places = game->placesToTap();
    for (int place : places) tap(place);
  }
};

struct MatchCase {
  std::vector<int> values;
  std::vector<int> places;
};

class LevelLayer11Matches : public ::testing::TestWithParam<MatchCase> {};

TEST_P(LevelLayer11Matches, FindTheTilesThatShowTheSameNumber) {
  EXPECT_EQ(LevelLayer11::matchingPlaces(GetParam().values), GetParam().places);
}

INSTANTIATE_TEST_SUITE_P(Deals, LevelLayer11Matches,
                         ::testing::Values(MatchCase{{5, 5, 5}, {0, 1, 2}}, MatchCase{{3, 3, 4}, {0, 1}},
                                           MatchCase{{3, 4, 3}, {0, 2}}, MatchCase{{4, 3, 3}, {1, 2}},
                                           MatchCase{{1, 2, 3}, {}}, MatchCase{{9, 1, 6}, {}}));

class LevelLayer11Rating : public LevelLayer11Test, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(LevelLayer11Rating, ASolvedRoundShowsItsMarkAndAddsItsTime) {
  EXPECT_EQ(LevelLayer11::roundRating(GetParam().ms), GetParam().rating);
  startWith(seedDealing({0, 2}));
  ASSERT_TRUE(untilOpen());
  tap(0);
  driver.step();
  EXPECT_TRUE(game->highlight(0)->isVisible());
  expectARightAnswerRated(GetParam());
  EXPECT_TRUE(game->highlight(2)->isVisible());
  EXPECT_FALSE(game->highlight(1)->isVisible());
  EXPECT_FALSE(game->tapsJudged());
}

// Both sides of each limit: 480, 560 and 640 still belong to the better mark. 31 is a single tick
// of the clock, and 1999 is just under the time-out at 2000.
INSTANTIATE_TEST_SUITE_P(Edges, LevelLayer11Rating,
                         ::testing::Values(RatingCase{31, Rating::Perfect}, RatingCase{480, Rating::Perfect},
                                           RatingCase{481, Rating::Great}, RatingCase{560, Rating::Great},
                                           RatingCase{561, Rating::Good}, RatingCase{640, Rating::Good},
                                           RatingCase{641, Rating::Okay}, RatingCase{1999, Rating::Okay}));

TEST_F(LevelLayer11Test, TheDealDrawsTheSuitTheNumbersAndTheTurns) {
  const Deal expected = firstDealOf(testing::kLevelSeed);
  startWith(testing::kLevelSeed);
  ASSERT_TRUE(untilDealt());
  EXPECT_EQ(game->suit(), expected.suit);
  EXPECT_EQ(game->dealtValues(), expected.values);
  EXPECT_TRUE(sound->wasStarted("level_11_deal.mp3"));
  // The tiles land at their places 0.2 s later.
  driver.wait(0.25f);
  std::vector<float> landedX;
  for (const auto& child : game->field()->getChildren()) {
    if (child->getTag() == LevelLayer11::kTileTag) landedX.push_back(child->getPositionX());
  }
  EXPECT_EQ(landedX, (std::vector<float>{106, 320, 530}));
}

// Dealt straight, over and over: wind tiles run 1 to 6, the others six in a
// row from 1 to 4, and a fourth deal after three without a match has one.
TEST_F(LevelLayer11Test, DealsKeepToTheirNumbersAndNeverMissAMatchFourTimes) {
  start();
  ASSERT_TRUE(reachPlay());
  int forced = 0;
  for (int dealt = 0; dealt < 2000; ++dealt) {
    // Read before deal(), which changes the count; at 3 the coming deal has to hold a match.
    const int before = game->dealsInARowWithoutMatch();
    game->deal();
    const std::vector<int>& values = game->dealtValues();
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    if (game->suit() == 1) {
      EXPECT_GE(*low, 1);
      EXPECT_LE(*high, 6);
    } else {
      EXPECT_GE(*low, 1);
      EXPECT_LE(*high, 9);
      EXPECT_LE(*high - *low, 5);
    }
    EXPECT_LE(game->dealsInARowWithoutMatch(), 3);
    if (before == 3) {
      ++forced;
      EXPECT_FALSE(game->placesToTap().empty());
    }
  }
  // Without this the forced check could pass by never running. Three free draws from six numbers
  // all differ in about 120 of 216 cases, so 2000 deals leave ample room for runs of three misses.
  EXPECT_GT(forced, 0);
}

TEST_F(LevelLayer11Test, ThreeEqualTilesAreTappedInAnyOrderAndOnlyTheFirstListedClicks) {
  startWith(seedDealing({0, 1, 2}));
  ASSERT_TRUE(untilOpen());
  tap(2);
  // Place 0 heads the list, so tile 2 is accepted without the click.
  EXPECT_FALSE(sound->wasStarted("level_11_clickAns.mp3"));
  EXPECT_EQ(game->placesToTap(), (std::vector<int>{0, 1}));
  tap(0);
  EXPECT_TRUE(sound->wasStarted("level_11_clickAns.mp3"));
  EXPECT_TRUE(game->questionOpen());
  tap(1);
  EXPECT_FALSE(game->questionOpen());
  EXPECT_EQ(game->rounds(), 1);
  driver.step();
  for (int place = 0; place < 3; ++place) EXPECT_TRUE(game->highlight(place)->isVisible());
  driver.wait(1.05f);
  for (int place = 0; place < 3; ++place) EXPECT_FALSE(game->highlight(place)->isVisible());
}

struct WrongTapCase {
  const char* what;
  // The matching places of the wanted deal; empty means no match.
  std::vector<int> deal;
  // Seconds after the deal, and the taps made then.
  float after;
  std::vector<int> taps;
};

class LevelLayer11WrongTap : public LevelLayer11Test, public ::testing::WithParamInterface<WrongTapCase> {};

TEST_P(LevelLayer11WrongTap, LosesAtOnceWithTheBadMark) {
  startWith(seedDealing(GetParam().deal));
  ASSERT_TRUE(untilDealt());
  driver.wait(GetParam().after);
  for (int place : GetParam().taps) tap(place);
  EXPECT_TRUE(sound->wasStarted("bad.mp3"));
  EXPECT_FALSE(game->tapsJudged());
  EXPECT_FALSE(game->questionOpen());
  EXPECT_FALSE(game->isTouchEnabled());
  driver.step();
  EXPECT_TRUE(game->marks().word(Rating::Bad)->isVisible());
  EXPECT_FALSE(game->marks().circle()->isVisible());
  ASSERT_TRUE(reachInstantOut());
  EXPECT_EQ(instantOut()->instantOutType, InstantOutMistake);
}

// In the last case the first tap on tile 1 is right and takes it off the list; the second then
// counts as wrong.
INSTANTIATE_TEST_SUITE_P(Taps, LevelLayer11WrongTap,
                         ::testing::Values(WrongTapCase{"no match, at once", {}, 0.05f, {0}},
                                           WrongTapCase{"no match, at the end of the wait", {}, 1.15f, {2}},
                                           WrongTapCase{"the odd tile of a pair", {0, 2}, 0.3f, {1}},
                                           WrongTapCase{"a tile tapped twice", {0, 1}, 0.3f, {1, 1}}));

TEST_F(LevelLayer11Test, ATapOnADealWithoutAMatchStopsTheDealing) {
  startWith(seedDealing({}));
  ASSERT_TRUE(untilDealt());
  tap(1);
  const std::vector<int> dealt = game->dealtValues();
  // Longer than the wait after a deal without a match, which the 1.15 s case above nearly fills,
  // so a dealing still alive would have dealt again.
  driver.wait(1.3f);
  EXPECT_EQ(game->dealtValues(), dealt);
}

TEST_F(LevelLayer11Test, ARoundLeftAloneTimesOutAtTwoThousand) {
  startWith(seedDealing({0, 1}));
  ASSERT_TRUE(untilOpen());
  // 31 units every second frame: 64 ticks make 1984, the 65th stops at 2000.
  driver.step(128);
  EXPECT_EQ(game->clock(), 1984);
  EXPECT_TRUE(game->questionOpen());
  driver.step(2);
  // A 65th full tick would make 65 x 31 = 2015; the clock is held at 2000.
  EXPECT_EQ(game->scoreText(), "2000");
  EXPECT_FALSE(game->questionOpen());
  tap(0);
  EXPECT_FALSE(sound->wasStarted("level_11_clickAns.mp3"));
  ASSERT_TRUE(reachInstantOut());
  EXPECT_EQ(instantOut()->instantOutType, InstantOutTimeout);
}

// Solved while the tiles still fly, the round keeps its 0 and its clock
// never starts, so it cannot run out afterwards.
TEST_F(LevelLayer11Test, ARoundSolvedBeforeItsClockStartsStaysSolved) {
  startWith(seedDealing({1, 2}));
  ASSERT_TRUE(untilDealt());
  tap(1);
  tap(2);
  EXPECT_TRUE(sound->wasStarted("perfect.mp3"));
  driver.wait(0.5f);
  EXPECT_FALSE(game->questionOpen());
  EXPECT_EQ(game->clock(), 0);
  // A clock started late would need 65 ticks of two frames, about 2.2 s, to reach 2000, so 3 s
  // would show the loss.
  driver.wait(3.0f);
  EXPECT_EQ(instantOut(), nullptr);
  EXPECT_EQ(game->totalTime(), 0);
}

struct ResultCase {
  int unitsPerRound;
  const char* result;
};

class LevelLayer11Result : public LevelLayer11Test, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(LevelLayer11Result, TenRoundsHandTheirAverageInThreeCharacters) {
  start();
  for (int round = 1; round <= LevelLayer11::kRounds; ++round) {
    solveAt(GetParam().unitsPerRound);
    // An ASSERT that fails inside solveAt() only leaves the helper, so this check is what stops
    // the test.
    ASSERT_EQ(game->rounds(), round);
  }
  driver.wait(0.9f);
  EXPECT_EQ(tally(), nullptr);
  ASSERT_TRUE(reachTally(30));
  EXPECT_EQ(tally()->scoreString, GetParam().result);
}

// Ten rounds of 90 make 900, so the average 90 is padded with a space to three characters, and 7
// with two.
INSTANTIATE_TEST_SUITE_P(Totals, LevelLayer11Result,
                         ::testing::Values(ResultCase{90, " 90"}, ResultCase{450, "450"}, ResultCase{7, "  7"}));

TEST_F(LevelLayer11Test, ARestartClearsTheTableAndTheRounds) {
  start();
  solveAt(300);
  ASSERT_TRUE(untilOpen());
  tap(game->rightButton());
  game->refreshMenuClicked(game->restartButton());
  EXPECT_EQ(game->field()->getChildByTag(LevelLayer11::kTileTag), nullptr);
  EXPECT_EQ(game->rounds(), 0);
  EXPECT_EQ(game->totalTime(), 0);
  EXPECT_FALSE(game->tapsJudged());
  EXPECT_EQ(game->scoreText(), "0000");
  for (int place = 0; place < 3; ++place) EXPECT_FALSE(game->highlight(place)->isVisible());
  driver.wait(2.05f);
  // Past the 1.91 s opening yet before the first deal; a deal left over from the old round could
  // show itself in this time.
  EXPECT_EQ(game->field()->getChildByTag(LevelLayer11::kTileTag), nullptr);
  ASSERT_TRUE(untilDealt());
}

TEST_F(LevelLayer11Test, PauseHoldsTheClock) { expectPauseHoldsTheClock(3.0f); }

TEST_F(LevelLayer11Test, TheBotSolvesTenRoundsAndReachesTheTally) { expectTheBotReachesTheTallyBetween(250, 500); }

TEST_F(LevelLayer11Test, ABotThatSlipsTapsTheOddTileAndLoses) { expectASlippingBotLosesAtOnce(); }

}  // namespace
}  // namespace quillop
