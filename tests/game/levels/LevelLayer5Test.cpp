/*
 * Tests a shell game level: an egg is shown under one of three cups, a script of swaps moves it,
 * and the player has one tap to name its cup before a countdown runs out. A right tap leads to a
 * faster round, while a wrong one or a time-out starts a reveal and ends the level with the rounds
 * won. The tests run to the answer window, act on the egg's known cup, and watch sounds, counts
 * and displayed frames. Restarts are tried in the window and during the reveal to see that nothing
 * pending survives them.
 */
#include "game/levels/LevelLayer5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/action/Animate.h"
#include "engine/scene/Director.h"
#include "game/core/Common.h"
#include "game/levels/ShellScripts.h"
#include "game/screens/CalcScoreLayer.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

using engine::Vec2;

constexpr float kCupX[3] = {120, 320, 520};
// The countdown sheet's 60 frames at 0.05 s, after its 0.2 s slide in.
constexpr int kAnswerSteps = 12 + 180;

class LevelLayer5Test : public testing::LevelTest<LevelLayer5, 5> {
 protected:
  bool reachAnswerWindow() {
    return stepUntil([this] { return game->answering(); });
  }

  void tap(int cup) { press(static_cast<size_t>(cup)); }
  // The neighbour of the egg's cup, wrapping from 2 to 0, so it is never the right one. It follows
  // the egg, so tests that need the guess later store it before tapping.
  int wrongCup() const { return (game->egg() + 1) % 3; }

  // The cup whose look animation the performer shows right now, or -1.
  int liftedCup() const {
    for (int cup = 0; cup < 3; ++cup) {
      const auto* look = static_cast<const engine::Animate*>(game->lookAnimation(cup));
      for (const auto& frame : look->getAnimation()->getFrames()) {
        // A cup is recognised by the picture on screen, which works as long as the look animations
        // share no frame with each other or with the resting and swapping pictures.
        if (game->shuffler()->isFrameDisplayed(frame.get())) return cup;
      }
    }
    return -1;
  }

};

TEST_F(LevelLayer5Test, TapsBeforeTheAnswerWindowCostNothing) {
  start();
  int step = 0;
  while (!game->answering() && step < 60 * 40) {
    tap(step % 3);
    driver.step();
    // Counting by 2 makes the taps go 0, 2, 1 and round again, so each cup is tried, and the loop
    // gives up after 1200 passes.
    step += 2;
  }
  ASSERT_TRUE(game->answering());
  EXPECT_EQ(game->rounds(), 0);
  EXPECT_FALSE(sound->wasStarted("level_5_right.mp3"));
  EXPECT_FALSE(sound->wasStarted("level_5_wrong.mp3"));
}

struct TapPair {
  const char* name;
  bool firstRight;
  bool secondRight;
};

class FirstTapOnly : public LevelLayer5Test, public ::testing::WithParamInterface<TapPair> {};

TEST_P(FirstTapOnly, OnlyTheFirstTapOfAnAnswerWindowCounts) {
  start();
  ASSERT_TRUE(reachAnswerWindow());
  // The cup is stored now because a right tap moves the level on to another round, whose egg may
  // lie elsewhere.
  const int egg = game->egg();
  tap(GetParam().firstRight ? egg : wrongCup());
  driver.step(2);
  EXPECT_FALSE(game->answering());
  // The second wrong tap takes the cup that is neither the egg's nor the first wrong guess: with
  // the egg under 1, the guesses are 2 and then 0.
  tap(GetParam().secondRight ? egg : (egg + 2) % 3);
  driver.step(2);
  EXPECT_EQ(game->rounds(), GetParam().firstRight ? 1 : 0);
  EXPECT_EQ(sound->wasStarted("level_5_right.mp3"), GetParam().firstRight);
  EXPECT_EQ(sound->wasStarted("level_5_wrong.mp3"), !GetParam().firstRight);
}

