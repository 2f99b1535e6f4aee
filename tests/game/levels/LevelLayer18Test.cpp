/*
 * Exercises a level in which fans walk in one at a time, each with one of three wishes, and the
 * button with the wish's number serves them. The tests step until a fan waits, then either let
 * frames pass or tick the reaction clock by hand to get an exact time. A right answer adds that
 * time to a total and brings the next fan, and the average goes to the tally; a wrong one or a
 * clock that runs out ends the round.
 */
#include "game/levels/LevelLayer18.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/framework/RandomDraws.h"
#include "game/screens/FailLayer.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

class LevelLayer18Test : public testing::LevelTest<LevelLayer18, 18> {
 protected:
  // Started and stepped until the first fan walks in.
  void untilAFanWaits() {
    // A failed ASSERT leaves only this helper, not the test that called it. The limit is four
    // seconds of steps, while the first fan needs about two.
    ASSERT_TRUE(stepUntil([this] { return game->waitingForAnswer(); }, 60 * 4));
  }
  void answer(int wish) { press(static_cast<size_t>(wish)); }
  int wrongWish() const { return (game->wish() + 1) % 3; }
  // Serves the waiting fan `ticks` clock ticks after it appeared, then waits for the next.
  void serveAfter(int ticks) {
    while (game->reaction() < ticks * LevelLayer18::kMsPerTick) game->refreshScoreLabel();
    // The loop above ticks the clock within the current frame, so the reaction is exact. It adds
    // nothing if the fan has already waited that long.
    answer(game->wish());
  }
};

TEST_F(LevelLayer18Test, FansWalkInOneAtATimeWithTheSeededWish) {
  // The wish is drawn once here and the seed set again, so the level repeats the same draw. This
  // holds only while the first fan's wish is the level's first draw.
  srand48(testing::kLevelSeed);
  const int firstWish = draw::below(3);
  srand48(testing::kLevelSeed);
  start();
  driver.wait(1.9f);
  EXPECT_FALSE(game->waitingForAnswer());
  untilAFanWaits();
  EXPECT_EQ(game->fansCalled(), 1);
  EXPECT_EQ(game->wish(), firstWish);
  EXPECT_EQ(game->clockText(), "000");
  driver.wait(1.0f);
  EXPECT_EQ(game->fanSprite()->getPosition(), engine::Vec2(370, 670 + game->buttons()[0]->getPositionY()))
      << "the walk in ends where the fan waits";
}

TEST_F(LevelLayer18Test, APressWithNoFanWaitingDoesNothing) {
  start();
  ASSERT_TRUE(reachPlay());
  answer(0);
  EXPECT_FALSE(sound->wasStarted("level_18_photo.mp3"));
  untilAFanWaits();
  const int wish = game->wish();
  answer(wish);
  ASSERT_FALSE(game->waitingForAnswer());
  const int served = game->totalReaction();
  // A wrong wish is pressed on purpose: taken as an answer it would lose the round, and the wait
  // gives that time to show.
  answer((wish + 1) % 3);
  driver.wait(1.5f);
  EXPECT_EQ(instantOut(), nullptr) << "a press while the fan is served is no answer";
  EXPECT_EQ(game->totalReaction(), served);
}

struct ServeCase {
  int wish;
  const char* sound;
};

class RightWish : public LevelLayer18Test, public ::testing::WithParamInterface<ServeCase> {};

