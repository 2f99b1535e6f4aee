/*
 * Plays the reaction level in which a target appears at one of three places and must be hit three
 * times. The fixture waits for the target, and the tests then hit it, hit elsewhere, hit too often
 * or not at all, and check which ending follows. The round's clock feeds a rating for each round,
 * and the sum over the rounds gives the average on the tally. Sounds, flashes, restart and pause
 * are followed through the same rounds, and the rating limits are checked as a table.
 */
#include "game/levels/LevelLayer2.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/framework/RatingMarks.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

// Draws per round: the wait, then the target's kind and its place.
int kindDraw(long r) { return static_cast<int>(static_cast<float>(r) * 0x1p-31f * 100); }

class LevelLayer2Test : public testing::LevelTest<LevelLayer2, 2> {
 protected:
  // Steps until a target stands at a place; returns the place.
  int waitForTarget() {
    // ASSERT cannot be used in a function that returns a value. A timeout is therefore only
    // recorded as a failure, and a negative place is returned, which is no valid button.
    EXPECT_TRUE(stepUntil([this] { return game->targetPlace() >= 0; }));
    return game->targetPlace();
  }
  void hitThreeTimes(int place) {
    // Each press takes two steps, so the three hits last six steps, which the clock tests allow
    // for.
    for (int hit = 0; hit < LevelLayer2::kHitsPerTarget; ++hit) press(static_cast<size_t>(place));
  }
  // A seed whose first target is of the given kind (odd or even first draw).
  static long seedWithFirstKind(bool odd) {
    // Tries seeds in turn until the second draw has the wanted parity; the first is the wait and
    // is skipped. A draw at 0.37 of the range becomes 37, which is odd. The search leaves the
    // generator partly used, so the caller must seed it again with the result.
    for (long seed = 1;; ++seed) {
      srand48(seed);
      lrand48();
      if ((kindDraw(lrand48()) % 2 == 1) == odd) return seed;
    }
  }
};

TEST_F(LevelLayer2Test, AHitBeforeTheTargetComesIsAMistake) {
  start();
  ASSERT_TRUE(reachPlay());
  // About one second, well within the wait before the first target.
  driver.step(60);
  ASSERT_EQ(game->targetPlace(), -1) << "the first target waits at least 2 s after the first round starts";
  press(1);
  ASSERT_TRUE(reachInstantOut());
  EXPECT_EQ(instantOut()->instantOutType, InstantOutMistake);
}

TEST_F(LevelLayer2Test, AHitAtAnEmptyPlaceWhileTheTargetStandsIsAMistakeAndSilencesTheTarget) {
  start();
  const int place = waitForTarget();
  // The id is kept from before the press, so the check afterwards is about the sound that was
  // really playing.
  const unsigned targetSound = game->targetSoundId();
  ASSERT_TRUE(sound->isEffectActive(targetSound));
  // Going one place on modulo 3 is always an empty place, since only one target stands at a time.
  press(static_cast<size_t>((place + 1) % 3));
  EXPECT_FALSE(sound->isEffectActive(targetSound));
  EXPECT_TRUE(game->flash((place + 1) % 3)->isVisible()) << "the missed place still flashes";
  ASSERT_TRUE(reachInstantOut());
  EXPECT_EQ(instantOut()->instantOutType, InstantOutMistake);
}

TEST_F(LevelLayer2Test, TheThirdHitEndsTheRoundAndAFourthSoonAfterLosesAsTooMany) {
  start();
  const int place = waitForTarget();
  const unsigned targetSound = game->targetSoundId();
  press(static_cast<size_t>(place));
  press(static_cast<size_t>(place));
  EXPECT_EQ(game->hits(), 2);
  EXPECT_TRUE(sound->isEffectActive(targetSound));
  const int beforeThird = game->roundTime();
  press(static_cast<size_t>(place));
  EXPECT_EQ(game->hits(), 3);
  EXPECT_FALSE(sound->isEffectActive(targetSound));
  // In the first round the total is just this round's time.
  EXPECT_EQ(game->totalTime(), game->roundTime());
  EXPECT_GE(game->roundTime(), beforeThird) << "the clock runs until the third hit";

  // The clock ticks every second step, so the four steps between the two readings would show two
  // ticks if it still ran.
  driver.step(10);
  const int stopped = game->roundTime();
  driver.step(4);
  EXPECT_EQ(game->roundTime(), stopped) << "the clock stops on the third hit";
  // Place 0 is pressed wherever the target stood: after the third hit, any further one before the
  // rating counts as too many. This ends with the timeout type, not the mistake type.
  press(0);
  ASSERT_TRUE(reachInstantOut());
  EXPECT_EQ(instantOut()->instantOutType, InstantOutTimeout);
}

