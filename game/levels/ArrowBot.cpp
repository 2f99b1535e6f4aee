#include "game/levels/ArrowBot.h"

namespace quillop {

int ArrowBot::step(float dt, int lowestKind, int matched) {
  if (lowestKind < 0) return -1;
  if (matched != watchedMatch) {
    watchedMatch = matched;
    seenFor = 0;
    return -1;
  }
  seenFor += dt;
  if (seenFor < skill_.reactionSeconds) return -1;
  seenFor = 0;
  std::uniform_real_distribution<double> chance(0, 1);
  if (chance(random) < skill_.slipChance) return (lowestKind + 1 + static_cast<int>(random() % 2)) % 3;
  return lowestKind;
}

void ArrowBot::reset() { *this = ArrowBot(skill_); }

}  // namespace quillop
