/*
 * Each side has its own watch: a salesman setting off starts a fresh timer with a newly drawn aim,
 * and reaching that time gives a strike and books the next one retrySeconds later.
 */
#include "game/levels/SalesmanBot.h"

#include <algorithm>

namespace quillop {

float SalesmanBot::drawAim() {
  std::normal_distribution<float> aim(skill_.aimSeconds, skill_.spreadSeconds);
  return std::max(0.0f, aim(random));
}

int SalesmanBot::step(float dt, std::array<bool, 2> coming) {
  int strike = -1;
  for (int side = 0; side < 2; ++side) {
    Watch& watch = watches[static_cast<size_t>(side)];
    if (coming[static_cast<size_t>(side)] && !watch.coming) watch = {true, 0, drawAim()};
    watch.coming = coming[static_cast<size_t>(side)];
    if (!watch.coming) continue;
    watch.seenFor += dt;
    // One strike at most leaves per step, the left being looked at first. A right side due in the
    // same step keeps its strikeAt and goes on a later step if he is still coming.
    if (strike >= 0 || watch.seenFor < watch.strikeAt) continue;
    watch.strikeAt = watch.seenFor + skill_.retrySeconds;
    strike = side;
  }
  if (strike < 0) return -1;
  std::uniform_real_distribution<double> chance(0, 1);
  return chance(random) < skill_.slipChance ? 1 - strike : strike;
}

void SalesmanBot::reset() { *this = SalesmanBot(seed_, skill_); }

}  // namespace quillop
