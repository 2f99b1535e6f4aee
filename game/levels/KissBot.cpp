#include "game/levels/KissBot.h"

namespace quillop {

bool KissBot::step(float dt, bool teacherTurning) {
  if (teacherTurning != turning) {
    turning = teacherTurning;
    seenFor = 0;
    stopAfter = skill.stopReaction + skill.stopSpread * std::uniform_real_distribution<float>(0, 1)(random);
  }
  seenFor += dt;
  sinceTap += dt;
  // What the hand still does before the eye has told it to stop or go.
  const bool tapping = turning ? seenFor < stopAfter : seenFor >= skill.resumeReaction;
  if (!tapping || sinceTap < skill.secondsBetweenTaps) return false;
  sinceTap = 0;
  return true;
}

void KissBot::reset() {
  turning = false;
  seenFor = 1;
  sinceTap = 1;
}

}  // namespace quillop
