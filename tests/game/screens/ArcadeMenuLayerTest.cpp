// The arcade screen: the page a run shows, the roulette over the unplayed
// sets, the stage card, and the list between runs.
#include <cstdlib>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Menu.h"
#include "game/core/SavedKeys.h"
#include "game/screens/ArcadeMenuLayer.h"
#include "ScreenFixture.h"

namespace quillop {
namespace {

// The arcade screen is tested in its two modes. During a run it picks an unplayed level while
// opening, shows that level's page and a sliding stage card, then lets the roulette stop on the
// pick and start it; between runs it is a list to scroll and tap. The mode flag, the saved ranks
// and the random seed are all read on opening, so each test sets them before calling open.
class ArcadeMenuLayerTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    LevelManager::sharedLevelManager()->isArcade = 1;
  }
  // A saved arcade rank is what marks a level as played in this run, whether the rank is a pass or
  // a fail.
  static void played(int index, const char* rank) { Common::saveDataByKeyValue(keys::arcadeRank(levelName(index)), rank); }
  ArcadeMenuLayer* arcade = nullptr;
};

class FreshRun : public ArcadeMenuLayerTest, public ::testing::WithParamInterface<long> {};

TEST_P(FreshRun, PicksWithinTheFirstPageAndShowsIt) {
  // The target is already chosen when open returns, so seeding any later would have no effect on
  // it.
  srand48(GetParam());
  arcade = open<ArcadeMenuLayer>();
  EXPECT_GE(arcade->getTargetIndex(), 0);
  EXPECT_LT(arcade->getTargetIndex(), 6);
  EXPECT_EQ(arcade->getCandidates().size(), 6u);
  EXPECT_FLOAT_EQ(arcade->getScrollView()->getContentOffset().x, 0);
  EXPECT_TRUE(arcade->getPageIndicators()[0]->isVisible());
  EXPECT_FALSE(arcade->getScrollView()->isTouchEnabled());
}

INSTANTIATE_TEST_SUITE_P(Seeds, FreshRun, ::testing::Values(1L, 2L, 3L, 42L, 1234L, 99999L));

TEST_F(ArcadeMenuLayerTest, APassedPageMovesTheRunToTheNextPage) {
  // Level 2 gets the failing rank 6 and still counts as played, so the page is complete and the
  // run moves on to levels 6 to 11. The passed page keeps showing the failure on that set.
  for (int i = 0; i < 6; ++i) played(i, i == 2 ? "6" : "1");
  arcade = open<ArcadeMenuLayer>();
  EXPECT_GE(arcade->getTargetIndex(), 6);
  EXPECT_LT(arcade->getTargetIndex(), 12);
  // A page is 640 wide, and the content moves left by one width for each page.
  EXPECT_FLOAT_EQ(arcade->getScrollView()->getContentOffset().x, -640);
  EXPECT_EQ(itemTagsShowing(arcade, "score_6.png"), std::vector<int>{2});
}

class Roulette : public ArcadeMenuLayerTest, public ::testing::WithParamInterface<long> {};

