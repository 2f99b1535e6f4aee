// Plays level 10 like an attentive player: it notes each pose the coach
// strikes, and after the whistle presses the series back at a human pace.
// Long series strain its memory: past the number of calls it holds
// reliably, each extra call adds a chance that it mixes one call up, so a
// game ends somewhere in the long series. The slips come from a generator
// of its own.
#pragma once

#include <random>
#include <vector>

namespace quillop {

class CoachBot {
 public:
  struct Skill {
    // Seconds from the whistle to the first press, and between presses.
    float reactionSeconds = 0.5f;
    float secondsBetweenPresses = 0.35f;
    // Calls remembered without fail, and the chance of a mix-up per call beyond them.
    int reliableCalls = 5;
    float slipPerExtraCall = 0.12f;
  };

  CoachBot() : CoachBot(Skill{}) {}
  explicit CoachBot(Skill skill, unsigned seed = 20260010) : skill(skill), random(seed) {}

  // Advances by dt with the coach's pose (0 left, 1 middle, 2 right, -1 at
  // rest) and whether presses count now; returns the direction to press, or -1.
  int step(float dt, int coachPose, bool answering);
  void reset();

 private:
  void recall();

  Skill skill;
  std::minstd_rand random;
  int lastPose = -1;
  bool listening = false;
  bool recalled = false;
  std::vector<int> heard;
  std::vector<int> toPress;
  float waitLeft = 0;
};

}  // namespace quillop
