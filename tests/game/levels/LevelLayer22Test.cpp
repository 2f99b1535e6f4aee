/*
 * Plays level 22, which shows cards bearing a word and a colour, to be tapped only when the two
 * match. Tapping a mismatch or leaving a match for two seconds loses at once, while a mismatch
 * left alone gives way to the next card. The helpers step until a card of the wanted kind shows
 * with touches on, and matches are then answered at a chosen reaction time. After ten matches the
 * average reaction in milliseconds goes to the tally. The rating and the rule that ends a run of
 * mismatches are also checked directly, through static functions and tables of cases.
 */
#include "game/levels/LevelLayer22.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/framework/RandomDraws.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

class LevelLayer22Test : public testing::LevelTest<LevelLayer22, 22> {
 protected:
  // Until the front card shows and its clock runs.
  bool untilACardShows() {
    return stepUntil([this] { return game->isTouchEnabled() && game->frontCard()->isVisible(); }, 60 * 4);
  }
  // Lets mismatches pass by until a match shows.
  bool untilAMatchShows() {
    // Mismatches on the way are simply left alone. Each takes more than two seconds to pass, which
    // is why the limit is as long as 30 s.
    return stepUntil([this] { return game->isTouchEnabled() && game->matches() && game->frontCard()->isVisible(); },
                     60 * 30);
  }
  bool untilAMismatchShows() {
    return stepUntil([this] { return game->isTouchEnabled() && !game->matches() && game->frontCard()->isVisible(); },
                     60 * 30);
  }
  // Answers the showing match once its clock reads at least `ms`.
  void answerAt(int ms) {
    while (game->reaction() < ms) game->update(0.001f);
    // The loop above advances the level in slices of a millisecond, far finer than a normal step
    // of about 17 ms, so the press comes close to the wanted time.
    press(0);
  }
};

TEST_F(LevelLayer22Test, TheFirstCardShowsTwoSecondsAfterTheStartWithItsSeededDraws) {
  // Each card: its word, b, then (with no mismatches yet) a fresh colour.
  srand48(testing::kLevelSeed);
  std::vector<int> draws;
  for (int card = 0; card < 2; ++card) {
    draws.push_back(draw::below(6));
    draws.push_back(draw::below(2));
    draws.push_back(draw::below(6));
  }
  srand48(testing::kLevelSeed);
  start();
  const engine::Sprite* front = game->frontCard();
  // Two cards are dealt and the second one lies in front, so its word and colour are the fourth
  // and sixth draws.
  EXPECT_EQ(LevelLayer22::wordOn(front), draws[3]);
  EXPECT_EQ(LevelLayer22::colourOn(front), draws[5]);
  EXPECT_EQ(game->matches(), draws[3] == draws[5]);
  driver.wait(1.95f);
  EXPECT_FALSE(front->isVisible());
  ASSERT_TRUE(untilACardShows());
  EXPECT_EQ(game->clockText(), "000");
}

struct RatingCase {
  int ms;
  Rating rating;
};

class ReactionRating : public ::testing::TestWithParam<RatingCase> {};

// Each limit belongs to the better grade: 480 ms is still Perfect and 481 is Great, with the next
// limits at 560 and 640.
TEST_P(ReactionRating, ByTheTapsMilliseconds) { EXPECT_EQ(LevelLayer22::ratingFor(GetParam().ms), GetParam().rating); }

INSTANTIATE_TEST_SUITE_P(Edges, ReactionRating,
                         ::testing::Values(RatingCase{480, Rating::Perfect}, RatingCase{481, Rating::Great},
                                           RatingCase{560, Rating::Great}, RatingCase{561, Rating::Good},
                                           RatingCase{640, Rating::Good}, RatingCase{641, Rating::Okay}));

TEST_F(LevelLayer22Test, ATapOnAMatchIsRatedAndASecondTapDoesNothing) {
  start();
  ASSERT_TRUE(untilAMatchShows());
  answerAt(500);
  // The reaction is read back rather than taken as 500, since the clock may have gone a little
  // past that.
  const int reaction = game->reaction();
  EXPECT_EQ(game->total(), reaction);
  EXPECT_TRUE(sound->wasStarted(std::string(ratingName(LevelLayer22::ratingFor(reaction))) + ".mp3"));
  // The sound is there right after the press, but the mark is looked for only after one more step.
  driver.step();
  EXPECT_TRUE(game->marks().circle()->isVisible());
  press(0);
  EXPECT_EQ(game->total(), reaction) << "touch is off until the next card";
  driver.wait(0.5f);
  EXPECT_EQ(instantOut(), nullptr);
}

TEST_F(LevelLayer22Test, ATapOnAMismatchLosesAtOnce) {
  start();
  ASSERT_TRUE(untilAMismatchShows());
  press(0);
  EXPECT_TRUE(sound->wasStarted("bad.mp3"));
  driver.step();
  EXPECT_TRUE(game->marks().word(Rating::Bad)->isVisible());
  EXPECT_FALSE(game->marks().circle()->isVisible());
  ASSERT_TRUE(reachInstantOut(60 * 3));
  EXPECT_EQ(instantOut()->instantOutType, InstantOutMistake);
}