TEST_F(LevelLayer2Test, AFlashShowsOnlyItsOwnFramesWhereTheHitLands) {
  start();
  const int place = waitForTarget();
  const engine::Sprite* flash = game->flash(place);
  EXPECT_FALSE(flash->isVisible());
  // The finger is put down by hand, because press runs two steps itself and would hide the one in
  // which the flash is not yet showing.
  driver.down(1, buttonCentre(static_cast<size_t>(place)));
  driver.step();
  EXPECT_FALSE(flash->isVisible()) << "moved this step, its animation starts in the next";
  driver.step();
  ASSERT_TRUE(flash->isVisible());
  EXPECT_EQ(flash->getDisplayFrame()->getName(), "level_2_d_1.png");
  driver.up(1, buttonCentre(static_cast<size_t>(place)));
}

TEST_F(LevelLayer2Test, OnceARoundIsRatedTapsAreIgnoredUntilTheNextRound) {
  start();
  const int place = waitForTarget();
  hitThreeTimes(place);
  // The rating is the dividing line: before it an extra hit loses the game, after it taps must
  // have no effect. The three taps here fall between the rating and the start of round 2.
  ASSERT_TRUE(stepUntil([this] { return game->rated(); }, 40));
  for (int tap = 0; tap < 3; ++tap) press(static_cast<size_t>(tap));
  EXPECT_EQ(instantOut(), nullptr);
  ASSERT_TRUE(stepUntil([this] { return game->rounds() == 2; }, 40));
  EXPECT_FALSE(game->rated());
  EXPECT_EQ(game->targetPlace(), -1);
}

TEST_F(LevelLayer2Test, TheReactionClockAddsThirtyOneEverySecondStepFromTheTargetsArrival) {
  start();
  const int place = waitForTarget();
  const int atArrival = game->roundTime();
  EXPECT_LE(atArrival, LevelLayer2::kUnitsPerTick);
  driver.step(30);
  // Thirty steps hold 15 ticks, which at 31 each is 465. One tick either way is allowed, because
  // the target may arrive on either half of a tick.
  EXPECT_NEAR(game->roundTime() - atArrival, 15 * LevelLayer2::kUnitsPerTick, LevelLayer2::kUnitsPerTick);
  hitThreeTimes(place);
  // The six steps of the hits add three ticks, making 18 in all, or 558.
  EXPECT_NEAR(game->roundTime() - atArrival, 18 * LevelLayer2::kUnitsPerTick, LevelLayer2::kUnitsPerTick)
      << "three hits take six steps and are all on the clock";
}

// Ties the parity of the kind draw to the state, the sound and the picture shown after the third
// hit. The name becomes part of the test's name.
struct KindCase {
  const char* name;
  bool oddDraw;
  int state;
  const char* loop;
  const char* downLook;
};

class Level2TargetKind : public LevelLayer2Test, public ::testing::WithParamInterface<KindCase> {};

