/*
 * Plays a repeat-after-the-coach game from outside, by pressing buttons, stepping time and reading
 * back poses, sounds and the tally. callsLeft() is the series still to answer; a right press takes
 * its front entry, and answering() opens at the whistle and closes on the last right press or on a
 * wrong one. Directions 0, 1 and 2 serve alike as button, pose and voice index, with pose -1 for
 * rest. Tests that need a certain series search for a seed with callDraw() and seed again before
 * start().
 */
#include "game/levels/LevelLayer10.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/DeviceLanguage.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

constexpr int kStepsPerSecond = 60;

// A call's direction as the level draws it from one lrand48 result.
int callDraw(long r) { return static_cast<int>(std::floor(static_cast<float>(r) * 0x1p-31f * 100)) % 3; }

class LevelLayer10Test : public testing::LevelTest<LevelLayer10, 10> {
 protected:
  // True at once when answering() already holds, so a test that wants the next round's whistle
  // must finish the series first, as answerAll() does.
  bool reachWhistle() { return stepUntil([this] { return game->answering(); }); }
  // Presses the series still to answer, right all the way.
  void answerAll() {
    // The list is copied first, since each right press takes a call off the level's own list while
    // the loop runs.
    const std::vector<int> calls = game->callsLeft();
    for (int call : calls) press(static_cast<size_t>(call));
  }
  // Gives 1, 2, 0 for 0, 1, 2: a valid button that is never the called one.
  static int wrongFor(int call) { return (call + 1) % 3; }
};

TEST_F(LevelLayer10Test, PressesDuringTheCallsAreIgnoredAndCountOnlyAfterTheWhistle) {
  start();
  ASSERT_TRUE(stepUntil([this] { return game->coachPose() >= 0; }));
  const std::vector<int> calls = game->callsLeft();
  // Six taps go twice round the three buttons, so the called direction is among them and would
  // shorten the list if presses counted now.
  for (int tap = 0; tap < 6; ++tap) press(static_cast<size_t>(tap % 3));
  EXPECT_EQ(game->callsLeft(), calls);
  EXPECT_EQ(game->traineePose(), -1);
  EXPECT_FALSE(sound->wasStarted("level_5_wrong.mp3"));

  ASSERT_TRUE(reachWhistle());
  press(static_cast<size_t>(calls[0]));
  EXPECT_EQ(game->callsLeft().size(), calls.size() - 1);
  EXPECT_EQ(game->traineePose(), calls[0]);
  EXPECT_EQ(game->partnersPose(), calls[0]);
}

TEST_F(LevelLayer10Test, TheCoachCallsEachDirectionWithItsPoseAndVoiceThenBothWhistles) {
  start();
  ASSERT_TRUE(stepUntil([this] { return game->coachPose() >= 0; }));
  const std::vector<int> calls = game->callsLeft();
  ASSERT_EQ(calls.size(), 2u);
  const char* voices[3] = {"level_10_left.mp3", "level_10_middle.mp3", "level_10_right.mp3"};
  EXPECT_EQ(game->coachPose(), calls[0]);
  EXPECT_FALSE(game->coachAtRest()->isVisible());
  EXPECT_TRUE(sound->wasStarted(voices[calls[0]]));
  sound->clearStarted();
  // A series does not call one direction twice running, so this pose can't be the first call's
  // still held; the second call must come within 61 steps.
  ASSERT_TRUE(stepUntil([&] { return game->coachPose() == calls[1]; }, 61));
  EXPECT_TRUE(sound->wasStarted(voices[calls[1]]));
  ASSERT_TRUE(reachWhistle());
  EXPECT_EQ(game->coachPose(), -1);
  EXPECT_TRUE(game->coachAtRest()->isVisible());
  EXPECT_TRUE(sound->wasStarted("levle_10_whistle.mp3"));
  EXPECT_TRUE(sound->wasStarted("level_10_whistle.mp3"));
}

struct RoundCase {
  int round;
  int calls;
};

class Level10SeriesLength : public ::testing::TestWithParam<RoundCase> {};

TEST_P(Level10SeriesLength, SeriesGrowFromTwoCallsToSix) {
  EXPECT_EQ(LevelLayer10::callsInRound(GetParam().round), GetParam().calls) << "round " << GetParam().round;
}

