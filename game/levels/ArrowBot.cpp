/*
 * A wait builds up only while no arrow flies and a target is known; once it is long enough, the
 * aim is returned with a random error on each axis.
 */
#include "game/levels/ArrowBot.h"

namespace quillop {

std::optional<engine::Vec2> ArrowBot::step(float dt, bool arrowFlying, std::optional<engine::Vec2> aim) {
  if (arrowFlying || !aim) {
    idleFor = 0;
    return std::nullopt;
  }
  idleFor += dt;
  if (idleFor < skill().secondsBetweenThrows) return std::nullopt;
  idleFor = 0;
  std::normal_distribution<float> wander(0, skill().aimSpreadPoints);
  const float dx = wander(random());
  const float dy = wander(random());
  return engine::Vec2(aim->x + dx, aim->y + dy);
}

void ArrowBot::reset() {
  idleFor = 0;
  restartStream();
}

}  // namespace quillop
