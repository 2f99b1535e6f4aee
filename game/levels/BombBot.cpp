/*
 * Scans the running clocks that are low enough and keeps the lowest.
 */
#include "game/levels/BombBot.h"

namespace quillop {

int BombBot::pick(const std::array<int, 3>& msLeft, const std::array<bool, 3>& stopped) {
  int chosen = -1;
  for (int side = 0; side < 3; ++side) {
    if (stopped[side] || msLeft[side] <= 0 || msLeft[side] > kStopAtMs) continue;
    // Strictly less, so the first of equal clocks wins: 240, 90, 90 gives 1.
    if (chosen < 0 || msLeft[side] < msLeft[chosen]) chosen = side;
  }
  return chosen;
}

}  // namespace quillop
