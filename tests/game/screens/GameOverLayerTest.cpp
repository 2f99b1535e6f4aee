// Game over: the stage reached, the run's average grade, and the reset that
// home makes.
#include "engine/render/SpriteFrame.h"
#include "engine/scene/LabelTTF.h"
#include "game/core/SavedKeys.h"
#include "game/screens/ArcadeMenuLayer.h"
#include "game/screens/ArcadeRunGrade.h"
#include "game/screens/GameOverLayer.h"
#include "ScreenFixture.h"

namespace quillop {
namespace {

// Saved keys stand in for a finished arcade run, and each test then opens the game over screen and
// searches its node tree for labels and pictures. The average comes from the ranks saved per
// level, while the stage picture comes from the separate count of passes. Tapping home clears both
// for the next run, which the last tests confirm in the saved data and on a newly opened arcade
// screen. Everything must be saved before the screen opens.
bool showsLabel(const engine::Node* node, const std::string& text) {
  if (auto label = dynamic_cast<const engine::LabelTTF*>(node)) {
    // The text must match exactly, and a label that is itself hidden does not count; the search
    // then goes on among its children.
    if (label->getString() == text && label->isVisible()) return true;
  }
  for (const auto& child : node->getChildren()) {
    if (showsLabel(child.get(), text)) return true;
  }
  return false;
}

// The first sprite under the node showing a frame whose name starts with the prefix.
const engine::Sprite* spriteWithFrame(const engine::Node* node, const std::string& prefix) {
  if (auto sprite = dynamic_cast<const engine::Sprite*>(node)) {
    // rfind with position 0 can match only at the start, which makes it a prefix test. A sprite
    // without a frame is passed over before its name is read.
    if (sprite->getDisplayFrame() && sprite->getDisplayFrame()->getName().rfind(prefix, 0) == 0) return sprite;
  }
  for (const auto& child : node->getChildren()) {
    if (const engine::Sprite* found = spriteWithFrame(child.get(), prefix)) return found;
  }
  return nullptr;
}

class GameOverLayerTest : public ScreenFixture {
 protected:
  // The place in the list is the level's index, and an empty entry saves an empty rank, which
  // counts as not played.
  static void ranks(const std::vector<const char*>& list) {
    for (size_t i = 0; i < list.size(); ++i) Common::saveDataByKeyValue(keys::arcadeRank(levelName(static_cast<int>(i))), list[i]);
  }
};

struct AverageCase {
  const char* what;
  std::vector<const char*> ranks;
  const char* letter;
};

class Average : public GameOverLayerTest, public ::testing::WithParamInterface<AverageCase> {};

// The division drops the remainder: ranks 0 and 1 give 0, an S, and 0, 6 and 6 give 12 / 3 = 4, a
// D. Unplayed levels are in neither the sum nor the count, and a run without results gets an F.
TEST_P(Average, IsTheLetterOfTheIntegerMeanRank) {
  ranks(GetParam().ranks);
  GameOverLayer* over = open<GameOverLayer>();
  EXPECT_TRUE(showsLabel(over, std::string("AVERAGE : ") + GetParam().letter));
}

INSTANTIATE_TEST_SUITE_P(Runs, Average,
                         ::testing::Values(AverageCase{"ZeroOneTwoIsA", {"0", "1", "2"}, "A"},
                                           AverageCase{"ZeroOneRoundsDownToS", {"0", "1"}, "S"},
                                           AverageCase{"OnlyFailsIsF", {"6", "6"}, "F"},
                                           AverageCase{"NoResultsIsF", {}, "F"},
                                           AverageCase{"FailsPullTheMeanDown", {"0", "6", "6"}, "D"},
                                           AverageCase{"AllFivesIsE", {"5", "5", "5"}, "E"},
                                           AverageCase{"UnplayedLevelsDoNotCount", {"", "3", ""}, "C"}),
                         [](const auto& info) { return std::string(info.param.what); });

struct LetterCase {
  int rank;
  const char* letter;
};

class Letters : public ::testing::TestWithParam<LetterCase> {};

TEST_P(Letters, NameTheRanks) { EXPECT_EQ(gradeLetter(GetParam().rank), GetParam().letter); }

// A rank below the scale is an F as well, the same as 6.
INSTANTIATE_TEST_SUITE_P(Ranks, Letters,
                         ::testing::Values(LetterCase{0, "S"}, LetterCase{1, "A"}, LetterCase{2, "B"}, LetterCase{3, "C"},
                                           LetterCase{4, "D"}, LetterCase{5, "E"}, LetterCase{6, "F"},
                                           LetterCase{-1, "F"}));

// One failed level and no saved count of passes leave no stage to picture, so a plain 0 takes its
// place.
TEST_F(GameOverLayerTest, ARunThatPassedNothingShowsAWhiteZero) {
  ranks({"6"});
  GameOverLayer* over = open<GameOverLayer>();
  EXPECT_TRUE(showsLabel(over, "0"));
  EXPECT_EQ(spriteWithFrame(over, "arcade_level_"), nullptr);
  EXPECT_TRUE(showsLabel(over, "GAME OVER"));
  EXPECT_TRUE(showsLabel(over, "REACHED STAGE"));
}

// After three passes the picture is number 2, one less than the count. The arcade screen's stage
// card differs, using the count itself.
TEST_F(GameOverLayerTest, TheStagePictureIsTheOneBeforeTheCountOfPasses) {
  Common::saveDataByKeyValue(keys::kArcadeReached, "3");
  GameOverLayer* over = open<GameOverLayer>();
  ASSERT_NE(spriteWithFrame(over, "arcade_level_"), nullptr);
  EXPECT_EQ(spriteWithFrame(over, "arcade_level_")->getDisplayFrame()->getName(), "arcade_level_2.png");
  EXPECT_FALSE(showsLabel(over, "0"));
}

TEST_F(GameOverLayerTest, HomeClearsTheRunButKeepsTheBest) {
  Common::saveDataByKeyValue(keys::kArcadeReached, "5");
  Common::saveDataByKeyValue(keys::kArcadeFailed, "4");
  // The best result outlives the run, so home must leave it alone while it resets the two counters
  // to "0".
  Common::saveDataByKeyValue(keys::kArcadeBest, "9");
  ranks({"1", "6", "0"});
  Common::saveDataByKeyValue(keys::arcadeScore(levelName(0)), "42");
  Common::saveDataByKeyValue(keys::levelRank(levelName(0)), "2");
  open<GameOverLayer>();
  // The button sits 100 above the visible bottom, so the tap follows the visible origin.
  driver.tap({320, engine::Director::shared().getVisibleOrigin().y + 100});
  EXPECT_EQ(screen(), "IntroLayer");
  EXPECT_EQ(soundsStarted("click.mp3"), 1);
  EXPECT_EQ(Common::getDataByKey(keys::kArcadeReached), "0");
  EXPECT_EQ(Common::getDataByKey(keys::kArcadeFailed), "0");
  EXPECT_EQ(Common::getDataByKey(keys::kArcadeBest), "9");
  // All 24 levels are checked, including those the run never reached, as one leftover rank would
  // mark its level as played in the next run.
  for (int i = 0; i < 24; ++i) {
    EXPECT_EQ(Common::getDataByKey(keys::arcadeRank(levelName(i))), "") << i;
    EXPECT_EQ(Common::getDataByKey(keys::arcadeScore(levelName(i))), "") << i;
  }
  // Stage results are not the run's.
  EXPECT_EQ(Common::getDataByKey(keys::levelRank(levelName(0))), "2");
}

// Seven saved ranks would complete page one and send the next run to page two. A target below 6
// therefore shows that they are gone, and frame 0 on the stage card shows the same for the count
// of passes.
TEST_F(GameOverLayerTest, AfterTheResetTheNextRunStartsAtStageZeroOnPageOne) {
  Common::saveDataByKeyValue(keys::kArcadeReached, "7");
  for (int i = 0; i < 7; ++i) Common::saveDataByKeyValue(keys::arcadeRank(levelName(i)), "1");
  open<GameOverLayer>();
  driver.tap({320, engine::Director::shared().getVisibleOrigin().y + 100});
  // The run flag is switched on only after home has made the reset and before the arcade screen
  // opens, which reads it to choose its mode.
  LevelManager::sharedLevelManager()->isArcade = 1;
  auto* arcade = open<ArcadeMenuLayer>();
  EXPECT_LT(arcade->getTargetIndex(), 6);
  auto stage = dynamic_cast<engine::Sprite*>(arcade->getStageCard()->getChildren().front().get());
  EXPECT_EQ(stage->getDisplayFrame()->getName(), "arcade_level_0.png");
}

}  // namespace
}  // namespace quillop
