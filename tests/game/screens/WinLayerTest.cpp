// The win results: browsing the neighbours' results with wrapping at both
// ends, the scores shown, the lower panels on short screens, the pictures
// each language supplies, and the way back to the list.
#include <filesystem>

#include "engine/io/FileUtils.h"
#include "game/app/LoadingScene.h"
#include "game/bridges/ADHelp.h"
#include "game/core/Common.h"
#include "game/core/SavedKeys.h"
#include "game/screens/WinLayer.h"
#include "tests/game/screens/ScreenTest.h"

namespace quillop {
namespace {

class WinLayerTest : public ScreenTest {
 protected:
  // Looks the screen up afresh on every call and gives null when another screen is running, so
  // tests call it again after a press instead of keeping the pointer.
  WinLayer* win() { return dynamic_cast<WinLayer*>(screen()); }
  engine::Vec2 at(float x, float fromTop) const {
    const engine::Director& director = engine::Director::shared();
    return {x, director.getVisibleOrigin().y + director.getVisibleSize().height - fromTop};
  }
};

struct BrowseCase {
  int from;
  const char* button;
  int to;
};

// Puts the screen fixture and the browse cases together, so every case starts from the fresh state
// that SetUp leaves.
class WinBrowsing : public WinLayerTest, public ::testing::WithParamInterface<BrowseCase> {};

// The pressed arrow must change the current level as well as the picture, the world score and both
// units. The class check at the end shows that browsing stays on the win screen.
TEST_P(WinBrowsing, ShowsTheNeighbourAndMakesItCurrent) {
  // The last index is known only once the levels are loaded, so it is filled in here and not in
  // the case table.
  const int from = GetParam().from < 0 ? lastIndex() : GetParam().from;
  const int to = GetParam().to < 0 ? lastIndex() : GetParam().to;
  // Must come before the scene is made, since the screen shows the level that is current.
  makeCurrent(from);
  show(WinLayer::scene(false));
  press(GetParam().button);
  const Level& shown = levels().levels[static_cast<size_t>(to)];
  EXPECT_EQ(levels().getCurrentLeve(), to);
  EXPECT_EQ(win()->levelIcon->getTexture()->getSourceName(), "level_" + shown.name + "_icon.png");
  EXPECT_EQ(win()->worldScoreLabel->getString(), shown.worldScore);
  EXPECT_EQ(win()->worldUnitLabel->getString(), shown.scoreUnit);
  EXPECT_EQ(win()->myUnitLabel->getString(), shown.scoreUnit);
  EXPECT_TRUE(sound->wasStarted("click.mp3"));
  EXPECT_EQ(screenClass(), "WinLayer");
}

// -1 stands for the last level of the list.
INSTANTIATE_TEST_SUITE_P(Neighbours, WinBrowsing,
                         ::testing::Values(BrowseCase{-1, "win_tap_button1.png", 0},
                                           BrowseCase{0, "win_tap_button.png", -1},
                                           BrowseCase{5, "win_tap_button1.png", 6},
                                           BrowseCase{5, "win_tap_button.png", 4}));

// The score is saved before the screen is built so that it can be read from there. The press then
// moves on to level index 1, which has no score in the fresh store, so its own score label must be
// empty while the world score still has text.
TEST_F(WinLayerTest, ShowsTheStoredBestAndNothingForALevelNeverPlayed) {
  const Level& first = levels().levels[0];
  Common::saveDataByKeyValue(keys::levelScore(first.name), "17");
  show(WinLayer::scene(true));
  EXPECT_TRUE(win()->isNewRecord);
  EXPECT_EQ(win()->myScoreLabel->getString(), "17");
  EXPECT_EQ(win()->worldScoreLabel->getString(), first.worldScore);
  press("win_tap_button1.png");
  EXPECT_EQ(win()->myScoreLabel->getString(), "");
  EXPECT_FALSE(win()->worldScoreLabel->getString().empty());
}

// Compares a seven-digit score with a one-digit one. If the labels were placed by their centre or
// left edge, the right edge would move with the length of the text.
TEST_F(WinLayerTest, ScoresStayRightAlignedAtTheSameEdgeWhateverTheirLength) {
  Common::saveDataByKeyValue(keys::levelScore(levels().levels[0].name), "1234567");
  Common::saveDataByKeyValue(keys::levelScore(levels().levels[1].name), "3");
  show(WinLayer::scene(false));
  // Kept as a number because the press changes what the label shows.
  const float longRight = win()->myScoreLabel->boundingBox().maxX();
  press("win_tap_button1.png");
  EXPECT_FLOAT_EQ(win()->myScoreLabel->boundingBox().maxX(), longRight);
  EXPECT_FLOAT_EQ(longRight, 495);
}

// The panel heights are plain scene positions, while the share button's height is measured from
// the visible bottom edge.
struct HeightCase {
  float visibleHeight;
  float worldPanelY;
  float ownPanelY;
  float shareFromBottom;
  bool friendPanelShown;
};

class WinOnScreenHeights : public WinLayerTest, public ::testing::WithParamInterface<HeightCase> {};

// The cases 899 and 900 pin the limit: below a visible height of 900 the world panel drops by 30,
// the own panel by 20 and the share button by 13, and the friend panel is left out.
TEST_P(WinOnScreenHeights, ShortScreensLowerThePanels) {
  // The frame size has to be set before the screen is made, because the layout depends on the
  // visible height.
  engine::Director::shared().setFrameSize({640, GetParam().visibleHeight});
  show(WinLayer::scene(false));
  const float oy = engine::Director::shared().getVisibleOrigin().y;
  // Guards the indexing on the next line, which would be undefined on an empty list.
  ASSERT_EQ(shownSprites("win_world_bg.png").size(), 1u);
  EXPECT_FLOAT_EQ(shownSprites("win_world_bg.png")[0]->getPositionY(), GetParam().worldPanelY);
  EXPECT_FLOAT_EQ(shownSprites("win_me_bg.png")[0]->getPositionY(), GetParam().ownPanelY);
  // The labels follow their panels at fixed distances. With the world panel at 778 the score sits
  // at 773 and the unit at 753, and with the own panel at 623 the unit sits at 608.
  EXPECT_FLOAT_EQ(win()->worldScoreLabel->getPositionY(), GetParam().worldPanelY - 5);
  EXPECT_FLOAT_EQ(win()->worldUnitLabel->getPositionY(), GetParam().worldPanelY - 25);
  EXPECT_FLOAT_EQ(win()->myScoreLabel->getPositionY(), GetParam().ownPanelY);
  EXPECT_FLOAT_EQ(win()->myUnitLabel->getPositionY(), GetParam().ownPanelY - 15);
  ASSERT_NE(shownButton("share_hg.png"), nullptr);
  // Taking away the visible origin turns the scene position into a distance from the visible
  // bottom, which is how the case states it.
  EXPECT_FLOAT_EQ(shownButton("share_hg.png")->getPositionY() - oy, GetParam().shareFromBottom);
  EXPECT_EQ(shownSprites("win_friend_bg.png").size(), GetParam().friendPanelShown ? 1u : 0u);
}

// Checks the stacking from below: the top of the share button, then the banner, then the bottom
// edge of the player's own panel. Edges may touch but not overlap.
TEST_P(WinOnScreenHeights, TheBannerCoversNeitherTheShareButtonNorThePanels) {
  engine::Director::shared().setFrameSize({640, GetParam().visibleHeight});
  show(WinLayer::scene(false));
  // The call to at throws when the banner is missing, so the test fails cleanly instead of reading
  // past an empty list.
  const engine::Rect banner = shownSprites("win_zh_show.png").at(0)->boundingBox();
  const float oy = engine::Director::shared().getVisibleOrigin().y;
  EXPECT_LE(shownButton("share_hg.png")->boundingBox().maxY(), banner.minY());
  EXPECT_LE(banner.maxY(), shownSprites("win_me_bg.png").at(0)->boundingBox().minY());
  // Where the friend panel shows, as low as the layout puts it (285 over the
  // bottom) unless the share button needs the room.
  if (GetParam().friendPanelShown) {
    EXPECT_GE(banner.midY() - oy, 285);
  }
}

INSTANTIATE_TEST_SUITE_P(Heights, WinOnScreenHeights,
                         // Lowered by 20, the share button would reach onto the strip under it: it stops at 157.
                         ::testing::Values(HeightCase{852, 778, 623, 157, false}, HeightCase{899, 778, 623, 157, false},
                                           HeightCase{900, 808, 643, 170, true},
                                           HeightCase{1136, 808, 643, 170, true}));

// Walks the whole list with the next arrow, one press for each level, and checks both unit labels
// every time.
TEST_F(WinLayerTest, EveryLevelsUnitEndsInsideThePanelsAndShortOnesKeepTheirSize) {
  show(WinLayer::scene(false));
  for (size_t i = 0; i < levels().levelCount(); ++i) {
    // The labels are fetched again in each round, after the press has changed the level.
    for (engine::LabelTTF* unit : {win()->worldUnitLabel, win()->myUnitLabel}) {
      EXPECT_FLOAT_EQ(unit->boundingBox().minX(), 510) << unit->getString();
      EXPECT_LE(unit->boundingBox().maxX(), 590) << unit->getString();
      // The content size is the width before scaling, and the room from 510 to 590 is 80. A unit
      // 100 wide must therefore be scaled to 0.8 or less, while one of 80 or less keeps its full
      // size.
      EXPECT_EQ(unit->getScale() < 1, unit->getContentSize().width > 80) << unit->getString();
      if (unit->getString() == "S") {
        EXPECT_EQ(unit->getScale(), 1);
      }
    }
    press("win_tap_button1.png");
  }
}

// Sets a search path that the screen doesn't know, so leaving the language folder in the list or
// resetting it to a default would both be noticed.
TEST_F(WinLayerTest, TheBannerAndStripComeFromTheLanguageFolderAndThePathsComeBack) {
  engine::FileUtils::shared().setSearchPaths({"somewhere/"});
  show(WinLayer::scene(false));
  EXPECT_EQ(engine::FileUtils::shared().getSearchPaths(), std::vector<std::string>{"somewhere/"});
  for (const char* file : {"win_zh_show.png", "win_zh_ad.png"}) {
    ASSERT_EQ(shownSprites(file).size(), 1u) << file;
    // A width above zero shows that the picture was really found and loaded, beyond a sprite
    // carrying its name.
    EXPECT_GT(shownSprites(file)[0]->getContentSize().width, 0) << file;
  }
}

TEST_F(WinLayerTest, TheBannerBlinksThreeTimesThenStaysShown) {
  show(WinLayer::scene(false));
  // The pointer is kept for the whole loop because shownSprites skips hidden nodes and would lose
  // the banner in the middle of a blink.
  engine::Node* banner = shownSprites("win_zh_show.png").at(0);
  int hides = 0;
  bool wasShown = true;
  for (int i = 0; i < 120; ++i) {
    driver.step();
    // Counts only the change from shown to hidden, so a blink that lasts several steps counts
    // once. The 120 steps cover two seconds.
    if (wasShown && !banner->isVisible()) ++hides;
    wasShown = banner->isVisible();
  }
  EXPECT_EQ(hides, 3);
  EXPECT_TRUE(banner->isVisible());
}

// The list is not opened directly: the button leads to a LoadingScene whose target names the menu.
// The step inside press lets that replacement happen before the screen is looked up.
TEST_F(WinLayerTest, TheListButtonGoesBackThroughTheSplashToTheLevelList) {
  show(WinLayer::scene(false));
  press("button_list.png");
  auto* splash = dynamic_cast<LoadingScene*>(screen());
  ASSERT_NE(splash, nullptr) << screenClass();
  EXPECT_EQ(splash->target, TargetMenuLayer);
  EXPECT_TRUE(sound->wasStarted("click.mp3"));
}

// Entering must hide the ad but leave it aligned to the bottom (-1). Leaving must hide it too and
// align it to the top (1), centred across (0).
TEST_F(WinLayerTest, TheBannerAdIsHiddenWhileItShowsAndMovedToTheTopWhenItLeaves) {
  AdBannerView* banner = ADHelp::sharedInstance()->getView();
  ADHelp::sharedInstance()->showAD();
  ADHelp::sharedInstance()->moveToBottom();
  show(WinLayer::scene(false));
  EXPECT_FALSE(banner->isVisible());
  EXPECT_EQ(banner->getVerticalAlignment(), -1);
  // Shown again on purpose, since otherwise the ad would still be hidden from entering and the
  // check after leaving would prove nothing.
  ADHelp::sharedInstance()->showAD();
  press("button_list.png");
  EXPECT_FALSE(banner->isVisible());
  EXPECT_EQ(banner->getHorizontalAlignment(), 0);
  EXPECT_EQ(banner->getVerticalAlignment(), 1);
}

TEST_F(WinLayerTest, ShareSavesTheCaptureHandsItOnAndPutsTheScreenBack) {
  // Off the host the share lands in the pictures folder under the home folder.
  show(WinLayer::scene(false));
  press("share_hg.png");
  EXPECT_TRUE(std::filesystem::exists(folder / "share.jpg"));
  // is_empty throws when the folder doesn't exist, so this also needs the share to have created
  // it.
  EXPECT_FALSE(std::filesystem::is_empty(folder / "Pictures"));
  // The screen must stand at the origin again once the capture is done.
  EXPECT_EQ(win()->getPosition(), engine::Vec2(0, 0));
  EXPECT_TRUE(sound->wasStarted("click.mp3"));
}

}  // namespace
}  // namespace quillop
