/*
 * Checks a quiz of eight timed questions: a question drops in, takes one tap while questionOpen()
 * holds, and its clock reading goes into totalTime(), whose average reaches the tally. A wrong
 * tap, or the clock at 8000, loses the game by way of the instant-out screen. The tests call
 * untilOpen() before answering, since taps outside that window are ignored, and use setClock() to
 * get exact times. Questions come from the level's catalogue entry, drawn without repeats from the
 * ones left.
 */
#include "game/levels/LevelLayer12.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "game/core/LevelManager.h"
#include "tests/game/levels/QuestionLevelFixture.h"

namespace quillop {
namespace {

using engine::Vec2;

class LevelLayer12Test : public testing::QuestionLevelTest<LevelLayer12, 12> {
 protected:
  void pressAtOnce(int button) { pressNow(static_cast<size_t>(button)); }
  int wrongButton() const { return (game->rightButton() + 1) % 3; }
  // Answers every question rightly, each with the clock at `ms`.
  void answerAllAt(int ms) {
    for (int asked = 0; asked < LevelLayer12::kQuestionsPerGame; ++asked) {
      // A failure here leaves only this helper; the test itself goes on to its tally check.
      ASSERT_TRUE(untilOpen()) << "question " << asked + 1;
      game->setClock(ms);
      pressAtOnce(game->rightButton());
    }
  }
  // Counted from the catalogue entry that SetUp() made current, so the tests follow it when
  // questions are added.
  size_t catalogueQuestions() const {
    return LevelManager::sharedLevelManager()->currentLevelDictionary["questions"].size();
  }
};

using testing::RatingCase;

class LevelLayer12Rating : public LevelLayer12Test, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(LevelLayer12Rating, ARightAnswerShowsItsMarkAndAddsItsTime) {
  EXPECT_EQ(LevelLayer12::answerRating(GetParam().ms), GetParam().rating);
  start();
  expectARightAnswerRated(GetParam());
  driver.wait(0.5f);
  EXPECT_EQ(wordsShown(), 0);
}

// The limits 1000, 2000 and 3000 belong to the better mark. 16 is one step of the clock, and 7984
// is 499 steps, the last reading before 8000 loses.
INSTANTIATE_TEST_SUITE_P(Edges, LevelLayer12Rating,
                         ::testing::Values(RatingCase{16, Rating::Perfect}, RatingCase{1000, Rating::Perfect},
                                           RatingCase{1001, Rating::Great}, RatingCase{2000, Rating::Great},
                                           RatingCase{2001, Rating::Good}, RatingCase{3000, Rating::Good},
                                           RatingCase{3001, Rating::Okay}, RatingCase{7984, Rating::Okay}));

TEST_F(LevelLayer12Test, EightDifferentQuestionsWithNumberedBadgesThenTheAverageTime) {
  start();
  std::set<std::string> asked;
  for (int number = 1; number <= LevelLayer12::kQuestionsPerGame; ++number) {
    ASSERT_TRUE(untilOpen());
    EXPECT_EQ(game->questionsAsked(), number);
    // A drawn question leaves the pool, which is why none comes up twice in a game.
    EXPECT_EQ(game->questionsLeft(), catalogueQuestions() - static_cast<size_t>(number));
    EXPECT_EQ(game->badge()->getTexture(), game->badgeTexture(number - 1));
    EXPECT_TRUE(game->question()->isVisible());
    EXPECT_TRUE(game->title()->isVisible());
    EXPECT_EQ(game->question()->getPosition(), Vec2(320, 568));
    asked.insert(game->question()->getString());
    game->setClock(900 + number * 100);
    pressAtOnce(game->rightButton());
  }
  EXPECT_EQ(asked.size(), 8u);
  ASSERT_TRUE(reachTally());
  // 1000 + 1100 + ... + 1700 = 10800, over eight.
  EXPECT_EQ(tally()->scoreString, "1350");
}

TEST_F(LevelLayer12Test, EightAnswersOfAThousandHandOverAThousand) {
  start();
  answerAllAt(1000);
  ASSERT_TRUE(reachTally());
  EXPECT_EQ(tally()->scoreString, "1000");
}

TEST_F(LevelLayer12Test, TheDrawPicksFromTheQuestionsLeftWithTheRightAnswer) {
  const engine::PlistValue& entry = LevelManager::sharedLevelManager()->currentLevelDictionary;
  const size_t all = catalogueQuestions();
  start();
  // Seeded twice, once for this test's own draw and once for the level, so that both read the same
  // first number.
  srand48(testing::kLevelSeed);
  // A draw of half the range gives 50; with 20 questions, say, 50 % 20 picks index 10. The same
  // index finds the answer in its own list.
  const int pick = static_cast<int>(static_cast<double>(lrand48()) / 2147483648.0 * 100) % static_cast<int>(all);
  srand48(testing::kLevelSeed);
  ASSERT_TRUE(untilOpen());
  EXPECT_EQ(game->question()->getString(), entry["questions"].at(static_cast<size_t>(pick)).asString());
  EXPECT_EQ(game->rightButton(), entry["answers"].at(static_cast<size_t>(pick)).asInt());
}

TEST_F(LevelLayer12Test, TheClockCountsWhileTheQuestionIsOpenAndEightSecondsLose) {
  start();
  ASSERT_TRUE(untilOpen());
  EXPECT_EQ(game->scoreText(), "0000");
  // trunc(t + 16.67) adds 16 a step; 500 steps reach 8000.
  driver.step(100);
  EXPECT_EQ(game->clock(), 1600);
  EXPECT_EQ(game->scoreText(), "1600");
  // 499 steps make 7984, still open; the one after reaches 8000 and closes the question.
  driver.step(399);
  EXPECT_TRUE(game->questionOpen());
  driver.step();
  EXPECT_EQ(game->clock(), 8000);
  EXPECT_EQ(game->scoreText(), "8000");
  EXPECT_FALSE(game->questionOpen());
  pressAtOnce(game->rightButton());
  EXPECT_EQ(game->totalTime(), 0);
  ASSERT_TRUE(reachInstantOut());
  // Running out of time counts as a mistake here, not as InstantOutTimeout.
  EXPECT_EQ(instantOut()->instantOutType, InstantOutMistake);
}

TEST_F(LevelLayer12Test, AWrongAnswerShowsTheBadMarkAloneAndLosesAfterASecondAndAHalf) {
  start();
  ASSERT_TRUE(untilOpen());
  driver.step(30);
  pressAtOnce(wrongButton());
  driver.step();
  EXPECT_TRUE(sound->wasStarted("bad.mp3"));
  EXPECT_TRUE(game->marks().word(Rating::Bad)->isVisible());
  EXPECT_FALSE(game->marks().circle()->isVisible());
  const int stopped = game->clock();
  driver.wait(1.0f);
  EXPECT_EQ(game->clock(), stopped);
  EXPECT_FALSE(game->marks().word(Rating::Bad)->isVisible());
  EXPECT_EQ(game->totalTime(), 0);
  // Another tap changes nothing: the loss is already on its way.
  sound->clearStarted();
  pressAtOnce(game->rightButton());
  EXPECT_FALSE(sound->wasStarted("perfect.mp3"));
  // The instant-out banner sets off at 1.5 s and whistles 0.2 s later.
  driver.wait(0.4f);
  // About 1.4 s after the answer, while the whistle is due at 1.7 s; the next wait takes it to 1.8
  // s.
  EXPECT_FALSE(sound->wasStarted("whistle.mp3"));
  driver.wait(0.4f);
  EXPECT_TRUE(sound->wasStarted("whistle.mp3"));
  ASSERT_TRUE(reachInstantOut());
  EXPECT_EQ(instantOut()->instantOutType, InstantOutMistake);
}

// Taps while no question is open are ignored: before the first, while one
// drops in, and after the answer, when they would add the time again and
// bring a second next question.
TEST_F(LevelLayer12Test, OnlyTheOpenQuestionTakesATap) {
  start();
  ASSERT_TRUE(reachPlay());
  // All three buttons are tried, so the right one and the wrong ones are both shown to be ignored.
  for (int button = 0; button < 3; ++button) pressAtOnce(button);
  ASSERT_TRUE(stepUntil([this] { return game->questionsAsked() == 1; }));
  ASSERT_FALSE(game->questionOpen());
  for (int button = 0; button < 3; ++button) pressAtOnce(button);
  EXPECT_FALSE(sound->wasStarted("bad.mp3"));

  ASSERT_TRUE(untilOpen());
  game->setClock(500);
  pressAtOnce(game->rightButton());
  // This second tap falls in the same step as the answer and must not add another 500.
  pressAtOnce(game->rightButton());
  driver.wait(0.5f);
  pressAtOnce(game->rightButton());
  EXPECT_EQ(game->totalTime(), 500);
  ASSERT_TRUE(untilOpen());
  EXPECT_EQ(game->questionsAsked(), 2);
  // Long enough for a second next question to turn up if one had been scheduled, yet short of the
  // open question's own time-out.
  driver.wait(3.0f);
  EXPECT_EQ(game->questionsAsked(), 2);
  EXPECT_FALSE(sound->wasStarted("bad.mp3"));
}

TEST_F(LevelLayer12Test, ARestartDuringADropStartsAFreshQuizWithNothingShown) {
  start();
  ASSERT_TRUE(untilOpen());
  game->setClock(700);
  pressAtOnce(game->rightButton());
  // Question 2 has been drawn but is still dropping, so the restart has a drop to cancel.
  ASSERT_TRUE(stepUntil([this] { return game->questionsAsked() == 2; }));
  game->refreshMenuClicked(game->restartButton());
  EXPECT_EQ(game->questionsAsked(), 0);
  EXPECT_EQ(game->questionsLeft(), catalogueQuestions());
  EXPECT_EQ(game->scoreText(), "0000");
  // The first question is drawn 2.5 s after the start, half-way into its drop.
  driver.wait(2.4f);
  // Just short of the first draw at 2.5 s, so anything visible here would come from the old game.
  EXPECT_FALSE(game->question()->isVisible());
  EXPECT_FALSE(game->badge()->isVisible());
  EXPECT_FALSE(game->title()->isVisible());
  EXPECT_EQ(game->questionsAsked(), 0);
  ASSERT_TRUE(untilOpen());
  EXPECT_EQ(game->questionsAsked(), 1);
  EXPECT_EQ(game->totalTime(), 0);
}

TEST_F(LevelLayer12Test, PauseHoldsTheClock) { expectPauseHoldsTheClock(9.0f); }

TEST_F(LevelLayer12Test, TheBotAnswersEveryQuestionRightAndReachesTheTally) { expectTheBotReachesTheTallyBetween(700, 1500); }

TEST_F(LevelLayer12Test, ABotThatSlipsLosesOnTheSpot) { expectASlippingBotLosesAtOnce(); }

}  // namespace
}  // namespace quillop
