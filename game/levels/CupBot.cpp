/*
 * Both clocks must run out before a shot; an empty shelf restarts the sight clock but not the
 * spacing.
 */
#include "game/levels/CupBot.h"

namespace quillop {

bool CupBot::step(float dt, size_t standingCups) {
  sinceShot += dt;
  if (standingCups == 0) {
    seenFor = 0;
    return false;
  }
  seenFor += dt;
  if (seenFor < kReactionSeconds || sinceShot < kSecondsBetweenShots) return false;
  sinceShot = 0;
  return true;
}

void CupBot::reset() { *this = CupBot(); }

}  // namespace quillop
