/*
 * Plays level 20, where salesmen approach a door from the left and right and a strike on the
 * matching button knocks back one who is close enough. A strike in reach earns a point, and an
 * arrival at the door costs one unless the score is already zero. Most tests first step to the
 * clock's first tick, since strikes are ignored before it, and then poll the level step by step
 * until a salesman is active, in reach or gone. The last tests check the bot, both inside the
 * level and alone with its randomness turned off.
 */
#include "game/levels/LevelLayer20.h"

#include <gtest/gtest.h>

#include <string>

#include "game/levels/SalesmanBot.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

using Side = LevelLayer20::Side;

class LevelLayer20Test : public testing::LevelTest<LevelLayer20, 20> {
 protected:
  // Started and stepped to the clock's first tick, 4.0 s in.
  void untilTheClockRuns() {
    start();
    ASSERT_TRUE(stepUntil([this] { return game->isClockRunning(); }, 60 * 5));
  }
  bool untilInReach(Side side) {
    // Both conditions are needed: active tells whether he is still coming, inReach whether he is
    // near enough to be struck.
    return stepUntil([this, side] { return game->active(side) && game->inReach(side); }, 60 * 3);
  }
  // Watches for active to turn false, which means an arrival only if he was already coming and
  // nobody struck him. For a salesman who is not active it is true at once.
  bool untilReached(Side side) {
    return stepUntil([this, side] { return !game->active(side); }, 60 * 3);
  }
  // The value of the side doubles as the button index, so the order in Side must match the order
  // of the buttons.
  void strike(Side side) { press(static_cast<size_t>(side)); }
  // Runs the clock down to its last tick before 0.
  void untilTheLastTenth() {
    ASSERT_TRUE(stepUntil([this] { return game->clockText() == "0.1"; }, 60 * 16));
  }
};

TEST_F(LevelLayer20Test, StrikesDoNothingUntilTheClocksFirstTick) {
  start();
  ASSERT_TRUE(reachPlay());
  strike(Side::Left);
  EXPECT_FALSE(sound->wasStarted("level_20_hit.mp3"));
  EXPECT_EQ(game->clockText(), "15.0");
  ASSERT_TRUE(stepUntil([this] { return game->isClockRunning(); }, 60 * 3));
  // The first tick takes a tenth off at once, from 15.0 to 14.9.
  EXPECT_EQ(game->clockText(), "14.9");
  EXPECT_TRUE(game->figure()->isVisible());
  EXPECT_TRUE(sound->wasStarted("level_20_start.mp3"));
}

class EachSide : public LevelLayer20Test, public ::testing::WithParamInterface<Side> {};

TEST_P(EachSide, AStrikeInReachKnocksTheSalesmanBackOnce) {
  const Side side = GetParam();
  untilTheClockRuns();
  ASSERT_TRUE(untilInReach(side));
  strike(side);
  EXPECT_TRUE(sound->wasStarted("level_20_hit.mp3"));
  EXPECT_EQ(game->points(), 1);
  EXPECT_EQ(game->scoreText(), "01");
  EXPECT_FALSE(game->active(side));
  // A step passes between the strikes so that they arrive as separate touches and not as one set.
  driver.step();
  strike(side);
  EXPECT_EQ(game->points(), 1) << "a struck salesman scores once";
  // Knocked back (0.3 s) and a pause of at most 0.5 s, he comes again.
  EXPECT_TRUE(stepUntil([this, side] { return game->active(side); }, 60));
}

TEST_P(EachSide, AStrikeBeforeHeIsCloseScoresNothing) {
  const Side side = GetParam();
  untilTheClockRuns();
  // The wait outlasts the 0.3 s by which the right salesman starts later, so either side has had
  // time to set off.
  driver.wait(0.35f);
  ASSERT_TRUE(stepUntil([this, side] { return game->active(side) && !game->inReach(side); }, 60 * 2));
  strike(side);
  EXPECT_TRUE(sound->wasStarted("level_20_hit.mp3")) << "the strike is still heard";
  EXPECT_EQ(game->points(), 0);
  EXPECT_TRUE(game->active(side));
}

