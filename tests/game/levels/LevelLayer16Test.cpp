/*
 * Tests a level where the player matches the lowest arrow of a column with one of three buttons
 * until a volcano erupts. A right press shifts the column and raises the pressure, which drives
 * the volcano's stages, fire and alarm; a wrong press puts the pressure back to 0.1 but keeps the
 * number matched. Presses count only while the level is live, from the first clock tick until the
 * eruption. The clock reading at the eruption, cut to whole seconds, becomes the score.
 */
#include "game/levels/LevelLayer16.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "game/framework/RandomDraws.h"
#include "game/framework/VisibleArea.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

using engine::Vec2;

// Pressure starts at 0.1 and gains 0.02 a press: 45 presses bring it nominally to 1.00, which is
// not yet enough, and the 46th to 1.02.
constexpr int kRightPressesToErupt = 46;

class LevelLayer16Test : public testing::LevelTest<LevelLayer16, 16> {
 protected:
  // Started and stepped to the first clock tick, the column standing.
  void startLive() {
    start();
    ASSERT_TRUE(stepUntil([this] { return game->live(); }, 3 * 60));
  }
  // The next kind, wrapping from 2 to 0, so it differs from the lowest arrow's kind. It needs
  // lowestKind to be 0 or more.
  int wrongKind() const { return (game->lowestKind() + 1) % 3; }
  // Presses straight into the level's handler, as many as a test needs.
  void pressRight(int times = 1) {
    // lowestKind is read again for each press, because a right press brings the next arrow to the
    // bottom.
    for (int i = 0; i < times; ++i) game->bottomButtonClicked(game->buttons()[game->lowestKind()].get());
  }
  void pressWrong() { game->bottomButtonClicked(game->buttons()[static_cast<size_t>(wrongKind())].get()); }
  // The side fire is an empty holder until its animation runs.
  bool fireBurns() const {
    return game->fireSprite()->isVisible() && game->fireSprite()->numberOfRunningActions() > 0;
  }
  float slotY(int n) const { return visible::bottom() + 340 + 110.0f * static_cast<float>(n); }
};

TEST_F(LevelLayer16Test, TheColumnIsFiftySeededArrowsTheLowestElevenDroppingIn) {
  // The fifty expected kinds are drawn first, lowest arrow first, and the stream is then seeded
  // again for the game. The match holds as long as the level draws nothing else before its column.
  srand48(testing::kLevelSeed);
  std::vector<int> kinds;
  for (int n = 0; n < LevelLayer16::kColumnDepth; ++n) kinds.push_back(draw::below(3));
  srand48(testing::kLevelSeed);
  start();
  driver.wait(0.5f);
  ASSERT_EQ(game->column().size(), 50u);
  for (int n = 0; n < 50; ++n) {
    const engine::Sprite* arrow = game->column()[static_cast<size_t>(n)];
    EXPECT_EQ(arrow->getTag(), LevelLayer16::kArrowTag + kinds[static_cast<size_t>(n)]) << n;
    EXPECT_EQ(arrow->getZOrder(), 8);
    if (n >= 11) {
      EXPECT_EQ(arrow->getPosition(), Vec2(138, slotY(n))) << n;
    }
  }
  EXPECT_EQ(game->column()[10]->getPositionY(), 1336) << "the eleventh waits 1 s before it drops";
  driver.wait(1.5f);
  for (int n = 0; n < 11; ++n) EXPECT_EQ(game->column()[static_cast<size_t>(n)]->getPosition(), Vec2(138, slotY(n)));
}

TEST_F(LevelLayer16Test, PressesBeforeTheFirstClockTickDoNothing) {
  start();
  driver.wait(1.0f);
  // Shows that an arrow is already there to match, so the presses fail because the level is not
  // live and not for want of a target.
  ASSERT_GE(game->lowestKind(), 0);
  ASSERT_FALSE(game->live());
  pressRight(3);
  EXPECT_EQ(game->matched(), 0);
  EXPECT_FLOAT_EQ(game->pressure(), 0.1f);
  EXPECT_FALSE(sound->wasStarted("level_16_true.mp3"));
}

TEST_F(LevelLayer16Test, ARightPressShiftsTheColumnRaisesTheMeterAndKeepsItFiftyDeep) {
  startLive();
  // The level is not yet live at 1.0 s, so this wait puts the press past 2.0 s, by when the
  // dropping arrows have reached their slots.
  driver.wait(1.0f);
  const engine::Sprite* second = game->column()[1];
  press(static_cast<size_t>(game->lowestKind()));
  EXPECT_EQ(game->matched(), 1);
  // The sum is made in double and rounded back to float; the exact comparison depends on that same
  // path.
  EXPECT_EQ(game->pressure(), static_cast<float>(static_cast<double>(0.1f) + 0.02));
  EXPECT_TRUE(sound->wasStarted("level_16_true.mp3"));
  // The matched arrow is still in the column right after the press, next to the new one added at
  // the top: 50 + 1.
  ASSERT_EQ(game->column().size(), 51u);
  EXPECT_EQ(game->column().back()->getPosition(), Vec2(138, slotY(49)));
  driver.wait(0.25f);
  EXPECT_EQ(second->getPosition(), Vec2(138, slotY(0)));
  EXPECT_EQ(game->column().back()->getPosition(), Vec2(138, slotY(49))) << "the new arrow does not shift";
}

