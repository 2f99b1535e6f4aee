/*
 * The guess starts at the place given to seeEgg and is carried along by seeMove, so moves must be
 * reported in the order they are played; step then hands it out once per answering spell.
 */
#include "game/levels/ShellBot.h"

namespace quillop {

void ShellBot::seeEgg(int place) { trackedCup = place; }

void ShellBot::seeMove(std::optional<std::pair<int, int>> swapped, float seconds) {
  if (!swapped) return;
  // A swap of 0.2 s is missed with chance (0.4 - 0.2) x 0.5 = 0.1; from 0.4 s up nothing is drawn.
  const double missChance = (kSureMoveSeconds - seconds) * kMissPerSecond;
  if (missChance > 0 && std::uniform_real_distribution<double>(0, 1)(random) < missChance) return;
  if (trackedCup == swapped->first) {
    trackedCup = swapped->second;
  } else if (trackedCup == swapped->second) {
    trackedCup = swapped->first;
  }
}

int ShellBot::step(float dt, bool answering) {
  if (!answering) {
    answeringFor = 0;
    tapped = false;
    return -1;
  }
  answeringFor += dt;
  if (tapped || answeringFor < kReactionSeconds) return -1;
  tapped = true;
  return trackedCup;
}

void ShellBot::reset() { *this = ShellBot(); }

}  // namespace quillop