TEST_P(EachSide, ASalesmanWhoReachesTheDoorCostsAPointButNeverBelowZero) {
  const Side side = GetParam();
  const Side other = side == Side::Left ? Side::Right : Side::Left;
  untilTheClockRuns();
  ASSERT_TRUE(untilReached(side));
  EXPECT_TRUE(sound->wasStarted("level_20_miss.mp3"));
  EXPECT_EQ(game->points(), 0);
  EXPECT_EQ(game->scoreText(), "00");
  strike(side);
  EXPECT_EQ(game->points(), 0) << "one already at the door cannot be struck";

  // The strikes are made inside the condition, which runs on each step, so the other side earns
  // points while this side goes on arriving and taking them away. Two points are needed first,
  // because a loss at zero would not show.
  ASSERT_TRUE(stepUntil(
      [this, other] {
        if (game->active(other) && game->inReach(other)) strike(other);
        return game->points() >= 2;
      },
      60 * 5));
  ASSERT_TRUE(stepUntil([this, side] { return game->active(side); }, 60 * 3));
  // The step he reaches the door takes one point off.
  int before = game->points();
  // The score is saved on each step while he is still coming, so before holds the value from the
  // step just ahead of his arrival. Points the other side gained or lost earlier therefore don't
  // disturb the comparison.
  ASSERT_TRUE(stepUntil(
      [this, side, &before] {
        if (!game->active(side)) return true;
        before = game->points();
        return false;
      },
      60 * 2));
  EXPECT_EQ(game->points(), before - 1);
}

INSTANTIATE_TEST_SUITE_P(Sides, EachSide, ::testing::Values(Side::Left, Side::Right),
                         [](const auto& info) { return info.param == Side::Left ? "left" : "right"; });

TEST_F(LevelLayer20Test, TheSalesmenWalkToTheirSideOfTheDoorAndTheRightOneIsMirrored) {
  untilTheClockRuns();
  // The right salesman starts last, so once he has arrived the left one has finished his walk too.
  ASSERT_TRUE(untilReached(Side::Right));
  const float bottom = game->buttons()[0]->getPositionY();
  // The two stopping places mirror each other about x = 320, each 130 away from it.
  EXPECT_EQ(game->saler(Side::Left)->getPosition(), engine::Vec2(190, bottom + 370));
  EXPECT_EQ(game->saler(Side::Right)->getPosition(), engine::Vec2(450, bottom + 370));
  EXPECT_FALSE(game->saler(Side::Left)->isFlipX());
  EXPECT_TRUE(game->saler(Side::Right)->isFlipX());
}

TEST_F(LevelLayer20Test, TheClockStopsAtZeroAndTheTallyOpensTwoSecondsLater) {
  untilTheClockRuns();
  untilTheLastTenth();
  ASSERT_FALSE(game->isTimeUp());
  // A tick comes every 6 steps, so 10 steps are sure to include the one from 0.1 to 0.0.
  ASSERT_TRUE(stepUntil([this] { return game->isTimeUp(); }, 10));
  EXPECT_EQ(game->clockText(), "0.0");
  // The comparison is exact on purpose: taking off 0.1 again and again leaves a small rounding
  // remainder, which must not survive in the clock.
  EXPECT_EQ(game->clock(), 0.0f);
  strike(Side::Left);
  driver.step();
  EXPECT_EQ(game->points(), 0);
  // The ticks go on asking for the tally; the first request stands.
  driver.wait(1.9f);
  EXPECT_EQ(game->clockText(), "0.0");
  EXPECT_EQ(tally(), nullptr);
  // The window is only 12 steps, 0.2 s. If later ticks restarted the two-second delay, the tally
  // would move away and miss it.
  ASSERT_TRUE(reachTally(12));
  EXPECT_EQ(tally()->scoreString, "0");
}

TEST_F(LevelLayer20Test, ASalesmanOnHisWayInWhenTimeRunsOutStillCostsAPoint) {
  untilTheClockRuns();
  // Two points are collected first so that an arrival from each side can still be seen in the
  // score without meeting the floor at zero.
  ASSERT_TRUE(stepUntil(
      [this] {
        for (Side side : {Side::Left, Side::Right}) {
          if (game->active(side) && game->inReach(side)) strike(side);
        }
        return game->points() >= 2;
      },
      60 * 5));
  // The clock runs out just as the left salesman sets off again.
  ASSERT_TRUE(stepUntil([this] { return game->active(Side::Left) && !game->inReach(Side::Left); }, 60 * 2));
  while (!game->isTimeUp()) game->refreshTimeLabel();
  // The loop above ran the clock out by calling its tick directly, with no step in between, so the
  // salesmen are still on their way. Score and right-hand state must be read now, before the next
  // step moves anyone.
  const int before = game->points();
  const bool rightComing = game->active(Side::Right);
  ASSERT_TRUE(stepUntil([this] { return !game->active(Side::Left) && !game->active(Side::Right); }, 60));
  EXPECT_EQ(game->points(), before - (rightComing ? 2 : 1));
  // This is longer than the longest pause of 0.5 s between approaches, so a new one would have
  // begun by now.
  driver.wait(1.5f);
  EXPECT_FALSE(game->active(Side::Left) || game->active(Side::Right)) << "no new approach after time is up";
  ASSERT_TRUE(reachTally(60));
  EXPECT_EQ(tally()->scoreString, std::to_string(game->points()));
}

