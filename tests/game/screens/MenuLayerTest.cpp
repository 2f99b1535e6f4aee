// The level list: badges from saved results and progress, the layouts by
// screen height, the page snap, the banners, the first-visit guide and the
// page kept across a level.
#include <algorithm>

#include "engine/base/Format.h"
#include "game/core/SavedKeys.h"
#include "game/screens/MenuLayer.h"
#include "ScreenFixture.h"

namespace quillop {
namespace {

using engine::Vec2;

// The tests write saved keys, open the list, then look up menu items by image and tag or move the
// list with driver. An item's tag is its level's index in the list. Six sets make a page and pages
// are 640 points apart, so page n rests at scroll offset -640n and begins with level 6n. Saved
// keys and the frame size have to be set before open, because the screen is built from them.
bool contains(const std::vector<int>& tags, int tag) { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

class MenuLayerTest : public ScreenFixture {
 protected:
  // The key is written after the base set-up, which prepares the fresh store. It marks the list as
  // visited, so the guide does not cover the sets and take the first tap.
  void SetUp() override {
    ScreenFixture::SetUp();
    Common::saveDataByKeyValue(keys::kMenuLaunch, "1");
  }
  // Not owned: the running scene holds the layer. Fetch it again after each open, and do not use
  // it once a tap has led to another screen.
  MenuLayer* list = nullptr;
};

struct BadgeCase {
  // Becomes the test's name through the generator below, so it has to be unique and made of
  // letters, digits or underscores.
  const char* what;
  int index;
  const char* rank;   // saved under the level's "_rank", "" for none
  const char* state;  // saved under its "_state", "" for none
  const char* badge;  // the badge the set shows, "" for none
};

class Badges : public MenuLayerTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(Badges, FollowTheSavedResultAndProgress) {
  const BadgeCase& c = GetParam();
  // An empty text leaves the key unwritten instead of storing an empty value.
  if (*c.rank) Common::saveDataByKeyValue(keys::levelRank(levelName(c.index)), c.rank);
  if (*c.state) Common::saveDataByKeyValue(keys::levelState(levelName(c.index)), c.state);
  list = open<MenuLayer>();
  for (const char* badge : {"score_0.png", "score_2.png", "score_6.png", "new.png"}) {
    // Checks both ways: the level's index must be among the tags for its own badge and missing for
    // the other three. For index 7 with rank 6, score_6.png must be there and new.png must not,
    // although its state is "1". A case without a badge expects all four to be missing.
    EXPECT_EQ(contains(itemTagsShowing(list, badge), c.index), std::string(badge) == c.badge) << badge;
  }
}

// The first level counts as open without a saved state, while index 1 needs one. Index 19 lies on
// page 19 / 6 = 3, so badges are also checked on a page that is not in view.
INSTANTIATE_TEST_SUITE_P(
    Sets, Badges,
    ::testing::Values(BadgeCase{"FirstLevelIsNewWithoutAStateKey", 0, "", "", "new.png"},
                      BadgeCase{"FirstLevelWithAResultShowsItsRank", 0, "2", "", "score_2.png"},
                      BadgeCase{"OpenedLevelIsNew", 1, "", "1", "new.png"},
                      BadgeCase{"NeverOpenedLevelHasNoBadge", 1, "", "", ""},
                      BadgeCase{"FailedLevelShowsItsFailRank", 7, "6", "1", "score_6.png"},
                      BadgeCase{"TopRankOnALaterPage", 19, "0", "1", "score_0.png"}),
    [](const auto& info) { return std::string(info.param.what); });

// Comparing the whole tag lists also proves that no other set carries either badge.
TEST_F(MenuLayerTest, ThePassedLevelShowsItsBadgeAndTheNextOpenedOneIsNew) {
  Common::saveDataByKeyValue(keys::levelRank(levelName(0)), "3");
  Common::saveDataByKeyValue(keys::levelState(levelName(1)), "1");
  list = open<MenuLayer>();
  EXPECT_EQ(itemTagsShowing(list, "score_3.png"), std::vector<int>{0});
  EXPECT_EQ(itemTagsShowing(list, "new.png"), std::vector<int>{1});
}

// Rank "0" is the best result, so already "1" must leave the television still.
TEST_F(MenuLayerTest, OnlyATopRankMakesTheTelevisionAnimate) {
  Common::saveDataByKeyValue(keys::levelRank(levelName(0)), "0");
  Common::saveDataByKeyValue(keys::levelRank(levelName(1)), "1");
  list = open<MenuLayer>();
  ASSERT_NE(televisionOf(list, 0), nullptr);
  EXPECT_EQ(televisionOf(list, 0)->numberOfRunningActions(), 1u);
  EXPECT_EQ(televisionOf(list, 1)->numberOfRunningActions(), 0u);
}

struct LayoutCase {
  float visibleHeight;
  // Place on the first page, which is also the level's index there: 0 to 5.
  int slot;
  float scale;
  Vec2 icon;
};

class Layouts : public MenuLayerTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layouts, FollowTheVisibleHeight) {
  const LayoutCase& c = GetParam();
  // Has to come before open, since the layout is chosen from the visible height when the list is
  // built.
  engine::Director::shared().setFrameSize({640, c.visibleHeight});
  list = open<MenuLayer>();
  engine::Node* icon = itemShowing(list, "level_" + levelName(c.slot) + "_icon.png", c.slot);
  ASSERT_NE(icon, nullptr);
  EXPECT_FLOAT_EQ(icon->getScaleX(), c.scale);
  EXPECT_FLOAT_EQ(icon->getPosition().x, c.icon.x);
  EXPECT_FLOAT_EQ(icon->getPosition().y, c.icon.y);
}

// Above 1000 points the sets hang on the middle of the screen: slot 0 is 248 above it, so 1136 / 2
// + 248 = 816 and 1001 / 2 + 248 = 748.5. At 1000 another spacing starts, with slot 0 at 500 + 278
// = 778. At 900 the sets are also scaled to 0.9 and their columns move inwards.
INSTANTIATE_TEST_SUITE_P(Heights, Layouts,
                         ::testing::Values(LayoutCase{1136, 0, 1.0f, {171, 816}}, LayoutCase{1001, 0, 1.0f, {171, 748.5f}},
                                           LayoutCase{1001, 5, 1.0f, {467, 198.5f}},
                                           LayoutCase{1000, 0, 1.0f, {171, 778}}, LayoutCase{1000, 4, 1.0f, {467, 523}},
                                           LayoutCase{900, 0, 0.9f, {190, 754}}, LayoutCase{900, 5, 0.9f, {478, 254}}));

TEST_F(MenuLayerTest, ReturningFromALevelShowsTheSamePage) {
  list = open<MenuLayer>();
  // Offset -1280 is page 2, so a tap on its first set starts level 6 * 2 + 0 = 12.
  list->getScrollView()->setContentOffset({-1280, 0});
  driver.tap({171, 812});
  // The offset is stored as text with six decimals; the next opening reads it back to find its
  // page.
  EXPECT_EQ(Common::getDataByKey(keys::kScrollOffset), "-1280.000000");
  EXPECT_EQ(LevelManager::sharedLevelManager()->getCurrentLeve(), 12);
  EXPECT_EQ(screen(), "ReadyLayer1");
  EXPECT_EQ(soundsStarted("click.mp3"), 1);

  list = open<MenuLayer>();
  EXPECT_FLOAT_EQ(list->getScrollView()->getContentOffset().x, -1280);
  EXPECT_EQ(list->pageNumber(), 2);
}

class AnyPartOfASet : public MenuLayerTest, public ::testing::WithParamInterface<Vec2> {};

// The first set's icon sits at (171, 816): its television, icon, number plate
// and "new" badge all start it.
TEST_P(AnyPartOfASet, StartsItsLevel) {
  // The fixture already chose level 0, so another level is set first; otherwise the check at the
  // end would hold even if the tap did nothing.
  LevelManager::sharedLevelManager()->setCurrentLevel(5);
  list = open<MenuLayer>();
  driver.tap(GetParam());
  EXPECT_EQ(screen(), "ReadyLayer1");
  EXPECT_EQ(LevelManager::sharedLevelManager()->getCurrentLeve(), 0);
}

INSTANTIATE_TEST_SUITE_P(Points, AnyPartOfASet,
                         ::testing::Values(Vec2{171, 816}, Vec2{60, 750}, Vec2{71, 906}, Vec2{186, 921}));

struct DragCase {
  const char* what;
  float startOffset;
  float dragBy;  // points, negative to the left
  float settlesAt;
};

class Drags : public MenuLayerTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Drags, SnapToAPageOnlyWithinTheEnds) {
  const DragCase& c = GetParam();
  list = open<MenuLayer>();
  list->getScrollView()->setContentOffset({c.startOffset, 0});
  // Keep the finger on the screen: its right edge is at 639.
  const float from = c.dragBy < 0 ? 480 : 160;
  driver.drag({from, 600}, {from + c.dragBy, 600}, 0.5f);
  // Leaves time for the snap to come to rest after the finger lifts.
  driver.wait(1.5f);
  EXPECT_NEAR(list->getScrollView()->getContentOffset().x, c.settlesAt, 0.01f);
}

// The offset at release decides. Down to -320 the list goes to page 0 and from -321 to page 1,
// whichever way it was dragged: 0 - 320 returns, 0 - 321 moves on, -640 + 320 = -320 moves on and
// -640 + 319 = -321 returns. The last page rests at -1920, three pages of 640, and neither end can
// be passed.
INSTANTIATE_TEST_SUITE_P(
    Releases, Drags,
    ::testing::Values(DragCase{"HalfAPageLeftReturns", 0, -320, 0}, DragCase{"OnePointMoreLeftMovesOn", 0, -321, -640},
                      // Going right, the half-way mark itself already belongs to the page before.
                      DragCase{"HalfAPageRightMovesOn", -640, 320, 0},
                      DragCase{"OnePointLessRightReturns", -640, 319, -640},
                      DragCase{"ShortDragReturns", -1280, -100, -1280},
                      DragCase{"PastTheLastPageSpringsBack", -1920, -321, -1920},
                      DragCase{"PastTheFirstPageSpringsBack", 0, 321, 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(MenuLayerTest, TheSnapShowsTheNewPagesIndicator) {
  list = open<MenuLayer>();
  // 400 points to the left is more than half of a 640-point page, so the list moves on to page 1.
  driver.drag({500, 600}, {100, 600}, 0.5f);
  driver.wait(1);
  EXPECT_EQ(list->pageNumber(), 1);
  EXPECT_FALSE(list->getPageIndicators()[0]->isVisible());
  EXPECT_TRUE(list->getPageIndicators()[1]->isVisible());
}

struct BannerCase {
  const char* what;
  int page;
  // Chooses between the two groups of banners on the later pages: an open page p shows banner p, a
  // closed one banner 3 + p. The first page shows banner 0 without any saved state.
  bool firstLevelOfPageOpen;
  size_t banner;  // get 4, 10, 16, 24, then need 4, 10, 16
};

class Banners : public MenuLayerTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(Banners, RiseTwoSecondsAfterThePageShows) {
  const BannerCase& c = GetParam();
  if (c.firstLevelOfPageOpen) Common::saveDataByKeyValue(keys::levelState(levelName(6 * c.page)), "1");
  // Seeds the offset in the format the list itself saves, so that it opens straight on the wanted
  // page.
  Common::saveDataByKeyValue(keys::kScrollOffset, engine::format("%f", -640.0f * static_cast<float>(c.page)));
  list = open<MenuLayer>();
  const float oy = engine::Director::shared().getVisibleOrigin().y;
  driver.wait(1.9f);
  // Just before two seconds the banner still waits 60 points below the visible bottom edge.
  EXPECT_FLOAT_EQ(list->getBottomBanners()[c.banner]->getPosition().y, oy - 60);
  driver.wait(0.3f);
  // At 2.2 seconds the page's own banner has finished its rise to 60 above the edge, and the
  // others must not have moved.
  for (size_t b = 0; b < list->getBottomBanners().size(); ++b) {
    EXPECT_FLOAT_EQ(list->getBottomBanners()[b]->getPosition().y, b == c.banner ? oy + 60 : oy - 60) << b;
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, Banners,
                         ::testing::Values(BannerCase{"FirstPage", 0, false, 0}, BannerCase{"SecondClosed", 1, false, 4},
                                           BannerCase{"SecondOpen", 1, true, 1}, BannerCase{"ThirdClosed", 2, false, 5},
                                           BannerCase{"ThirdOpen", 2, true, 2}, BannerCase{"FourthClosed", 3, false, 6},
                                           BannerCase{"FourthOpen", 3, true, 3}),
                         [](const auto& info) { return std::string(info.param.what); });

class BannerRoom : public MenuLayerTest, public ::testing::WithParamInterface<engine::Size> {};

// The banner stays up; the sets shrink where they would reach under it or
// past the sides.
TEST_P(BannerRoom, TheSetsStandAboveTheBannerAndInsideTheSides) {
  auto& director = engine::Director::shared();
  director.setFrameSize(GetParam());
  list = open<MenuLayer>();
  const float oy = director.getVisibleOrigin().y;
  // Far longer than the rise takes, so a banner that went down again would be noticed.
  driver.wait(6);
  engine::Sprite* banner = list->getBottomBanners()[0];
  EXPECT_FLOAT_EQ(banner->getPosition().y, oy + 60);
  const float bannerTop = banner->boundingBox().maxY();
  const float left = director.getVisibleOrigin().x;
  const float right = left + director.getVisibleSize().width;
  for (int index = 0; index < 6; ++index) {
    engine::MenuItemSprite* set = itemShowing(list, "television.png", index);
    ASSERT_NE(set, nullptr);
    // The corners are taken in world space, so the scale of the set and the place of its parents
    // are included.
    const Vec2 low = set->convertToWorldSpace({0, 0});
    const Vec2 high = set->convertToWorldSpace({set->getContentSize().width, set->getContentSize().height});
    EXPECT_GT(low.y, bannerTop) << index;
    EXPECT_GE(low.x, left) << index;
    EXPECT_LE(high.x, right) << index;
  }
}

// Includes a screen wider than 640 and one narrower, where the sides are what limits the sets.
INSTANTIATE_TEST_SUITE_P(Screens, BannerRoom,
                         ::testing::Values(engine::Size{640, 1136}, engine::Size{852, 1136}, engine::Size{640, 960},
                                           engine::Size{487, 1136}));

TEST_F(MenuLayerTest, TheGuideShowsOnTheFirstVisitOnlyAndATapClosesIt) {
  // Takes back the mark from SetUp, so that this opening counts as the first visit.
  Common::saveDataByKeyValue(keys::kMenuLaunch, "");
  list = open<MenuLayer>();
  EXPECT_EQ(itemTagsShowing(list, "guide_bg.png").size(), 1u);
  // The visit is marked as soon as the guide shows, before the tap that closes it.
  EXPECT_EQ(Common::getDataByKey(keys::kMenuLaunch), "1");
  driver.tap({320, 900});
  EXPECT_TRUE(itemTagsShowing(list, "guide_bg.png").empty());
  EXPECT_EQ(screen(), "MenuLayer");

  list = open<MenuLayer>();
  EXPECT_TRUE(itemTagsShowing(list, "guide_bg.png").empty());
}

TEST_F(MenuLayerTest, BackGoesHomeWithAClick) {
  list = open<MenuLayer>();
  driver.tap({90, 1136 - 90});
  EXPECT_EQ(screen(), "IntroLayer");
  EXPECT_EQ(soundsStarted("click.mp3"), 1);
  // The list starts the menu music, and the home screen starts it again.
  EXPECT_EQ(soundsStarted("bg_all.mp3"), 2);
}

}  // namespace
}  // namespace quillop
