// The hint for levels played by sliding a finger along the bottom: two arrows
// pointing left and right and a hand that swings between them, until the
// first slide hides them for good.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace quillop {

struct SlideHint {
  engine::Sprite* leftArrow = nullptr;
  engine::Sprite* rightArrow = nullptr;
  engine::Sprite* hintHand = nullptr;

  void hide() const;
};

// The arrows at (160, bottom + 100) and (480, bottom + 100), z 199, the right
// one mirrored; the hand at (320, bottom + 20), z 201, shrinking from twice
// its size in 0.3 s, then 100 swings to x 520, 320, 120, 320, 0.5 s a leg.
SlideHint addSlideHint(engine::Node& parent);

}  // namespace quillop