TEST_P(Level2TargetKind, EachLookComesWithTheOtherKindsSoundAndFallsAsItsOwnState) {
  // Seeding with the seed just found makes the first round repeat the same wait and kind draws, so
  // the target's kind is fixed in advance.
  srand48(seedWithFirstKind(GetParam().oddDraw));
  start();
  const int place = waitForTarget();
  EXPECT_EQ(game->place(place)->getTag(), GetParam().state);
  EXPECT_TRUE(sound->wasStarted(GetParam().loop));
  hitThreeTimes(place);
  // One more step lets the fallen look replace the standing one. The texture's source name is then
  // searched for the expected file.
  driver.step();
  const engine::Texture* shown = game->place(place)->getTexture();
  ASSERT_NE(shown, nullptr);
  EXPECT_NE(shown->getSourceName().find(GetParam().downLook), std::string::npos) << shown->getSourceName();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Level2TargetKind,
    ::testing::Values(KindCase{"odd_draw", true, LevelLayer2::TargetB, "level_2_b.mp3", "level_2_b_hit.png"},
                      KindCase{"even_draw", false, LevelLayer2::TargetA, "level_2_a.mp3", "level_2_a_hit.png"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RatingCase {
  int reactionTime;
  Rating rating;
};

class Level2Rating : public ::testing::TestWithParam<RatingCase> {};

TEST_P(Level2Rating, ReactionTimesRateAtTheirEdges) {
  EXPECT_EQ(LevelLayer2::ratingFor(GetParam().reactionTime), GetParam().rating) << GetParam().reactionTime;
}

// Each limit belongs to the better rating, and 31 is the shortest time above zero, a single tick.
// As the clock moves in 31s, 22 ticks make 682 and are Perfect, 23 make 713 and are Great, 25 make
// 775 and are Good, and 26 make 806 and are Okay.
INSTANTIATE_TEST_SUITE_P(Edges, Level2Rating,
                         ::testing::Values(RatingCase{31, Rating::Perfect}, RatingCase{700, Rating::Perfect},
                                           RatingCase{701, Rating::Great}, RatingCase{750, Rating::Great},
                                           RatingCase{751, Rating::Good}, RatingCase{800, Rating::Good},
                                           RatingCase{801, Rating::Okay}, RatingCase{5000, Rating::Okay}));

TEST_F(LevelLayer2Test, ARoundShowsItsRatingHalfASecondAfterTheThirdHit) {
  start();
  hitThreeTimes(waitForTarget());
  // Worked out from the clock once it has stopped, so the test follows whatever time the hits
  // really took.
  const Rating earned = LevelLayer2::ratingFor(game->roundTime());
  // 25 steps fall short of half a second and the next 10 pass it. The word is looked for one step
  // after the round counts as rated.
  driver.step(25);
  EXPECT_FALSE(game->ratings().word(earned)->isVisible());
  ASSERT_TRUE(stepUntil([this] { return game->rated(); }, 10));
  driver.step();
  EXPECT_TRUE(game->ratings().word(earned)->isVisible());
  EXPECT_TRUE(game->ratings().circle()->isVisible());
  EXPECT_TRUE(sound->wasStarted(std::string(ratingName(earned)) + ".mp3"));
}

TEST_F(LevelLayer2Test, SixRoundsHandTheAverageReactionTimeToTheTally) {
  start();
  game->setBotEnabled(true);
  ASSERT_TRUE(reachTally());
  EXPECT_EQ(game->rounds(), LevelLayer2::kRounds);
  EXPECT_GT(game->totalTime(), 0);
  // The division is between whole numbers, so the remainder is dropped.
  EXPECT_EQ(tally()->scoreString, std::to_string(game->totalTime() / 6));
}

TEST_F(LevelLayer2Test, ATooManyHitLossInTheLastRoundIsNotOverriddenByTheTally) {
  start();
  game->setBotEnabled(true);
  // Stops in the short gap between the last round's third hit and its rating, the only time in
  // which an extra hit can still lose. The bot is switched off so that the press comes from the
  // test alone.
  ASSERT_TRUE(stepUntil([this] { return game->rounds() == LevelLayer2::kRounds && game->hits() == 3; }));
  game->setBotEnabled(false);
  press(0);
  // Waits for whichever ending comes first, so a tally that wrongly won would be caught by the
  // next check instead of running into the step limit.
  ASSERT_TRUE(stepUntil([] { return tally() != nullptr || instantOut() != nullptr; }));
  ASSERT_NE(instantOut(), nullptr);
  EXPECT_EQ(instantOut()->instantOutType, InstantOutTimeout);
}

TEST_F(LevelLayer2Test, ARestartDuringARoundSilencesTheTargetAndBeginsAgainFromRoundOne) {
  start();
  game->setBotEnabled(true);
  // The second round is used because the first has already left a time in the total, so its return
  // to zero means something.
  ASSERT_TRUE(stepUntil([this] { return game->rounds() == 2 && game->targetPlace() >= 0; }));
  game->setBotEnabled(false);
  const unsigned targetSound = game->targetSoundId();
  ASSERT_TRUE(sound->isEffectActive(targetSound));
  game->restartButton()->activate();
  // The loop must stop with the restart itself, before any further step, or it would sound on into
  // the new game.
  EXPECT_FALSE(sound->isEffectActive(targetSound));
  EXPECT_EQ(game->rounds(), 0);
  EXPECT_EQ(game->totalTime(), 0);
  EXPECT_EQ(game->hits(), 0);
  EXPECT_EQ(game->targetPlace(), -1);
  ASSERT_TRUE(reachPlay());
  ASSERT_TRUE(stepUntil([this] { return game->rounds() == 1; }, 10));
}

TEST_F(LevelLayer2Test, APauseFreezesTheReactionClock) {
  start();
  waitForTarget();
  driver.step(6);
  game->pauseButton()->activate();
  // Read after pausing. The 120 steps that follow would add 60 ticks to a running clock.
  const int paused = game->roundTime();
  driver.step(120);
  EXPECT_EQ(game->roundTime(), paused);
}

}  // namespace
}  // namespace quillop
