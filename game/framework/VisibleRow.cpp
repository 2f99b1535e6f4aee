/*
 * Measures how far the row reaches from the middle, then scales positions and sizes by one factor
 * so that the gaps shrink with the items.
 */
#include "game/framework/VisibleRow.h"

#include <algorithm>

#include "game/framework/VisibleArea.h"

namespace quillop::visible {

namespace {
constexpr float kMiddle = 320;
// Room kept between the row and the visible sides.
constexpr float kSideMargin = 6;
}  // namespace

float fitRow(const std::vector<engine::Node*>& items) {
  float halfSpan = 0;
  for (const engine::Node* item : items) {
    const engine::Rect box = item->boundingBox();
    halfSpan = std::max({halfSpan, kMiddle - box.minX(), box.maxX() - kMiddle});
  }
  // At a visible width of 492 the room is 480; a half span of 300 gives scale 0.8, and an item at
  // x 120 moves to 160.
  const float scale = fitScale(2 * halfSpan, width() - 2 * kSideMargin);
  if (scale == 1) return 1;
  for (engine::Node* item : items) {
    item->setPositionX(kMiddle + scale * (item->getPositionX() - kMiddle));
    item->setScaleX(item->getScaleX() * scale);
    item->setScaleY(item->getScaleY() * scale);
  }
  return scale;
}

}  // namespace quillop::visible
