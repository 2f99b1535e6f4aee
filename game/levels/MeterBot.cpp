/*
 * Each step reads the line's speed from two successive positions, draws one timing error per
 * approach and answers true on the frame closest to the aimed moment.
 */
#include "game/levels/MeterBot.h"

namespace quillop {

bool MeterBot::step(float dt, bool canTap, float lineX, float zoneLeft, float zoneRight) {
  const float speed = dt > 0 ? (lineX - lastX) / dt : 0;
  lastX = lineX;
  if (!canTap || speed <= 0) {
    aiming = false;
    return false;
  }
  if (!aiming) {
    aiming = true;
    std::normal_distribution<float> error(skill_.lateSeconds, skill_.spreadSeconds);
    timing = error(random);
  }
  // The tap lands on the frame nearest the aimed moment.
  const float target = (zoneLeft + zoneRight) / 2 + speed * timing;
  // Half a frame's travel counts as reached: at speed 600 and dt 0.02, a target of 300 is tapped
  // from x 294 on.
  if (lineX + speed * dt / 2 < target) return false;
  aiming = false;
  return true;
}

void MeterBot::reset() { *this = MeterBot(seed_, skill_); }

}  // namespace quillop