TEST_F(LevelLayer16Test, AWrongPressEmptiesTheMeterAndLeavesTheArrowToMatch) {
  startLive();
  pressRight(3);
  const int lowest = game->lowestKind();
  const size_t wrong = static_cast<size_t>(wrongKind());
  press(wrong);
  EXPECT_FLOAT_EQ(game->pressure(), 0.1f);
  EXPECT_EQ(game->lowestKind(), lowest);
  EXPECT_EQ(game->matched(), 3);
  EXPECT_TRUE(sound->wasStarted("level_16_false.mp3"));
  EXPECT_TRUE(game->volcanoRuns(game->idle()));
  // The wrong press did not move the column, so the button is wrong for the same arrow again.
  press(wrong);
  EXPECT_EQ(game->matched(), 3) << "the same button stays wrong";
}

struct StageCase {
  int rightPresses;
  int stage;  // -1 idle, 0..3 volcanoStage1..4
  bool fire;
  bool alarm;
};

class VolcanoStages : public LevelLayer16Test, public ::testing::WithParamInterface<StageCase> {};

TEST_P(VolcanoStages, TheVolcanoStirsWithTheRightPressesInARow) {
  startLive();
  pressRight(GetParam().rightPresses);
  const engine::Action* running = GetParam().stage < 0 ? game->idle() : game->stage(GetParam().stage);
  EXPECT_TRUE(game->volcanoRuns(running));
  EXPECT_EQ(fireBurns(), GetParam().fire);
  EXPECT_EQ(game->alarm(), GetParam().alarm);
  EXPECT_EQ(game->meter()->getTexture() == game->redMeter(), GetParam().alarm);
  EXPECT_TRUE(game->live());
}

// Cases sit on both sides of each change of stage. Nominal pressure is 0.1 + 0.02 × presses, so 5
// presses make 0.20 and stay idle, while 15 make 0.40 and have already moved on. Sums rounded to
// float at each press need not land exactly on such round values, so these counts must be checked
// again if the step or the start changes.
INSTANTIATE_TEST_SUITE_P(Presses, VolcanoStages,
                         ::testing::Values(StageCase{5, -1, false, false}, StageCase{6, 0, false, false},
                                           StageCase{14, 0, false, false}, StageCase{15, 1, false, false},
                                           StageCase{24, 1, false, false}, StageCase{25, 2, true, false},
                                           StageCase{35, 2, true, false}, StageCase{36, 3, true, true},
                                           StageCase{45, 3, true, true}),
                         [](const auto& info) { return std::to_string(info.param.rightPresses) + "_right"; });

TEST_F(LevelLayer16Test, AWrongPressInTheLastStageStopsTheAlarmAndStartsTheCountAgain) {
  startLive();
  pressRight(40);
  ASSERT_TRUE(game->alarm());
  pressWrong();
  EXPECT_FALSE(game->alarm());
  EXPECT_NE(game->meter()->getTexture(), game->redMeter());
  EXPECT_FALSE(fireBurns());
  // The count starts over after the wrong press: the 40 earlier presses no longer help, and it
  // takes the full 46 to erupt.
  pressRight(kRightPressesToErupt - 1);
  EXPECT_TRUE(game->live());
  pressRight();
  EXPECT_FALSE(game->live());
  EXPECT_TRUE(game->volcanoRuns(game->erupting()));
}

TEST_F(LevelLayer16Test, TheEruptionStopsTheClockAndHandsOverWholeSeconds) {
  startLive();
  pressRight(kRightPressesToErupt);
  ASSERT_FALSE(game->live());
  EXPECT_TRUE(sound->wasStarted("level_16_angry.mp3"));
  const int ms = game->milliseconds();
  driver.wait(1.0f);
  EXPECT_EQ(game->milliseconds(), ms);
  // A press after the eruption is ignored, so matched stays at 46.
  pressRight();
  EXPECT_EQ(game->matched(), kRightPressesToErupt);
  EXPECT_EQ(tally(), nullptr);
  ASSERT_TRUE(reachTally(60));
  EXPECT_EQ(tally()->scoreString, std::to_string(ms / 1000));
}

TEST_F(LevelLayer16Test, TheClockShowsSecondsAndHundredthsOfItsUnits) {
  startLive();
  // 398 ticks of 31 make 12 338 units: "12" and "33".
  while (game->milliseconds() < 398 * 31) game->refreshScoreLabel();
  EXPECT_EQ(game->milliseconds(), 12338);
  EXPECT_EQ(game->secondsText(), "12");
  EXPECT_EQ(game->hundredthsText(), "33");
}

TEST_F(LevelLayer16Test, ARestartClearsTheOldColumnMeterAndClock) {
  startLive();
  pressRight(30);
  game->refreshMenuClicked(game->restartButton());
  EXPECT_FALSE(game->live());
  EXPECT_FLOAT_EQ(game->pressure(), 0.1f);
  EXPECT_EQ(game->matched(), 0);
  EXPECT_EQ(game->milliseconds(), 0);
  driver.wait(0.6f);
  int arrows = 0;
  // Arrows are told apart by tag, kArrowTag plus their kind, so no other child of the field may
  // carry a tag that high. Arrows left from the old column would push the count above 50.
  for (const auto& child : game->field()->getChildren()) arrows += child->getTag() >= LevelLayer16::kArrowTag ? 1 : 0;
  EXPECT_EQ(arrows, 50);
}

TEST_F(LevelLayer16Test, PauseHoldsTheClock) {
  startLive();
  game->pauseMenuClicked(game->pauseButton());
  // The clock is read one step after the pause, so a tick in that step does not count against it.
  driver.step();
  const int ms = game->milliseconds();
  driver.wait(1.0f);
  EXPECT_EQ(game->milliseconds(), ms);
}

TEST_F(LevelLayer16Test, TheBotEruptsTheVolcanoThroughTheButtons) {
  start();
  game->setBotEnabled(true);
  ASSERT_TRUE(reachTally(60 * 40));
  EXPECT_LE(std::stoi(tally()->scoreString), 11);
}

}  // namespace
}  // namespace quillop