// Positions 4 and 5 are the unplayed ones; clockwise, 4 comes before 5.
TEST_P(Roulette, StepsOnlyOverUnplayedSetsAndStartsTheChosenLevel) {
  for (int i = 0; i < 4; ++i) played(i, "2");
  srand48(GetParam());
  arcade = open<ArcadeMenuLayer>();
  const int target = arcade->getTargetIndex();
  ASSERT_TRUE(target == 4 || target == 5) << target;
  // Found before the highlight changes their pictures.
  std::vector<engine::Sprite*> sets;
  for (int i = 0; i < 6; ++i) sets.push_back(televisionOf(arcade, i));
  driver.wait(1.6f);
  // Only the two unplayed sets are flashing by now; the four played ones must have no action
  // running.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(sets[static_cast<size_t>(i)]->numberOfRunningActions() > 0, i >= 4) << i;

  // Two flashes, a step over each set up to the target, then the target itself.
  const int steps = target == 4 ? 1 : 2;
  // Target 4 takes one step and gives 1.6 s, target 5 takes two and gives 2.0 s. The waits below
  // stop 0.2 s before that moment and then 0.1 s after it, which pins the start from both sides.
  const float startsAfter = 0.1f + 0.4f * static_cast<float>(steps) + 0.6f + 0.5f;
  driver.wait(startsAfter - 0.2f);
  EXPECT_EQ(screen(), "ArcadeMenuLayer");
  driver.wait(0.3f);
  EXPECT_EQ(screen(), "ReadyLayer1");
  EXPECT_EQ(LevelManager::sharedLevelManager()->getCurrentLeve(), target);
  // Each flash, each step and the final highlight plays the sound once: four times for target 4,
  // five for target 5.
  EXPECT_EQ(soundsStarted("select.mp3"), 2 + steps + 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, Roulette, ::testing::Values(1L, 2L, 3L, 4L, 5L, 6L));

class StageCard : public ArcadeMenuLayerTest, public ::testing::WithParamInterface<int> {};

// The frame's number is the saved count of passes itself. The card starts beyond the right edge at
// 960, stops near the centre at 320, and has left on the other side, at -960, after 1.5 s.
TEST_P(StageCard, ShowsTheFrameOfThePassesSoFar) {
  Common::saveDataByKeyValue(keys::kArcadeReached, std::to_string(GetParam()));
  arcade = open<ArcadeMenuLayer>();
  ASSERT_NE(arcade->getStageCard(), nullptr);
  ASSERT_EQ(arcade->getStageCard()->getChildrenCount(), 1u);
  auto stage = dynamic_cast<engine::Sprite*>(arcade->getStageCard()->getChildren().front().get());
  ASSERT_NE(stage->getDisplayFrame(), nullptr);
  EXPECT_EQ(stage->getDisplayFrame()->getName(), "arcade_level_" + std::to_string(GetParam()) + ".png");
  EXPECT_FLOAT_EQ(arcade->getStageCard()->getPosition().x, 960);
  driver.wait(0.3f);
  EXPECT_NEAR(arcade->getStageCard()->getPosition().x, 320, 1);
  driver.wait(1.2f);
  EXPECT_FLOAT_EQ(arcade->getStageCard()->getPosition().x, -960);
}

INSTANTIATE_TEST_SUITE_P(Passes, StageCard, ::testing::Values(0, 1, 7, 23));

// The same two points start a level and lead home in the BetweenRuns tests, so it is the run that
// makes them dead here.
TEST_F(ArcadeMenuLayerTest, DuringARunTapsOnSetsAndTheHomeButtonDoNothing) {
  srand48(3);
  arcade = open<ArcadeMenuLayer>();
  driver.tap({171, 812});
  driver.tap({90, 1136 - 80});
  EXPECT_EQ(screen(), "ArcadeMenuLayer");
  EXPECT_EQ(soundsStarted("click.mp3"), 0);
}

TEST_F(ArcadeMenuLayerTest, ARunThatPlayedEveryLevelEndsOnGameOver) {
  for (int i = 0; i < 24; ++i) played(i, "3");
  arcade = open<ArcadeMenuLayer>();
  // The change to game over takes effect on the next frame, not inside open.
  driver.step();
  EXPECT_EQ(screen(), "GameOverLayer");
}

class BetweenRuns : public ArcadeMenuLayerTest {
 protected:
  void SetUp() override {
    ArcadeMenuLayerTest::SetUp();
    // The base fixture has just switched the run on, so this has to come after its SetUp.
    LevelManager::sharedLevelManager()->isArcade = 0;
  }
};

// The saved offset opens the second page, and a drag of 380 to the left settles on the third at
// -1280. Its top left set is therefore level 2 * 6 = 12, and starting it saves the new offset.
TEST_F(BetweenRuns, TheListScrollsFromTheSavedPageAndStartsATappedLevel) {
  Common::saveDataByKeyValue(keys::kScrollOffset, "-640.000000");
  arcade = open<ArcadeMenuLayer>();
  EXPECT_FLOAT_EQ(arcade->getScrollView()->getContentOffset().x, -640);
  driver.drag({480, 600}, {100, 600}, 0.5f);
  driver.wait(1);
  EXPECT_FLOAT_EQ(arcade->getScrollView()->getContentOffset().x, -1280);
  // This is long enough for the roulette to have begun in a run, so the silence shows that it
  // stays off between runs.
  driver.wait(2);
  EXPECT_EQ(soundsStarted("select.mp3"), 0);
  driver.tap({171, 812});
  EXPECT_EQ(screen(), "ReadyLayer1");
  EXPECT_EQ(LevelManager::sharedLevelManager()->getCurrentLeve(), 12);
  EXPECT_EQ(Common::getDataByKey(keys::kScrollOffset), "-1280.000000");
}

TEST_F(BetweenRuns, HomeGoesToTheModeSelectWithoutAClick) {
  arcade = open<ArcadeMenuLayer>();
  driver.tap({90, 1136 - 80});
  EXPECT_EQ(screen(), "ModeLayer");
  EXPECT_EQ(soundsStarted("click.mp3"), 0);
}

}  // namespace
}  // namespace quillop
