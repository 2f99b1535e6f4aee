/*
 * Two timers decide a tap: time spent watching the same raised hole, restarted when the hole
 * changes, and time since the last tap, which runs on across holes.
 */
#include "game/levels/MoleBot.h"

namespace quillop {

int MoleBot::step(float dt, int raisedHole) {
  sinceTap += dt;
  if (raisedHole != watchedHole) {
    watchedHole = raisedHole;
    seenFor = 0;
    return -1;
  }
  if (raisedHole < 0) return -1;
  seenFor += dt;
  if (seenFor < kReactionSeconds || sinceTap < kSecondsBetweenTaps) return -1;
  sinceTap = 0;
  return raisedHole;
}

void MoleBot::reset() { *this = MoleBot(); }

}  // namespace quillop
