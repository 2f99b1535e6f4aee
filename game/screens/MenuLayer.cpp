/*
 * Puts the stage-mode extras on the shared paged list: badges on the sets, a back button, the
 * banners and a swipe guide on the first visit. The constructor must add the pages and banners
 * before it restores the saved offset and calls `pageControlChanged`, which picks the indicator
 * and banner from that offset. Saved values decide what shows: a level's rank and state choose its
 * badge, and the state of a page's first level chooses the banner.
 */
#include "game/screens/MenuLayer.h"

#include <algorithm>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "game/core/Common.h"
#include "game/core/KVAnimationTool.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/VisibleArea.h"
#include "game/screens/IntroLayer.h"

namespace quillop {
namespace {

const SceneRegistration registration("MenuLayer", [](const std::string&) { return MenuLayer::scene(); });

using engine::RefPtr;

const char* const kBannerFiles[] = {"get_4_bottom.png",  "get_10_bottom.png",  "get_16_bottom.png", "get_24_bottom.png",
                                    "need_4_bottom.png", "need_10_bottom.png", "need_16_bottom.png"};

// A page's banner shows this far above the visible bottom, over the indicators.
constexpr float kBannerShownY = 60;

// The sets stay clear of the tallest banner.
float bannerTop(float oy) {
  // Half the height is added because a banner is placed by its centre: one 80 high reaches oy +
  // 100.
  float tallest = 0;
  for (const char* file : kBannerFiles) tallest = std::max(tallest, engine::Sprite::create(file)->getContentSize().height);
  return oy + kBannerShownY + tallest / 2;
}

// Level 0 is open without a saved state, so a new player has one to start with. The index must lie
// inside the level list.
bool isOpened(int index) {
  const LevelManager* manager = LevelManager::sharedLevelManager();
  return index == 0 || Common::getDataByKey(keys::levelState(manager->levels[static_cast<size_t>(index)].name)) == "1";
}

}  // namespace

MenuLayer::MenuLayer() {
  addPages([this](const LevelSet& set, PageItems& items) { addLevelBadges(set, items); }, true, oy + 35, bannerTop(oy));
  addBackMenu();
  addBottomBanners();
  restoreScrollOffset();
  pageControlChanged();
}

// A ranked level shows its score badge, and rank "0" also animates the television; an open level
// without a rank gets the "new" badge, a closed one nothing. Badges carry the level's index as
// their tag, so a tap on one does the same as a tap on the television.
void MenuLayer::addLevelBadges(const LevelSet& set, PageItems& items) {
  auto tapped = [this](engine::MenuItem* item) { levelMenuClicked(item); };
  const std::string rank = Common::getDataByKey(keys::levelRank(set.level.name));
  if (!rank.empty()) {
    items.badges.push_back(imageItem("score_" + rank + ".png", tapped, set.index, {set.icon.x + 90, set.icon.y - 50}));
    if (rank == "0") set.television->runAction(KVAnimationTool::createRFAnimFormPng("stelevision", "stelevision", 0, 0.1f));
  } else if (isOpened(set.index)) {
    items.newBadges.push_back(imageItem("new.png", tapped, set.index, {set.icon.x + 15, set.icon.y + 105}));
  }
}

void MenuLayer::addBackMenu() {
  auto menu = engine::Menu::create(
      {imageItem("button_back.png", [this](engine::MenuItem* item) { backMenuClicked(item); }, 0,
                 {ox + 90, visible::safeTop() - 90})});
  menu->setPosition(0, 0);
  addChild(menu, 100);
}

void MenuLayer::addBottomBanners() {
  for (const char* file : kBannerFiles) {
    auto banner = engine::Sprite::create(file);
    // The banners wait below the visible bottom until `pageControlChanged` moves them. The layer's
    // children own them; `bottomBanners` only points at them.
    banner->setPosition(320, oy - 100);
    bottomBanners.push_back(banner.get());
    addChild(banner, 100);
  }
}

void MenuLayer::onEnter() {
  PagedListLayer::onEnter();
  engine::Audio::shared().playBackgroundMusic("bg_all.mp3", true);
  if (!Common::getDataByKey(keys::kMenuLaunch).empty()) return;
  // Saved before the guide is shown, so it appears once even if the player leaves without tapping
  // it.
  Common::saveDataByKeyValue(keys::kMenuLaunch, "1");
  showGuide();
}

void MenuLayer::showGuide() {
  RefPtr<engine::MenuItem> guide =
      imageItem("guide_bg.png", [this](engine::MenuItem* item) { guideItemClicked(item); }, 0, {320, 568});
  auto arrow = engine::Sprite::create("guide_arrow_left.png");
  arrow->setPosition(320, 518);
  guide->addChild(arrow);
  auto finger = engine::Sprite::create("guide_finger_left.png");
  finger->setPosition(320, 568);
  finger->setScale(2);
  engine::Sprite* fingerSprite = finger.get();
  guide->addChild(finger);
  // Swipe left and right for as long as the guide shows.
  auto swipe = engine::RepeatForever::create(engine::Sequence::create(
      {engine::MoveTo::create(1.5f, {100, 568}), engine::MoveTo::create(1.5f, {540, 568})}));
  // The endless swipe starts from a callback after the finger has shrunk to scale 1, since an
  // action without an end has no place inside a sequence.
  fingerSprite->runAction(engine::Sequence::create(
      {engine::ScaleTo::create(0.3f, 1), engine::CallFunc::create([fingerSprite, swipe] { fingerSprite->runAction(swipe); })}));
  guideItem = guide.get();
  auto menu = engine::Menu::create({guide});
  menu->setPosition(0, 0);
  addChild(menu, 200);
}

void MenuLayer::guideItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  if (!guideItem) return;
  guideItem->removeFromParent();
  guideItem = nullptr;
}

engine::Sprite* MenuLayer::bannerForPage(int page) const {
  if (page == 0) return bottomBanners[0];
  // A page's banner says "get" once its first level is open, "need" before.
  const bool nextPageOpen = isOpened(6 * page);
  // Page 2 looks at level 12 and takes entry 2 when it is open, or entry 5, need_10_bottom.png,
  // when it is not. Page 0 has no "need" banner, hence the 3.
  return bottomBanners[static_cast<size_t>(nextPageOpen ? page : 3 + page)];
}

void MenuLayer::pageControlChanged() {
  PagedListLayer::pageControlChanged();
  for (engine::Sprite* banner : bottomBanners) {
    // A banner may still be waiting to rise for the page just left; stopping it keeps two from
    // showing at once.
    banner->stopAllActions();
    banner->runAction(engine::MoveTo::create(0.1f, {320, oy - 60}));
  }
  engine::Sprite* banner = bannerForPage(pageNumber());
  // The two-second wait outlasts the 0.1 second retreat started above, so the banner is down
  // before it rises.
  banner->runAction(
      engine::Sequence::create({engine::DelayTime::create(2), engine::MoveTo::create(0.1f, {320, oy + kBannerShownY})}));
}

void MenuLayer::levelMenuClicked(engine::MenuItem* sender) {
  engine::Audio::shared().playEffect("click.mp3");
  startLevelKeepingPage(sender->getTag());
}

void MenuLayer::backMenuClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  engine::Director::shared().replaceScene(IntroLayer::scene());
}

}  // namespace quillop
