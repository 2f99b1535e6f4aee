// Where the level list puts its television sets, chosen once from the visible
// height: tall screens spread the rows, short ones shrink the sets to 0.9.
#pragma once

#include "engine/base/Math.h"

namespace quillop {

struct ListLayout {
  static ListLayout forVisibleHeight(float visibleHeight);

  // The icon's place of set `slot` (0..5) on a page: two columns of three.
  engine::Vec2 iconPosition(int slot, float oy) const;

  float scale;
  float xOffset;
  float columnShrink;
  float topOffset;
  float rowStep;
};

}  // namespace quillop