// Each length is tried at both ends of its run of rounds: 2 calls for rounds 1 and 2, 3 for 3 to
// 5, 4 for 6 to 9, 5 for 10 to 14, 6 from 15 on, with round 40 showing that growth has stopped.
INSTANTIATE_TEST_SUITE_P(Rounds, Level10SeriesLength,
                         ::testing::Values(RoundCase{1, 2}, RoundCase{2, 2}, RoundCase{3, 3}, RoundCase{5, 3},
                                           RoundCase{6, 4}, RoundCase{9, 4}, RoundCase{10, 5}, RoundCase{14, 5},
                                           RoundCase{15, 6}, RoundCase{40, 6}));

struct RepeatCase {
  const char* name;
  int repeated;
  int next;
};

class Level10RepeatedCall : public LevelLayer10Test, public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(Level10RepeatedCall, TheSameDirectionTwiceInARowGivesTheNextOne) {
  long seed = 1;
  for (;; ++seed) {
    srand48(seed);
    const int first = callDraw(lrand48());
    if (first == GetParam().repeated && callDraw(lrand48()) == first) break;
  }
  // The search has used up draws, so the stream is set back for the level to draw the same two.
  srand48(seed);
  start();
  ASSERT_TRUE(stepUntil([this] { return game->rounds() == 1; }));
  // Draws 2, 2 become the series 2, 0: the repeat moves on by one, and past 2 it wraps to 0.
  EXPECT_EQ(game->callsLeft(), (std::vector<int>{GetParam().repeated, GetParam().next}));
}

