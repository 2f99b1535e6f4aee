// The stage-mode level list: four pages of six television sets with each
// level's best rank or a "new" badge, a banner that tells what opens the next
// page, and the page last played from restored on return.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "game/screens/PagedListLayer.h"

namespace quillop {

class MenuLayer : public PagedListLayer {
 public:
  static engine::RefPtr<engine::Scene> scene() { return engine::sceneWithLayer<MenuLayer>(); }
  MenuLayer();

  void onEnter() override;
  void levelMenuClicked(engine::MenuItem* sender) override;
  void guideItemClicked(engine::MenuItem* sender);
  void backMenuClicked(engine::MenuItem* sender);
  void pageControlChanged() override;

  // The banner sprites in their fixed order: the four "get", then the three "need".
  const std::vector<engine::Sprite*>& getBottomBanners() const { return bottomBanners; }

 private:
  void addLevelBadges(const LevelSet& set, PageItems& items);
  void addBackMenu();
  void addBottomBanners();
  void showGuide();
  engine::Sprite* bannerForPage(int page) const;

  std::vector<engine::Sprite*> bottomBanners;
  engine::MenuItem* guideItem = nullptr;
};

}  // namespace quillop
