#include "game/framework/HeelBot.h"

namespace quillop {

bool HeelBot::step(float dt, bool ready, float hammer, const std::vector<double>& aims) {
  const float velocity = lastHammer < 0 || dt <= 0 ? 0 : (hammer - lastHammer) / dt;
  lastHammer = hammer;
  if (!ready) {
    readyFor = 0;
    return false;
  }
  readyFor += dt;
  if (readyFor < skill().lookSeconds || velocity == 0) return false;
  if (!hasWaver) {
    std::normal_distribution<float> spread(0, skill().timingSpreadSeconds);
    waver = spread(random());
    hasWaver = true;
  }
  // Where the blow would land if pressed now, and if pressed a step later; a
  // press lands before the hammer moves on.
  const double now = hammer + velocity * waver;
  const double next = now + velocity * dt;
  for (double aim : aims) {
    if ((now - aim) * (next - aim) <= 0) {
      hasWaver = false;
      return true;
    }
  }
  return false;
}

void HeelBot::reset() {
  readyFor = 0;
  lastHammer = -1;
  hasWaver = false;
  waver = 0;
  restartStream();
}

}  // namespace quillop
