#include "game/screens/ListLayout.h"

namespace quillop {

ListLayout ListLayout::forVisibleHeight(float visibleHeight) {
  if (visibleHeight > 1000) return {1.0f, 11, 24, 320, 275};
  if (visibleHeight > 900) return {1.0f, 11, 24, 290, 255};
  // Rows closer than 250 would put a set's rank badge on the "new" badge of
  // the set below.
  return {0.9f, 30, 32, 264, 250};
}

engine::Vec2 ListLayout::iconPosition(int slot, float oy) const {
  const int column = slot / 3;
  const int row = slot % 3;
  return {xOffset + 160 + static_cast<float>(column) * (320 - columnShrink),
          1136 - oy - static_cast<float>(row) * rowStep - topOffset};
}

}  // namespace quillop
