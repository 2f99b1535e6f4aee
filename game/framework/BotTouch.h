// Bots press bottom buttons or touch the screen through the touch dispatcher, as a finger would,
// so that their taps go through the same routing as a player's.
#pragma once

#include "engine/scene/Sprite.h"

namespace quillop {

// Queues a finger down and up at the centre of `button` for the next steps.
void tapLikeAFinger(const engine::Sprite& button, int finger);
// Queues a finger down and up at a point of the screen (world space).
void tapLikeAFingerAt(engine::Vec2 point, int finger);

}  // namespace quillop
