// Whether a sprite's pixel under a point is drawn at all: renders that one
// pixel of the sprite (with its children) and reads it back.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Sprite.h"

namespace quillop {

// `point` is in the sprite's own coordinates (points, origin at its
// bottom-left corner). The sprite's position and anchor are unchanged after.
bool SpriteIsVisibleAtPoint(engine::Sprite* sprite, engine::Vec2 point);

}  // namespace quillop