TEST_F(LevelLayer20Test, ARestartInPlayResetsTheRound) {
  untilTheClockRuns();
  ASSERT_TRUE(untilInReach(Side::Left));
  strike(Side::Left);
  driver.wait(1.0f);
  game->refreshMenuClicked(game->restartButton());
  EXPECT_EQ(game->points(), 0);
  EXPECT_EQ(game->clockText(), "15.0");
  EXPECT_FALSE(game->isClockRunning());
  EXPECT_FALSE(game->figure()->isVisible());
  // Both salesmen are back beyond the screen edges, the left one at a negative x and the right one
  // far past the other side.
  EXPECT_LT(game->saler(Side::Left)->getPositionX(), -400);
  EXPECT_GT(game->saler(Side::Right)->getPositionX(), 1000);
  // A restart just as play starts, before the opening effect is made, is safe too.
  ASSERT_TRUE(reachPlay());
  game->refreshMenuClicked(game->restartButton());
  ASSERT_TRUE(reachPlay());
  ASSERT_TRUE(stepUntil([this] { return game->isClockRunning(); }, 60 * 3));
}

TEST_F(LevelLayer20Test, PauseFreezesTheClockAndTheSalesmen) {
  untilTheClockRuns();
  driver.wait(0.2f);
  game->pauseMenuClicked(game->pauseButton());
  driver.step();
  const std::string clock = game->clockText();
  const engine::Vec2 at = game->saler(Side::Left)->getPosition();
  driver.wait(1.0f);
  EXPECT_EQ(game->clockText(), clock);
  EXPECT_EQ(game->saler(Side::Left)->getPosition(), at);
  LevelLayer::operateAllSchedulerAndActions(game, 1);
  // Two tenths of a second hold about two ticks, enough to change the text once the clock runs
  // again.
  driver.wait(0.2f);
  EXPECT_NE(game->clockText(), clock);
}

TEST_F(LevelLayer20Test, TwoFingersLandingTogetherStrikeOnce) {
  untilTheClockRuns();
  ASSERT_TRUE(untilInReach(Side::Left));
  ASSERT_FALSE(game->inReach(Side::Right)) << "the right one set off 0.3 s later";
  // The first finger goes to the right button, where nobody can be struck, and the second to the
  // left, where somebody can. If the second finger counted too, the left salesman would be knocked
  // back.
  driver.down(1, buttonCentre(1));
  driver.down(2, buttonCentre(0));
  driver.step();
  driver.up(1, buttonCentre(1));
  driver.up(2, buttonCentre(0));
  driver.step();
  EXPECT_TRUE(game->active(Side::Left)) << "only the first finger of the set strikes";
}

TEST_F(LevelLayer20Test, TheBotFendsOffMostSalesmen) {
  start();
  game->setBotEnabled(true);
  // The opening of 4 s, the 15 s round and the 2 s delay make 21 s, within this 25 s limit.
  ASSERT_TRUE(reachTally(60 * 25)) << runningLayerClass();
  EXPECT_GE(std::stoi(tally()->scoreString), 22);
}

class BotAim : public ::testing::TestWithParam<float> {};

// With no spread the bot strikes exactly at its aim after a salesman sets off.
TEST_P(BotAim, StrikesAtItsAimAndAgainIfHeStillComes) {
  // Spread and slip are zero, which leaves only the aim and retry times to decide when the bot
  // strikes.
  SalesmanBot bot(1, {.aimSeconds = GetParam(), .spreadSeconds = 0, .retrySeconds = 0.1f, .slipChance = 0});
  float seconds = 0;
  int strikeAt = -1;
  for (int step = 0; step < 60 && strikeAt < 0; ++step) {
    seconds += 1 / 60.0f;
    // The bot is told that only the right side is coming and answers with the index of the side to
    // strike, or -1 for none.
    if (bot.step(1 / 60.0f, {false, true}) == 1) strikeAt = step;
  }
  ASSERT_GE(strikeAt, 0);
  EXPECT_NEAR(seconds, GetParam(), 1 / 60.0f + 1e-4);
  int again = 0;
  while (bot.step(1 / 60.0f, {false, true}) < 0) ++again;
  // A retry after 0.1 s is six steps away, so about five pass in silence before the one that
  // strikes.
  EXPECT_NEAR(again, 5, 1);
  EXPECT_EQ(bot.step(1 / 60.0f, {false, false}), -1);
}

INSTANTIATE_TEST_SUITE_P(Aims, BotAim, ::testing::Values(0.3f, 0.5f));

}  // namespace
}  // namespace quillop