INSTANTIATE_TEST_SUITE_P(Taps, FirstTapOnly,
                         ::testing::Values(TapPair{"right_then_wrong", true, false},
                                           TapPair{"right_then_right", true, true},
                                           TapPair{"wrong_then_right", false, true},
                                           TapPair{"wrong_then_wrong", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLayer5Test, AWrongGuessLiftsTheGuessThenTheEggAndEndsWithTheRoundsWon) {
  start();
  ASSERT_TRUE(reachAnswerWindow());
  const int egg = game->egg();
  const int guess = wrongCup();
  tap(guess);
  std::vector<int> lifted;
  ASSERT_TRUE(stepUntil([&] {
    const int cup = liftedCup();
    // Each lift lasts many steps, so a cup is noted only when it differs from the last one noted,
    // and steps with no cup up are skipped. What remains is the order of the lifts.
    if (cup >= 0 && (lifted.empty() || lifted.back() != cup)) lifted.push_back(cup);
    return tally() != nullptr;
  }));
  EXPECT_EQ(lifted, (std::vector<int>{guess, egg}));
  EXPECT_EQ(Common::getDataByKey("level_5_score"), "0");
}

TEST_F(LevelLayer5Test, ATimeOutLiftsOnlyTheTrueCupAndEndsTheLevel) {
  start();
  ASSERT_TRUE(reachAnswerWindow());
  const int egg = game->egg();
  driver.step(kAnswerSteps - 1);
  EXPECT_TRUE(game->answering()) << "the window lasts the countdown sheet";
  // These bring the count to 193, one more than the 192 steps of the window, for a timer that
  // lands a step late.
  driver.step(2);
  EXPECT_FALSE(game->answering());
  EXPECT_TRUE(sound->wasStarted("level_5_wrong.mp3"));
  // A late tap during the reveal neither scores nor starts a second reveal.
  tap(egg);
  std::set<int> lifted;
  ASSERT_TRUE(stepUntil([&] {
    if (liftedCup() >= 0) lifted.insert(liftedCup());
    return tally() != nullptr;
  }));
  EXPECT_EQ(lifted, std::set<int>{egg});
  EXPECT_FALSE(sound->wasStarted("level_5_right.mp3"));
  EXPECT_EQ(Common::getDataByKey("level_5_score"), "0");
}

TEST_F(LevelLayer5Test, RestartDuringTheAnswerWindowCancelsTheTimeOut) {
  start();
  ASSERT_TRUE(reachAnswerWindow());
  driver.step(60);
  game->refreshMenuClicked(game->restartButton());
  EXPECT_FALSE(game->answering());
  // Sounds from before the restart are forgotten, so a wrong sound found below could come only
  // from the cancelled countdown. It had 132 of its 192 steps left, and all of them are run.
  sound->clearStarted();
  driver.step(kAnswerSteps);
  EXPECT_FALSE(sound->wasStarted("level_5_wrong.mp3"));
  EXPECT_EQ(tally(), nullptr);
  const float top = engine::Director::shared().getVisibleOrigin().y + engine::Director::shared().getVisibleSize().height;
  EXPECT_EQ(game->countdown()->getPosition(), Vec2(320, top + 100));
  // The game begins again from the opening and reaches a fresh window.
  ASSERT_TRUE(reachAnswerWindow());
  // The speed was reset to 1 before the new first round cut it to 0.9; carried over, it would be
  // 0.81.
  EXPECT_FLOAT_EQ(game->speed(), 0.9f);
}

TEST_F(LevelLayer5Test, RestartDuringARevealPutsTheLiftedCupDownAndCancelsTheEnd) {
  start();
  ASSERT_TRUE(reachAnswerWindow());
  tap(wrongCup());
  ASSERT_TRUE(stepUntil([this] { return liftedCup() >= 0; }));
  driver.step(10);
  ASSERT_GE(liftedCup(), 0);
  game->refreshMenuClicked(game->restartButton());
  // Checked without a step in between: the restart itself has to put the cup down.
  EXPECT_EQ(liftedCup(), -1);
  driver.step(60 * 3);
  EXPECT_EQ(liftedCup(), -1) << "the cups rest through the opening";
  EXPECT_EQ(tally(), nullptr);
}

TEST_F(LevelLayer5Test, TheSpeedRisesEachRoundAndStopsAfterRoundTwelve) {
  start();
  float expected = 1.0f;
  for (int round = 1; round <= 15; ++round) {
    // The product is rounded to float each round, so the error builds up one round at a time.
    // Twelve cuts leave 0.9^12 = 0.2824, and rounds 13 to 15 must keep that value.
    if (round <= 12) expected = static_cast<float>(static_cast<double>(expected) * 0.9);
    ASSERT_TRUE(reachAnswerWindow()) << "round " << round;
    EXPECT_FLOAT_EQ(game->speed(), expected) << "round " << round;
    const auto moveSeconds = static_cast<float>(static_cast<double>(expected) * 0.8);
    for (const auto& action : game->shuffleScript(game->script())) {
      // Only the marked actions scale with the speed, at 0.8 s times its value: 0.72 s in round 1
      // and about 0.226 s from round 12 on.
      if (action->getTag() == LevelLayer5::kSpeedMark) {
        EXPECT_FLOAT_EQ(action->getDuration(), moveSeconds);
      }
    }
    tap(game->egg());
    driver.step(2);
  }
  EXPECT_NEAR(expected, 0.2824f, 0.0001f);
}

struct BannerCase {
  int rightGuesses;
  const char* number;
  const char* score;
};

class RoundBanner : public LevelLayer5Test, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(RoundBanner, TheBannerNamesTheNextRoundAndTheScoreHasTwoDigits) {
  start();
  for (int round = 0; round < GetParam().rightGuesses; ++round) {
    ASSERT_TRUE(reachAnswerWindow());
    tap(game->egg());
    driver.step(2);
  }
  // The banner stops over the coat, below the magician's face.
  const float bottom = engine::Director::shared().getVisibleOrigin().y;
  // An exact comparison works because the banner comes to rest at this height, not merely passing
  // it between two steps.
  ASSERT_TRUE(stepUntil([&] { return game->title()->getPositionY() == bottom + 520; }));
  EXPECT_EQ(game->title()->getString(), "Round");
  EXPECT_EQ(game->number()->getString(), GetParam().number);
  EXPECT_EQ(game->scoreText(), GetParam().score);
}

// Ten right guesses are the first score that fills both digits without a leading zero.
INSTANTIATE_TEST_SUITE_P(Rounds, RoundBanner,
                         ::testing::Values(BannerCase{0, "1", "00"}, BannerCase{1, "2", "01"},
                                           BannerCase{10, "11", "10"}),
                         [](const auto& info) { return "after_" + std::to_string(info.param.rightGuesses); });

// Which places each move name exchanges, written out by hand.
const std::map<std::string, std::pair<int, int>> kExchanges = {
    {"swap_0_1_0-2", {0, 1}}, {"swap_0_1_1-2", {0, 1}}, {"swap_0_1", {0, 1}},
    {"swap_0_2_0-1", {0, 2}}, {"swap_0_2_2-1", {0, 2}}, {"swap_0_2", {0, 2}},
    {"swap_1_2_1-0", {1, 2}}, {"swap_1_2_2-0", {1, 2}}, {"swap_1_2", {1, 2}},
};

class EveryScript : public LevelLayer5Test, public ::testing::WithParamInterface<size_t> {};

// A seed whose first draw of the stream picks script `index`, as the level
// draws it.
long seedForScript(size_t index) {
  // Tries seeds upwards until one fits, and returns only for an index that some draw can pick. The
  // stream is left one draw further on, so the caller has to seed again before starting the level.
  for (long seed = 1;; ++seed) {
    srand48(seed);
    if (shellScriptForDraw(lrand48()) == index) return seed;
  }
}

TEST_P(EveryScript, TheEggEndsUnderTheStartCupTrackedThroughTheSwaps) {
  srand48(seedForScript(GetParam()));
  start();
  const float bottom = engine::Director::shared().getVisibleOrigin().y;
  const ShellScript& script = shellScripts()[GetParam()];
  const Vec2 startPlace(kCupX[script.startCup], bottom + 260);
  // The egg is shown under the start cup while that cup is lifted.
  ASSERT_TRUE(stepUntil([&] { return liftedCup() == script.startCup && game->eggPicture()->getPosition() == startPlace; }));

  int tracked = script.startCup;
  for (const auto move : script.moves) {
    const auto exchange = kExchanges.find(std::string(move));
    // A move that exchanges no places leaves the egg where it is. An egg starting at 0 goes to 1
    // with swap_0_1 and on to 2 with swap_1_2, while a swap of the two other places does not touch
    // it.
    if (exchange == kExchanges.end()) continue;
    if (tracked == exchange->second.first) {
      tracked = exchange->second.second;
    } else if (tracked == exchange->second.second) {
      tracked = exchange->second.first;
    }
  }
  ASSERT_TRUE(reachAnswerWindow());
  // Confirms that the seed really led the level to this script; otherwise the cups compared below
  // would belong to another one.
  ASSERT_EQ(game->script(), GetParam());
  EXPECT_EQ(script.finalCup, tracked);
  EXPECT_EQ(game->egg(), tracked);
  EXPECT_EQ(game->eggPicture()->getPosition(), Vec2(kCupX[tracked], bottom + 260));
  // The swap sound is counted for every move of the script, including those that exchange no
  // places.
  EXPECT_EQ(std::count(sound->started().begin(), sound->started().end(), "level_5_swap.mp3"),
            static_cast<long>(script.moves.size()));
}

// The range stops before 18, so the indices are 0 to 17, while the test names count from 1.
INSTANTIATE_TEST_SUITE_P(Scripts, EveryScript, ::testing::Range<size_t>(0, 18),
                         [](const auto& info) { return "script_" + std::to_string(info.param + 1); });

}  // namespace
}  // namespace quillop
