/*
 * step() logs each change of the coach's pose in heard. The first answering call copies that list,
 * perhaps with one slip, into toPress, which is then drained one press at a time.
 */
#include "game/levels/CoachBot.h"

namespace quillop {

int CoachBot::step(float dt, int coachPose, bool answering) {
  // A pose held over many frames counts once, and so would one direction called twice with no rest
  // between.
  if (coachPose != lastPose) {
    lastPose = coachPose;
    if (coachPose >= 0) {
      // The first call after an answer starts a new series.
      if (!listening) heard.clear();
      listening = true;
      heard.push_back(coachPose);
    }
  }
  if (!answering) {
    recalled = false;
    return -1;
  }
  listening = false;
  if (!recalled) {
    recall();
    waitLeft = skill.reactionSeconds;
  }
  waitLeft -= dt;
  if (waitLeft > 0 || toPress.empty()) return -1;
  const int press = toPress.front();
  toPress.erase(toPress.begin());
  waitLeft = skill.secondsBetweenPresses;
  return press;
}

void CoachBot::recall() {
  recalled = true;
  toPress = heard;
  const int extra = static_cast<int>(toPress.size()) - skill.reliableCalls;
  if (extra <= 0) return;
  std::uniform_real_distribution<float> chance(0, 1);
  if (chance(random) >= skill.slipPerExtraCall * static_cast<float>(extra)) return;
  const auto slip = std::uniform_int_distribution<size_t>(0, toPress.size() - 1)(random);
  // Adding 1 or 2 modulo 3 cannot give the same direction back: 2 becomes 0 or 1.
  toPress[slip] = (toPress[slip] + 1 + std::uniform_int_distribution<int>(0, 1)(random)) % 3;
}

void CoachBot::reset() {
  lastPose = -1;
  listening = false;
  recalled = false;
  heard.clear();
  toPress.clear();
  waitLeft = 0;
}

}  // namespace quillop