TEST_P(RightWish, IsActedOutAndTheNextFanComes) {
  start();
  untilAFanWaits();
  // The condition also acts: it serves fans with other wishes until the wanted one turns up. It
  // looks at the wish alone, so a second wait makes sure that fan can be answered.
  ASSERT_TRUE(stepUntil(
      [this] {
        if (game->wish() == GetParam().wish) return true;
        answer(game->wish());
        return false;
      },
      60 * 30));
  ASSERT_TRUE(stepUntil([this] { return game->waitingForAnswer(); }, 60 * 4));
  // Lets some time build up on the clock, so that the check of the total compares more than zero.
  driver.wait(0.3f);
  const int before = game->totalReaction();
  const int reaction = game->reaction();
  const int fan = game->fansCalled();
  answer(GetParam().wish);
  EXPECT_EQ(game->totalReaction(), before + reaction);
  ASSERT_TRUE(stepUntil([this, fan] { return game->fansCalled() == fan + 1; }, 60 * 3));
  EXPECT_TRUE(sound->wasStarted(GetParam().sound));
  EXPECT_EQ(instantOut(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Wishes, RightWish,
                         ::testing::Values(ServeCase{LevelLayer18::WishPhoto, "level_18_photo.mp3"},
                                           ServeCase{LevelLayer18::WishAutograph, "level_18_sign.mp3"},
                                           ServeCase{LevelLayer18::WishHandshake, "level_18_hands.mp3"}),
                         [](const auto& info) { return std::to_string(info.param.wish); });

// Offsets 1 and 2 reach both wrong buttons whatever was drawn: for wish 2 they give 0 and 1.
class WrongWish : public LevelLayer18Test, public ::testing::WithParamInterface<int> {};

TEST_P(WrongWish, TheFanHitsTheStarAndTheRoundIsLost) {
  start();
  untilAFanWaits();
  const int offset = GetParam();
  answer((game->wish() + offset) % 3);
  EXPECT_EQ(game->totalReaction(), 0);
  ASSERT_TRUE(reachInstantOut(60 * 4)) << runningLayerClass();
  EXPECT_TRUE(sound->wasStarted("level_18_hit.mp3"));
  EXPECT_TRUE(sound->wasStarted("whistle.mp3")) << "through the base's banner";
  EXPECT_EQ(instantOut()->instantOutType, InstantOutMistake);
}

INSTANTIATE_TEST_SUITE_P(Offsets, WrongWish, ::testing::Values(1, 2));

TEST_F(LevelLayer18Test, TheClockEndsTheRoundAtOnceOnItsFiveHundredAndEightyEighthTick) {
  start();
  untilAFanWaits();
  // The clock starts at zero and gains 17 per tick, so 587 ticks show 9979. No frame passes in
  // between that could add a tick of its own.
  for (int tick = 0; tick < 587; ++tick) game->refreshScoreLabel();
  EXPECT_EQ(game->clockText(), "9979");
  EXPECT_EQ(instantOut(), nullptr);
  game->refreshScoreLabel();
  driver.step();
  ASSERT_NE(instantOut(), nullptr) << runningLayerClass();
  EXPECT_EQ(instantOut()->instantOutType, InstantOutTimeout);
  EXPECT_FALSE(sound->wasStarted("whistle.mp3")) << "no banner";
}

TEST_F(LevelLayer18Test, InAnArcadeRunAFanKeptWaitingCountsAsTheRunsFailure) {
  // Set before the start, with two failures already on record, so that the timeout has to raise
  // the stored count to 3 and open FailLayer instead of the instant-out screen.
  LevelManager::sharedLevelManager()->isArcade = 1;
  Common::saveDataByKeyValue("arcade_failed", "2");
  start();
  untilAFanWaits();
  for (int tick = 0; tick < 588; ++tick) game->refreshScoreLabel();
  driver.step();
  EXPECT_EQ(runningLayerClass(), "FailLayer");
  EXPECT_EQ(Common::getDataByKey("arcade_failed"), "3");
}

TEST_F(LevelLayer18Test, FifteenServedFansHandTheirAverageToTheTally) {
  start();
  for (int fan = 1; fan <= LevelLayer18::kFans; ++fan) {
    untilAFanWaits();
    ASSERT_EQ(game->fansCalled(), fan);
    // With the same 59 ticks for each fan the average is 59 * 17 = 1003, with no remainder.
    serveAfter(59);
  }
  ASSERT_TRUE(reachTally(60 * 4));
  EXPECT_EQ(tally()->scoreString, "1003");
}

TEST_F(LevelLayer18Test, ARestartCallsTheFansAgainFromTheFirst) {
  start();
  untilAFanWaits();
  // A served fan leaves a total above zero for the restart to clear.
  serveAfter(10);
  untilAFanWaits();
  game->refreshMenuClicked(game->restartButton());
  EXPECT_EQ(game->fansCalled(), 0);
  EXPECT_EQ(game->totalReaction(), 0);
  EXPECT_FALSE(game->waitingForAnswer());
  untilAFanWaits();
  EXPECT_EQ(game->fansCalled(), 1);
}

TEST_F(LevelLayer18Test, TheBotServesEveryFan) {
  start();
  game->setBotEnabled(true);
  ASSERT_TRUE(reachTally(60 * 60)) << runningLayerClass();
  // At 17 ms a tick, 210 lies between 12 ticks (204) and 13 (221), so the bot may take about 12
  // ticks on average.
  EXPECT_LE(std::stoi(tally()->scoreString), 210);
}

}  // namespace
}  // namespace quillop
