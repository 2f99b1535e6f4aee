/*
 * A change in the passed count or in the number of coming bears restarts the reaction wait and
 * rolls once whether the bot overlooks the situation; if not, it presses towards the lane safeLane
 * picks.
 */
#include "game/levels/RoadBot.h"

#include <cstdlib>

namespace quillop {

// Out of the next bear's lane, by the shortest way, preferring a lane the
// bear after it does not come in.
int RoadBot::safeLane(const std::vector<int>& comingLanes) const {
  // front() needs a bear in the list; step returns earlier when there is none.
  const int next = comingLanes.front();
  if (next != lane_) return lane_;
  const int after = comingLanes.size() > 1 ? comingLanes[1] : -1;
  int best = -1;
  for (int candidate : {lane_ - 1, lane_ + 1}) {
    if (candidate < 0 || candidate >= kLanes) continue;
    // In lane 1 with bears coming in lanes 1 and then 0, candidate 0 is taken first and then gives
    // way to 2, because 0 equals `after`.
    if (best < 0 || (candidate != after && best == after)) best = candidate;
  }
  return best;
}

int RoadBot::step(float dt, const std::vector<int>& comingLanes, int passed) {
  std::uniform_real_distribution<double> chance(0, 1);
  sincePress += dt;
  if (comingLanes.empty()) return -1;
  if (passed != watchedPassed || comingLanes.size() != watchedCount) {
    watchedPassed = passed;
    watchedCount = comingLanes.size();
    seenFor = 0;
    overlooked = chance(random) < skill_.lapseChance;
  }
  seenFor += dt;
  if (overlooked || seenFor < skill_.reactionSeconds || sincePress < skill_.pressGapSeconds) return -1;
  const int target = safeLane(comingLanes);
  if (target == lane_) return -1;
  int button = target > lane_ ? 1 : 0;
  if (chance(random) < skill_.slipChance) button = 1 - button;
  sincePress = 0;
  // The lane follows the button actually pressed, slip included; a press beyond the edge leaves it
  // unchanged.
  const int moved = lane_ + (button == 1 ? 1 : -1);
  if (moved >= 0 && moved < kLanes) lane_ = moved;
  return button;
}

void RoadBot::reset() { *this = RoadBot(seed_, skill_); }

}  // namespace quillop
