/*
 * Builds the scrolling container of level pages from the level manager's catalogue and level list.
 * Each page gets its pictures, then its sets, placed by the shared layout and finished by the
 * screen's `decorate` callback. The edges of the sets on all pages gather in one block, and after
 * the last page a single scale is worked out and put on each page's group of sets. The page
 * pictures stay outside those groups and keep their size.
 */
#include "game/screens/LevelPages.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/scene/MenuItemImage.h"
#include "game/core/LevelManager.h"
#include "game/core/MyMenu.h"
#include "game/framework/VisibleArea.h"

namespace quillop {
namespace {

using engine::RefPtr;
using engine::Vec2;

void addPagePictures(engine::Node* page, const std::string& name, float oy, float top) {
  auto board = engine::Sprite::create("rank_bd_" + name + ".png");
  board->setPosition(320, 568);
  page->addChild(board);
  auto foot = engine::Sprite::create("rank_foot_" + name + ".png");
  foot->setAnchorPoint({0.5f, 0});
  foot->setPosition(320, oy);
  page->addChild(foot);
  auto head = engine::Sprite::create("rank_head_" + name + ".png");
  head->setAnchorPoint({0.5f, 1});
  head->setPosition(320, top);
  page->addChild(head);
}

// Icons and numbers only decorate the set: they let the tap through to the
// television under them, so the whole set starts the level.
RefPtr<engine::MenuItem> pictureItem(const std::string& file, int tag, Vec2 position, float scale) {
  auto item = imageItem(file, {}, tag, position);
  item->setScale(scale);
  item->setEnabled(false);
  return item;
}

// The menu sits at the origin, so item positions are also page coordinates, which
// `SetsBlock::include` counts on when it reads bounding boxes.
void addMenu(engine::Node* page, const std::vector<RefPtr<engine::MenuItem>>& items) {
  auto menu = MyMenu::createWithArray(items);
  menu->setPosition(0, 0);
  page->addChild(menu);
}

constexpr float kPageMiddle = 320;
// Room kept between the sets and the visible sides or the floor.
constexpr float kSetsMargin = 6;

// The box the sets of a page take, in page coordinates.
struct SetsBlock {
  float halfWidth = 0;
  float top = 0;
  float bottom = 1136;

  void include(const std::vector<RefPtr<engine::MenuItem>>& items) {
    for (const auto& item : items) {
      const engine::Rect box = item->boundingBox();
      // The farther side counts for both, as the block shrinks about x 320: items from 40 to 580
      // reach 280 left and 260 right, so halfWidth is 280.
      halfWidth = std::max({halfWidth, kPageMiddle - box.minX(), box.maxX() - kPageMiddle});
      top = std::max(top, box.maxY());
      bottom = std::min(bottom, box.minY());
    }
  }
  // The top edge stays put, so the room downwards is measured from it: with top 1000 and floor 150
  // the sets may be 844 high. The tighter of width and height decides.
  float fittingScale(float floor) const {
    const float across = visible::fitScale(2 * halfWidth, visible::width() - 2 * kSetsMargin);
    const float down = visible::fitScale(top - bottom, top - floor - kSetsMargin);
    return std::min(across, down);
  }
};

}  // namespace

RefPtr<engine::MenuItem> imageItem(const std::string& file, engine::MenuCallback callback, int tag, Vec2 position) {
  RefPtr<engine::MenuItem> item = engine::MenuItemImage::create(file, file, std::move(callback));
  // When the picture item can't be made, a plain one takes its place, so callers still get
  // something to tag and position, but it is not given the callback.
  if (!item) item = engine::MenuItem::create();
  item->setTag(tag);
  item->setPosition(position);
  return item;
}

int levelPageCount() { return static_cast<int>(LevelManager::sharedLevelManager()->ranks.size()); }

RefPtr<engine::Node> buildLevelPages(const LevelPagesPlan& plan) {
  const LevelManager* manager = LevelManager::sharedLevelManager();
  const float scale = plan.layout.scale;
  const int pages = levelPageCount();
  auto container = engine::Node::create();
  container->setContentSize({640.0f * static_cast<float>(pages), 1136});
  std::vector<engine::Node*> setGroups;
  SetsBlock block;
  int index = 0;
  for (int p = 0; p < pages; ++p) {
    const engine::PlistValue& pageEntry = manager->ranks[static_cast<size_t>(p)];
    auto page = engine::Node::create();
    page->setPosition(640.0f * static_cast<float>(p), 0);
    container->addChild(page);
    addPagePictures(page, pageEntry["name"].asString(), plan.oy, plan.top);

    PageItems items;
    const size_t levelsOnPage = pageEntry["level"].size();
    // `slot` restarts on each page while `index` runs on through the level list, so an item's tag
    // is the level's place in that list. Slots beyond the last level stay empty.
    for (size_t slot = 0; slot < levelsOnPage && index < static_cast<int>(manager->levels.size()); ++slot, ++index) {
      const Level& level = manager->levels[static_cast<size_t>(index)];
      const Vec2 icon = plan.layout.iconPosition(static_cast<int>(slot), plan.oy);
      items.icons.push_back(pictureItem("level_" + level.name + "_icon.png", index, icon, scale));
      items.numbers.push_back(pictureItem(engine::format("level_%d.png", index + 1), index,
                                          {icon.x - 100 * scale, icon.y + 90 * scale}, 1));

      auto televisionSprite = engine::Sprite::create("television.png");
      auto television = engine::MenuItemSprite::create(televisionSprite, nullptr, plan.levelTapped);
      television->setScale(scale);
      television->setPosition(icon.x, icon.y - 4);
      television->setTag(index);
      items.televisions.push_back(television);

      // Badges have to be added before the block is measured below, or they could stick out past
      // the edges it fits.
      plan.decorate(LevelSet{index, p, level, icon, televisionSprite.get()}, items);
    }
    for (const auto* menuItems : {&items.icons, &items.televisions, &items.numbers, &items.badges, &items.newBadges}) {
      block.include(*menuItems);
    }
    auto sets = engine::Node::create();
    page->addChild(sets);
    setGroups.push_back(sets.get());
    addMenu(sets.get(), items.icons);
    addMenu(sets.get(), items.televisions);
    addMenu(sets.get(), items.numbers);
    addMenu(sets.get(), items.badges);
    if (plan.withNewBadges) addMenu(sets.get(), items.newBadges);
  }
  const float fit = block.fittingScale(plan.floor);
  for (engine::Node* sets : setGroups) {
    // Scaling pulls towards the origin, and the shift puts the top middle back: with fit 0.9 and
    // top 1000, the point (320, 1000) scales to (288, 900) and moves by (32, 100) to where it was.
    sets->setScale(fit);
    sets->setPosition((1 - fit) * kPageMiddle, (1 - fit) * block.top);
  }
  return container;
}

}  // namespace quillop
