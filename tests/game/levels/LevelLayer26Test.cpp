/*
 * Plays the level in which a sketch lacks one part and the right piece must be chosen from three.
 * The fixture waits until a question can be answered, and the tests then press the right slot or a
 * neighbouring one and follow what happens to the score, the cage and the end of the game. The
 * choice of wrong pieces, their slots and the odds of the draw are checked without a running
 * level.
 */
#include "game/levels/LevelLayer26.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/framework/RandomDraws.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

class LevelLayer26Test : public testing::LevelTest<LevelLayer26, 26> {
 protected:
  bool untilAnswersCount() {
    // Touch alone does not show that a question is up, so a candidate must be there too.
    return stepUntil([this] { return game->isTouchEnabled() && game->candidate(0) != nullptr; }, 60 * 12);
  }
};

struct CandidateCase {
  int right;
  int first;
  int second;
};

class WrongCandidates : public ::testing::TestWithParam<CandidateCase> {};

TEST_P(WrongCandidates, AreTheNextTwoOrOneAndTwo) {
  const std::array<int, 2> wrong = LevelLayer26::wrongCandidates(GetParam().right);
  EXPECT_EQ(wrong[0], GetParam().first);
  EXPECT_EQ(wrong[1], GetParam().second);
}

// Piece numbers run from 0 to 7. The wrong ones are the next two as long as both exist: 5 gives 6
// and 7. For 6 the second would be 8, past the end, so 6 and 7 both fall back to 1 and 2, which
// cannot equal the right piece.
INSTANTIATE_TEST_SUITE_P(Numbers, WrongCandidates,
                         ::testing::Values(CandidateCase{0, 1, 2}, CandidateCase{5, 6, 7}, CandidateCase{6, 1, 2},
                                           CandidateCase{7, 1, 2}));

struct SlotCase {
  int answerSlot;
  std::array<int, 3> slots;  // of the right, the first wrong and the second wrong piece
};

class CandidateSlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(CandidateSlots, FollowTheTable) { EXPECT_EQ(LevelLayer26::slotsFor(GetParam().answerSlot), GetParam().slots); }

// The right piece changes places with whichever piece would have stood in its slot. Starting from
// 0, 1, 2, an answer slot of 2 puts the right piece in 2 and the second wrong one in 0, while the
// first wrong one stays in 1.
INSTANTIATE_TEST_SUITE_P(Table, CandidateSlots,
                         ::testing::Values(SlotCase{0, {0, 1, 2}}, SlotCase{1, {1, 0, 2}}, SlotCase{2, {2, 1, 0}}));

TEST(PoliceSketchDraw, TheRightPieceIsInSlotZeroAThirdOfTheTimeAndABitMore) {
  srand48(3);
  int counts[3] = {};
  constexpr int kDraws = 30000;
  for (int i = 0; i < kDraws; ++i) ++counts[draw::belowDouble(3)];
  // The uneven shares match the remainders of 0 to 99 divided by 3: 34 of those numbers leave 0,
  // and 33 each leave 1 and 2.
  EXPECT_NEAR(counts[0] / double(kDraws), 0.34, 0.01);
  EXPECT_NEAR(counts[1] / double(kDraws), 0.33, 0.01);
  EXPECT_NEAR(counts[2] / double(kDraws), 0.33, 0.01);
}

TEST_F(LevelLayer26Test, TheQuestionLeavesOneSeededPartOutAndOffersItsCandidates) {
  start();
  ASSERT_TRUE(untilAnswersCount());
  const int part = game->missing();
  const int right = game->partNumber(part);
  EXPECT_GE(part, 0);
  EXPECT_LE(part, 3);
  for (int slot = 0; slot < 3; ++slot) ASSERT_NE(game->candidate(slot), nullptr) << slot;
  // The missing part has no sprite on the poster, so the count drops from four to three.
  EXPECT_EQ(game->posterSprite()->getChildrenCount(), 3u) << "three of the four parts are sketched";
  EXPECT_GE(right, 0);
  EXPECT_LT(right, 8);
}

TEST_F(LevelLayer26Test, PressesBeforeTheQuestionOrAfterAnAnswerDoNothing) {
  start();
  ASSERT_TRUE(reachPlay());
  // Five seconds into play the question is not up yet, and a press must not even make the click
  // sound.
  driver.wait(5.0f);
  press(0);
  EXPECT_FALSE(sound->wasStarted("level_26_click.mp3"));
  ASSERT_TRUE(untilAnswersCount());
  press(static_cast<size_t>(game->rightSlot()));
  EXPECT_EQ(game->caught(), 1);
  // The same slot again, which was right a moment ago, so a second point would show that the
  // answer had been taken twice.
  press(static_cast<size_t>(game->rightSlot()));
  EXPECT_EQ(game->caught(), 1);
}

TEST_F(LevelLayer26Test, TheRightPieceJailsTheCriminalAndBringsTheNext) {
  start();
  ASSERT_TRUE(untilAnswersCount());
  press(static_cast<size_t>(game->rightSlot()));
  driver.wait(0.7f);
  EXPECT_TRUE(sound->wasStarted("level_26_longzi.mp3"));
  EXPECT_TRUE(sound->wasStarted("level_26_true.mp3"));
  // By now the cage must have come down below 700.
  EXPECT_LT(game->cageSprite()->getPositionY(), 700);
  ASSERT_TRUE(untilAnswersCount());
  EXPECT_EQ(game->caught(), 1);
}

TEST_F(LevelLayer26Test, AWrongPieceLetsTheCriminalGoAndEndsTheGame) {
  start();
  ASSERT_TRUE(untilAnswersCount());
  // The next slot round is never the right one: 2 wraps to 0.
  press(static_cast<size_t>((game->rightSlot() + 1) % 3));
  EXPECT_EQ(game->caught(), 0);
  ASSERT_TRUE(reachTally(60 * 5));
  EXPECT_EQ(tally()->scoreString, "0");
}

TEST_F(LevelLayer26Test, TheBotIdentifiesCriminalsUntilItSlips) {
  start();
  game->setBotEnabled(true);
  ASSERT_TRUE(reachTally(60 * 600)) << runningLayerClass();
  // At least three right answers show that the bot reads the question, since guessing would seldom
  // get that far.
  EXPECT_GE(std::stoi(tally()->scoreString), 3);
}

}  // namespace
}  // namespace quillop