TEST_F(LevelLayer22Test, AMatchLeftTwoThousandMillisecondsIsTooSlow) {
  start();
  ASSERT_TRUE(untilAMatchShows());
  // Waits for exactly 2000. A step adds about 17 ms, so the reading has to come to rest on the
  // limit and not jump over it.
  ASSERT_TRUE(stepUntil([this] { return game->reaction() == 2000; }, 60 * 3));
  EXPECT_FALSE(game->isTouchEnabled());
  ASSERT_TRUE(reachInstantOut(60 * 3));
  EXPECT_EQ(instantOut()->instantOutType, InstantOutTimeout);
}

TEST_F(LevelLayer22Test, AMismatchLeftAloneMovesOnAfterTwoSeconds) {
  start();
  ASSERT_TRUE(untilAMismatchShows());
  const engine::Sprite* front = game->frontCard();
  // This passes the two-second limit at which a match would have been lost, and the round must
  // still be on.
  driver.wait(2.1f);
  EXPECT_EQ(instantOut(), nullptr);
  driver.wait(0.6f);
  EXPECT_NE(game->frontCard(), front) << "the freshly dealt card ends in front";
}

TEST_F(LevelLayer22Test, ATapWhileTheCardsChangePlacesAnswersNothing) {
  start();
  ASSERT_TRUE(untilAMismatchShows());
  // A showing card rests at x = 320, so any other x means that the cards are changing places.
  ASSERT_TRUE(stepUntil([this] { return game->frontCard()->getPositionX() != 320; }, 60 * 3));
  const int matches = game->matchesSoFar();
  press(0);
  EXPECT_EQ(game->total(), 0);
  EXPECT_FALSE(sound->wasStarted("bad.mp3"));
  driver.wait(0.7f);
  EXPECT_EQ(instantOut(), nullptr);
  // The card that moves in may itself be a match and raise the count by one, but the stray tap
  // must add nothing more.
  EXPECT_LE(game->matchesSoFar(), matches + 1);
  EXPECT_TRUE(game->isTouchEnabled()) << "the next card is shown";
}

struct StreakCase {
  bool firstCard;
  int b;
  int streak;
  bool drawnAgain;
};

class ForcedMatch : public ::testing::TestWithParam<StreakCase> {};

// In these cases the colour is drawn again while the streak is below b + 2 for the first card and
// below b + 1 otherwise. With b = 1 the first card is thus drawn again after two mismatches but
// not after three.
TEST_P(ForcedMatch, ARunOfMismatchesEndsInAMatch) {
  EXPECT_EQ(LevelLayer22::colourDrawnAgain(GetParam().firstCard, GetParam().b, GetParam().streak), GetParam().drawnAgain);
}

INSTANTIATE_TEST_SUITE_P(
    Streaks, ForcedMatch,
    ::testing::Values(StreakCase{true, 0, 1, true}, StreakCase{true, 0, 2, false}, StreakCase{true, 1, 2, true},
                      StreakCase{true, 0, 3, false}, StreakCase{true, 1, 3, false}, StreakCase{false, 0, 0, true},
                      StreakCase{false, 0, 1, false}, StreakCase{false, 1, 1, true}, StreakCase{false, 1, 2, false}),
    [](const auto& info) {
      // Builds names such as first_b0_after_1, with only letters, digits and underscores, as
      // GoogleTest requires of parameter names.
      return std::string(info.param.firstCard ? "first" : "second") + "_b" + std::to_string(info.param.b) + "_after_" +
             std::to_string(info.param.streak);
    });

TEST_F(LevelLayer22Test, TenMatchesHandTheirAverageToTheTally) {
  start();
  for (int match = 1; match <= LevelLayer22::kMatchesToPlay; ++match) {
    ASSERT_TRUE(untilAMatchShows()) << match;
    answerAt(500);
    ASSERT_EQ(game->matchesSoFar(), match);
  }
  const int total = game->total();
  ASSERT_TRUE(reachTally(60 * 3));
  // The average is cut to whole milliseconds, so a total of 5012 would be handed over as 501.
  EXPECT_EQ(tally()->scoreString, std::to_string(total / 10));
}

TEST_F(LevelLayer22Test, ARestartDealsAFreshRoundAndForgetsTheMismatches) {
  start();
  ASSERT_TRUE(untilAMismatchShows());
  ASSERT_GE(game->mismatchesInARow(), 1);
  game->refreshMenuClicked(game->restartButton());
  // The streak has to return to zero, or mismatches from the old round would force a match too
  // early in the new one.
  EXPECT_EQ(game->mismatchesInARow(), 0);
  EXPECT_EQ(game->matchesSoFar(), 0);
  EXPECT_FALSE(game->frontCard()->isVisible());
  ASSERT_TRUE(reachPlay()) << "the ready and go banners keep their actions";
  ASSERT_TRUE(untilACardShows());
}

TEST_F(LevelLayer22Test, TheBotTapsEveryMatchAndNoMismatch) {
  start();
  game->setBotEnabled(true);
  // Reaching the tally proves the title, because one tapped mismatch or one missed match would
  // have ended the round before it.
  ASSERT_TRUE(reachTally(60 * 60)) << runningLayerClass();
  EXPECT_LE(std::stoi(tally()->scoreString), 400);
}

}  // namespace
}  // namespace quillop
