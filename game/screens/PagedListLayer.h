// A screen of level pages in a horizontal scroll view that snaps to whole
// 640-point pages after a drag and shows one page indicator per page.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "game/screens/LevelPages.h"

namespace quillop {

class PagedListLayer : public engine::Layer, public engine::ScrollViewDelegate {
 public:
  void scrollViewDidScroll(engine::ScrollView* view) override;
  void scrollViewDidZoom(engine::ScrollView*) override {}
  void adjustScrollView();
  // Shows the indicator of the page in view.
  virtual void pageControlChanged();

  // 0 to 3, from the content offset.
  int pageNumber() const;
  engine::ScrollView* getScrollView() const { return scrollView; }
  const std::vector<engine::Sprite*>& getPageIndicators() const { return pageIndicators; }

 protected:
  PagedListLayer();
  // Background, the pages in their scroll view and the page indicators at y;
  // the sets stay above `floor`.
  void addPages(std::function<void(const LevelSet&, PageItems&)> decorate, bool withNewBadges, float indicatorY,
                float floor);
  // The top of the page indicators placed at y.
  static float indicatorTop(float indicatorY);
  virtual void levelMenuClicked(engine::MenuItem* sender) = 0;
  void restoreScrollOffset();
  // Remembers the page in view, then opens the level's title card.
  void startLevelKeepingPage(int index) const;

  float ox;
  float oy;
  float top;
  ListLayout layout;
  engine::ScrollView* scrollView = nullptr;
  bool wasDragging = false;
  std::vector<engine::Sprite*> pageIndicators;
};

}  // namespace quillop
