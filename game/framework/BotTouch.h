// Bots press bottom buttons or touch the screen through the touch dispatcher,
// as a finger would, so that their touches go through the same routing as a
// player's.
#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Sprite.h"

namespace quillop {

// Queues a finger down and up at the centre of `button` for the next steps.
void tapLikeAFinger(const engine::Sprite& button, int finger);
// Queues a finger down and up at a point of the screen (world space).
void tapLikeAFingerAt(engine::Vec2 point, int finger);

// A finger that stays on the screen and slides: the first move puts it down,
// later ones drag it; each event arrives at the start of the next step.
class BotFinger {
 public:
  explicit BotFinger(int id) : id(id) {}

  // Screen points (design points in a full-screen layer).
  void moveTo(engine::Vec2 at);
  void lift();
  bool isDown() const { return down; }
  engine::Vec2 position() const { return at; }

 private:
  int id;
  bool down = false;
  engine::Vec2 at{0, 0};
};

}  // namespace quillop
