// The play of a mini-game (targets, lanes, the bottom buttons) is laid out
// for a 640-wide screen with its foot on the visible bottom. Where the
// visible area is narrower, the field shrinks about its bottom centre to
// the visible width; on tall phones it stands on the bottom safe band.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace quillop {

// A node whose children take field coordinates (design points as on a
// 640-wide screen): a mini-game adds its play to one.
class PlayField : public engine::Node {
 public:
  // At the scale that fits the visible width, or smaller.
  static engine::RefPtr<PlayField> create(float scale);
  explicit PlayField(float scale);

  // Where a point of a field at `scale` shows on the screen.
  static engine::Vec2 toScreen(engine::Vec2 fieldPoint, float scale);
  // Places and scales an item of a field at `scale` that lives outside it.
  static void place(engine::Node& item, engine::Vec2 fieldPoint, float scale);
  // The field's height at the top of the design space: what waits above
  // the screen waits above this, since a shrunk field shows more of its
  // height than 1136 points.
  float topOfStage() const;
  // The field's height at the visible top edge.
  float topOfScreen() const;
};

namespace playfield {

// The scale that fits a 640-wide field in the visible width, at most 1.
float widthScale();

}  // namespace playfield
}  // namespace quillop
