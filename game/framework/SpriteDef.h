// A sprite described in one value and made and added in one call, so a
// level's scene reads as a list of what stands where.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace quillop {

struct SpriteDef {
  // Picture file; empty makes a sprite with no picture (a holder for frames).
  std::string file{};
  // Design points, in the parent's space.
  engine::Vec2 position{0, 0};
  // A fraction of the picture's size; the point that `position` places.
  engine::Vec2 anchor{0.5f, 0.5f};
  int z = 0;
  float scale = 1;
  int tag = engine::kTagInvalid;
  bool visible = true;
};

// Makes the sprite of `def.file`, sets it up as described and adds it to `parent`.
engine::Sprite* addSprite(engine::Node& parent, const SpriteDef& def);
// Sets up a sprite made another way (a texture, a sheet frame) as described,
// leaving `def.file` unused, and adds it to `parent`.
engine::Sprite* addSprite(engine::Node& parent, engine::RefPtr<engine::Sprite> sprite, const SpriteDef& def);

}  // namespace quillop
