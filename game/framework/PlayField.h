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
  static engine::RefPtr<PlayField> create();
  PlayField();
};

namespace playfield {

// At most 1.
float scale();
// Where a point of the field, in design points, shows on the screen.
engine::Vec2 toScreen(engine::Vec2 fieldPoint);
// The field's height at the visible top: what waits above the screen waits
// above this, since a shrunk field shows more than 1136 points of height.
float topOnScreen();
// Places and scales an item of the field that lives outside a field node.
void place(engine::Node& item, engine::Vec2 fieldPoint);

}  // namespace playfield
}  // namespace quillop
