// Scroll views: dragging, gliding and springing back on their own timers,
// offsets set with and without animation, and sharing a touch with a menu
// inside the container.
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ScrollView.h"

namespace engine::testing {
namespace {

// Drives a four-page horizontal scroll view with simulated touches and checks where it rests and
// what it tells its delegate. The fixture is that delegate: each report stores the offset together
// with the dragging flag of that moment, so a test can tell reports made under the finger from
// later ones. A menu item inside the container counts its activations, which shows who received a
// touch.
struct ScrollReport {
  Vec2 offset;
  bool dragging;
};

class ScrollViewTest : public EngineTest, public ScrollViewDelegate {
 protected:
  // The base SetUp() must run first, since it makes the scene the view is added to. A container of
  // 2560 in a view of 640 gives offsets from -1920, the last page, to 0.
  void SetUp() override {
    EngineTest::SetUp();
    view = ScrollView::create({640, 1136});
    view->setDirection(ScrollDirection::Horizontal);
    view->getContainer()->setContentSize({640 * 4, 1136});
    view->setDelegate(this);
    auto item = MenuItem::create([this](MenuItem*) { ++activations; });
    item->setContentSize({200, 200});
    item->setPosition(320, 568);
    view->getContainer()->addChild(Menu::create({item}));
    scene->addChild(view);
  }
  void scrollViewDidScroll(ScrollView* v) override { reports.push_back({v->getContentOffset(), v->isDragging()}); }

  RefPtr<ScrollView> view;
  int activations = 0;
  std::vector<ScrollReport> reports;
};

TEST_F(ScrollViewTest, AnUnmovedTapOnAnItemActivatesItOnceAndDoesNotScroll) {
  driver.tap({320, 568});
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
  EXPECT_TRUE(reports.empty());
}

TEST_F(ScrollViewTest, ADragFromAnItemReachesBothTheViewAndTheMenu) {
  driver.down(0, {320, 568});
  step();
  EXPECT_TRUE(view->isDragging());
  driver.move(0, {319, 568});
  step();
  // One unit of movement is enough to scroll; there is no dead zone to cross first.
  EXPECT_EQ(view->getContentOffset(), Vec2(-1, 0));
  ASSERT_FALSE(reports.empty());
  EXPECT_TRUE(reports.back().dragging);
  driver.up(0, {319, 568});
  step();
  // A plain menu still fires: the item moved along under the finger. Lists
  // use a menu kind that ignores moved touches.
  EXPECT_EQ(activations, 1);
}

TEST_F(ScrollViewTest, TheFirstReportAfterReleaseCarriesTheOffsetAtRelease) {
  driver.drag({500, 568}, {180, 568}, 0.5f);
  const auto firstAfter = std::find_if(reports.begin(), reports.end(), [](const ScrollReport& r) { return !r.dragging; });
  ASSERT_NE(firstAfter, reports.end());
  // The finger travels 180 - 500 = -320, and no glide may be mixed into the first report after it
  // lifts.
  EXPECT_EQ(firstAfter->offset, Vec2(-320, 0));
}

TEST_F(ScrollViewTest, ReleasedPastTheStartItComesBackIntoRangeByItself) {
  driver.drag({100, 568}, {140, 568}, 0.2f);
  // Dragging right on the first page pulls the offset above 0, outside its range; the 120 steps
  // give it two seconds to return.
  EXPECT_GT(view->getContentOffset().x, 0);
  step(120);
  EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, ReleasedPastTheEndItComesBackToTheLastPage) {
  view->setContentOffset({-1920, 0});
  driver.drag({500, 568}, {300, 568}, 0.2f);
  step(120);
  EXPECT_EQ(view->getContentOffset(), Vec2(-1920, 0));
}

TEST_F(ScrollViewTest, GlidingStopsWhenTheOwnerCancelsTheViewsTimers) {
  driver.drag({500, 568}, {300, 568}, 0.1f);
  // The offset is well inside its range here, so the glide is the one movement left to stop.
  view->unscheduleAllSelectors();
  const Vec2 atRelease = view->getContentOffset();
  step(60);
  EXPECT_EQ(view->getContentOffset(), atRelease);
}

struct OffsetCase {
  float duration;
  int stepsToArrive;
};

class AnimatedOffset : public ScrollViewTest, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(AnimatedOffset, ArrivesOnTimeReportingEveryStep) {
  const auto [duration, steps] = GetParam();
  view->setContentOffsetInDuration({-640, 0}, duration);
  int taken = 0;
  // The limit turns a view that never arrives into a failed check instead of an endless loop.
  while (view->getContentOffset() != Vec2(-640, 0) && taken < 1000) {
    step();
    ++taken;
  }
  EXPECT_EQ(taken, steps);
  // A zero duration sets the offset within the call, so the loop takes no step, yet one report is
  // still due.
  EXPECT_EQ(reports.size(), static_cast<size_t>(std::max(1, steps)));
  EXPECT_EQ(reports.back().offset, Vec2(-640, 0));
}

INSTANTIATE_TEST_SUITE_P(Durations, AnimatedOffset,
                         ::testing::Values(OffsetCase{0, 0}, OffsetCase{0.1f, 6}, OffsetCase{0.5f, 30}));

TEST_F(ScrollViewTest, WithTouchesOffTheViewDoesNotScrollButItemsStillWork) {
  view->setTouchEnabled(false);
  driver.drag({500, 568}, {300, 568}, 0.1f);
  EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
  driver.tap({320, 568});
  // The count covers the whole test, so the drag before the tap must not have activated the item.
  EXPECT_EQ(activations, 1);
}

}  // namespace
}  // namespace engine::testing
