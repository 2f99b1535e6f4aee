/*
 * A change of place starts a new tap count and a drawn reaction wait; each tap draws the gap to
 * the next until kTapsPerTarget is reached.
 */
#include "game/levels/TargetBot.h"

namespace quillop {

int TargetBot::step(float dt, int targetPlace) {
  if (targetPlace != watchedPlace) {
    watchedPlace = targetPlace;
    taps = 0;
    waitLeft = draw(skill.reactionSeconds, skill.reactionSpread);
    return -1;
  }
  if (targetPlace < 0 || taps >= kTapsPerTarget) return -1;
  waitLeft -= dt;
  if (waitLeft > 0) return -1;
  ++taps;
  waitLeft = draw(skill.secondsBetweenTaps, skill.tapSpread);
  return targetPlace;
}

// The generator is left running, so a new round does not repeat the waits of the last.
void TargetBot::reset() {
  watchedPlace = -1;
  taps = 0;
  waitLeft = 0;
}

float TargetBot::draw(float base, float spread) {
  return base + spread * std::uniform_real_distribution<float>(0, 1)(random);
}

}  // namespace quillop
