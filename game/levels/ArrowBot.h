// Plays level 8 like a good thrower: it waits for its arrow to land, takes a
// breath, and throws where the next target will be when the arrow gets
// there, leading the turning board. Its hand wanders by a spread of its own
// (a stream of its own, never the game's).
#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "game/framework/SkilledBot.h"

namespace quillop {

struct ArrowBotSkill {
  // Seconds between one arrow landing and the next throw.
  float secondsBetweenThrows = 0.35f;
  // Standard deviation of where the arrow lands, in points on each axis.
  float aimSpreadPoints = 4;
};

class ArrowBot : public SkilledBot<ArrowBotSkill> {
 public:
  using Skill = ArrowBotSkill;
  using SkilledBot::SkilledBot;

  // Advances by dt seeing whether an arrow is still flying and where the
  // next target will be when a throw lands (none when nothing is up);
  // returns the point to touch now, or none.
  std::optional<engine::Vec2> step(float dt, bool arrowFlying, std::optional<engine::Vec2> aim);
  void reset();

 private:
  float idleFor = 0;
};

}  // namespace quillop
