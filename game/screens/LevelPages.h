// The pages of television sets that the level list and the arcade screen
// share: page pictures, and for every level its icon, number and television.
// Each screen adds its own badges to a set through `decorate`.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "game/core/Level.h"
#include "game/screens/ListLayout.h"

namespace quillop {

struct LevelSet {
  int index;  // position in the level list, across pages
  int page;
  const Level& level;
  engine::Vec2 icon;
  engine::Sprite* television;
};

struct PageItems {
  std::vector<engine::RefPtr<engine::MenuItem>> icons;
  std::vector<engine::RefPtr<engine::MenuItem>> televisions;
  std::vector<engine::RefPtr<engine::MenuItem>> numbers;
  std::vector<engine::RefPtr<engine::MenuItem>> badges;
  std::vector<engine::RefPtr<engine::MenuItem>> newBadges;
};

struct LevelPagesPlan {
  ListLayout layout;
  float oy;
  float top;
  engine::MenuCallback levelTapped;
  std::function<void(const LevelSet&, PageItems&)> decorate;
  // The level list has a fifth menu for its "new" badges.
  bool withNewBadges;
  // The sets stay above this height, clear of what lies at the page's foot.
  float floor;
};

// A container of one 640-wide page per catalogue page. Where the sets would
// not fit between the visible sides or above the floor, every page's sets
// shrink alike about the top middle of the block they make.
engine::RefPtr<engine::Node> buildLevelPages(const LevelPagesPlan& plan);

int levelPageCount();

// A badge or button item whose tap goes to `callback`, with the tag.
engine::RefPtr<engine::MenuItem> imageItem(const std::string& file, engine::MenuCallback callback, int tag,
                                           engine::Vec2 position);

}  // namespace quillop
