/*
 * Keeps the scroll view resting on whole pages and the indicator in step with it. The content
 * offset tells the page: 0 for the first, -640 for the second and so on. The end of a drag starts
 * a snap, and a timer calls `pageControlChanged` once the snap is over. A subclass has to call
 * `addPages` before the methods that use the scroll view and indicators made there.
 */
#include "game/screens/PagedListLayer.h"

#include <cmath>

#include "engine/base/Format.h"
#include "engine/base/NumberText.h"
#include "engine/scene/Director.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/framework/ReadyLayer1.h"
#include "game/framework/VisibleArea.h"

namespace quillop {
namespace {

constexpr float kPageWidth = 640;
// Points per second of the snap.
constexpr float kSnapSpeed = 3000;
const char* const kPageControlTimer = "page_control";

}  // namespace

PagedListLayer::PagedListLayer()
    : ox(visible::left()), oy(visible::bottom()), top(visible::top()), layout(ListLayout::forVisibleHeight(visible::height())) {}

float PagedListLayer::indicatorTop(float indicatorY) {
  return indicatorY + engine::Sprite::create("rank_page_1.png")->getContentSize().height / 2;
}

void PagedListLayer::addPages(std::function<void(const LevelSet&, PageItems&)> decorate, bool withNewBadges,
                              float indicatorY, float floor) {
  auto background = engine::Sprite::create("blue_bg.png");
  background->setPosition(320, 568);
  addChild(background);

  auto view = engine::ScrollView::create(
      {640, 1136}, buildLevelPages({layout, oy, top, [this](engine::MenuItem* item) { levelMenuClicked(item); },
                                    std::move(decorate), withNewBadges, floor}));
  view->setPosition(0, 0);
  view->setDirection(engine::ScrollDirection::Horizontal);
  view->setDelegate(this);
  scrollView = view.get();
  addChild(view);

  // All four stand on the same spot and stay visible together until the first `pageControlChanged`
  // hides all but one.
  for (int page = 1; page <= 4; ++page) {
    auto indicator = engine::Sprite::create(engine::format("rank_page_%d.png", page));
    indicator->setPosition(320, indicatorY);
    pageIndicators.push_back(indicator.get());
    addChild(indicator);
  }
}

void PagedListLayer::restoreScrollOffset() {
  const float x = static_cast<float>(engine::parseLeadingDouble(Common::getDataByKey(keys::kScrollOffset)));
  scrollView->setContentOffset({x, 0});
}

void PagedListLayer::startLevelKeepingPage(int index) const {
  // Stored as text, -1280.000000 for the third page, which `restoreScrollOffset` parses back.
  Common::saveDataByKeyValue(keys::kScrollOffset, engine::format("%f", scrollView->getContentOffset().x));
  LevelManager::sharedLevelManager()->setCurrentLevel(index);
  engine::Director::shared().replaceScene(ReadyLayer1::scene(true));
}

void PagedListLayer::scrollViewDidScroll(engine::ScrollView* view) {
  if (view->isDragging()) {
    wasDragging = true;
    return;
  }
  // The snap moves the view too; with the flag cleared, its own scroll calls end here and don't
  // start another.
  if (!wasDragging) return;
  wasDragging = false;
  // Beyond either end the view springs back by itself.
  const float x = view->getContentOffset().x;
  const float lastPage = -kPageWidth * static_cast<float>(levelPageCount() - 1);
  if (x >= lastPage && x <= 0) adjustScrollView();
}

void PagedListLayer::adjustScrollView() {
  scrollView->unscheduleAllSelectors();
  const engine::Vec2 offset = scrollView->getContentOffset();
  // Rounded, not truncated: a drag's sum of float steps ends a hair short of
  // the whole point it was meant to reach.
  const int x = static_cast<int>(std::lround(offset.x));
  // The remainder keeps the sign of x. At -1000 r is -360, past the middle, and the page offset is
  // -1280; at -900 r is -260 and it is -640. Exactly halfway, -320, goes back to 0.
  const int r = x % static_cast<int>(kPageWidth);
  const int page = x - r + (r < -320 ? -static_cast<int>(kPageWidth) : 0);
  const float distance = std::fabs(static_cast<float>(page) - offset.x);
  scrollView->setContentOffsetInDuration({static_cast<float>(page), offset.y}, distance / kSnapSpeed);
  // `pageNumber` needs the view at rest, so the update waits 0.2 seconds beyond the snap: 280
  // points take about 0.09, and it comes after 0.29.
  schedule(kPageControlTimer, [this](float) { pageControlChanged(); }, 0, 0, distance / kSnapSpeed + 0.2f);
}

int PagedListLayer::pageNumber() const {
  // The cast drops the fraction, so -639 still counts as page 0. Whatever falls outside 0 to 2
  // becomes 3, which keeps the result a valid place among the four indicators.
  const int page = -static_cast<int>(scrollView->getContentOffset().x / kPageWidth);
  return page >= 0 && page <= 2 ? page : 3;
}

void PagedListLayer::pageControlChanged() {
  for (engine::Sprite* indicator : pageIndicators) indicator->setVisible(false);
  pageIndicators[static_cast<size_t>(pageNumber())]->setVisible(true);
}

}  // namespace quillop