INSTANTIATE_TEST_SUITE_P(Calls, Level10RepeatedCall,
                         ::testing::Values(RepeatCase{"left", 0, 1}, RepeatCase{"middle", 1, 2},
                                           RepeatCase{"right_wraps_to_left", 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLayer10Test, TheFirstCallOfASeriesMayRepeatTheLastOfThePreviousOne) {
  // Draw pairs (last call of series 1, first of series 2) until one repeats.
  long seed = 1;
  for (;; ++seed) {
    srand48(seed);
    // Mirrors the level's series of two: draws 0, 0 make 0, 1, and a third draw of 1 then ends the
    // search.
    int previous = callDraw(lrand48());
    int second = callDraw(lrand48());
    if (second == previous) second = (second + 1) % 3;
    if (callDraw(lrand48()) == second) break;
  }
  srand48(seed);
  start();
  ASSERT_TRUE(reachWhistle());
  // Read before answerAll(), which empties the list.
  const int last = game->callsLeft().back();
  answerAll();
  ASSERT_TRUE(stepUntil([this] { return game->rounds() == 2; }));
  EXPECT_EQ(game->callsLeft().front(), last);
}

TEST_F(LevelLayer10Test, ACompleteSeriesScoresStopsTheAnswerClockAndBringsTheNextOne) {
  start();
  ASSERT_TRUE(reachWhistle());
  answerAll();
  EXPECT_EQ(game->series(), 1);
  EXPECT_FALSE(game->answering());
  EXPECT_TRUE(sound->wasStarted("level_8_score.mp3"));
  // Presses between series are ignored.
  press(0);
  EXPECT_EQ(game->series(), 1);
  driver.step(84);
  // The next series comes between 85 and 92 steps after the ignored press.
  EXPECT_EQ(game->rounds(), 1);
  ASSERT_TRUE(stepUntil([this] { return game->rounds() == 2; }, 8));
  // Well past round 1's 6 s answer time: the stopped clock ended nothing.
  driver.wait(7.0f);
  // Round 2's own 6 s start at its whistle, after its calls, so they aren't up either.
  EXPECT_EQ(tally(), nullptr);
}

TEST_F(LevelLayer10Test, AnUnfinishedSeriesEndsTheLevelThreeSecondsACallAfterTheWhistle) {
  start();
  ASSERT_TRUE(reachWhistle());
  answerAll();
  ASSERT_TRUE(reachWhistle());
  press(static_cast<size_t>(game->callsLeft().front()));
  ASSERT_EQ(game->callsLeft().size(), 1u) << "round 2 has two calls, one answered";
  // 2 calls x 3 s after the whistle, counted from the step it blew.
  driver.step(6 * kStepsPerSecond - 4);
  // The 356 steps and the two that the press took stay just under the 360 of the answer time.
  EXPECT_EQ(tally(), nullptr);
  ASSERT_TRUE(reachTally(8));
  EXPECT_EQ(tally()->scoreString, "1");
  EXPECT_FALSE(sound->wasStarted("level_5_wrong.mp3"));
}

TEST_F(LevelLayer10Test, AWrongPressShowsTheRightMoveBesideTheWrongOneThenGameOver) {
  start();
  ASSERT_TRUE(reachWhistle());
  const int expected = game->callsLeft().front();
  press(static_cast<size_t>(wrongFor(expected)));
  EXPECT_FALSE(game->answering());
  EXPECT_EQ(game->traineePose(), wrongFor(expected));
  EXPECT_EQ(game->partnersPose(), expected);
  EXPECT_TRUE(sound->wasStarted("level_5_wrong.mp3"));
  press(static_cast<size_t>(expected));
  EXPECT_EQ(game->callsLeft().front(), expected) << "no second chance";

  driver.wait(0.7f);
  EXPECT_EQ(game->banner().title()->getString(), "Game");
  EXPECT_EQ(game->banner().line()->getString(), "Over");
  EXPECT_FLOAT_EQ(game->banner().title()->getPositionY(), 788);
  EXPECT_FLOAT_EQ(game->banner().line()->getPositionY(), 718);
  ASSERT_TRUE(reachTally(2 * kStepsPerSecond));
  EXPECT_EQ(tally()->scoreString, "0");
}

TEST_F(LevelLayer10Test, ARestartDuringTheCallsBringsEveryoneBackToRestAndRoundOne) {
  start();
  game->setBotEnabled(true);
  // Two series are answered, so round 3 with its three calls is under way; the two calls found at
  // the end then prove that the count went back to round 1.
  ASSERT_TRUE(stepUntil([this] { return game->series() == 2 && game->coachPose() >= 0; }));
  game->setBotEnabled(false);
  game->restartButton()->activate();
  EXPECT_EQ(game->series(), 0);
  EXPECT_EQ(game->rounds(), 0);
  EXPECT_EQ(game->coachPose(), -1);
  EXPECT_TRUE(game->coachAtRest()->isVisible());
  EXPECT_EQ(game->coachAtRest()->numberOfRunningActions(), 0u) << "the old call script is gone";
  EXPECT_EQ(game->traineePose(), -1);
  ASSERT_TRUE(stepUntil([this] { return game->rounds() == 1; }));
  EXPECT_EQ(game->callsLeft().size(), 2u);
}

TEST_F(LevelLayer10Test, APauseHoldsTheAnswerTime) {
  start();
  ASSERT_TRUE(reachWhistle());
  game->pauseButton()->activate();
  driver.wait(10.0f);
  EXPECT_EQ(tally(), nullptr);
  EXPECT_TRUE(game->answering());
}

TEST_F(LevelLayer10Test, TheCoachSpeaksThePlayersLanguage) {
  // Its destructor sets English again even when an ASSERT leaves the test early, so the language
  // does not leak into later tests.
  struct Chinese {
    Chinese() { engine::setDeviceLanguage(engine::kLanguageChinese); }
    ~Chinese() { engine::setDeviceLanguage(engine::kLanguageEnglish); }
  } language;
  start();
  ASSERT_TRUE(stepUntil([this] { return game->coachPose() >= 0; }));
  const char* voices[3] = {"zh-Hans.lproj/level_10_left.mp3", "zh-Hans.lproj/level_10_middle.mp3",
                           "zh-Hans.lproj/level_10_right.mp3"};
  EXPECT_TRUE(sound->wasStarted(voices[game->coachPose()]));
}

TEST_F(LevelLayer10Test, TheBotRepeatsSeriesUntilItsMemorySlipsAndTheTallyGetsTheCount) {
  start();
  game->setBotEnabled(true);
  ASSERT_TRUE(reachTally(60 * 600));
  EXPECT_GE(game->series(), 10);
  EXPECT_EQ(tally()->scoreString, std::to_string(game->series()));
}

}  // namespace
}  // namespace quillop
