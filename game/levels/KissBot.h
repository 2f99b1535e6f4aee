// Plays level 3 like a quick, careful player: it drums on the kiss button
// while the teacher writes, stops a reaction time after the teacher starts
// to turn (within the half-second warning), and starts again a moment after
// the teacher is back at the board. Its reactions vary a little from turn to
// turn, from a generator of its own.
#pragma once

#include <random>

namespace quillop {

class KissBot {
 public:
  // Seconds; each turn draws the bot's stop from [stop, stop + stopSpread].
  struct Skill {
    float secondsBetweenTaps = 0.125f;
    float stopReaction = 0.22f;
    float stopSpread = 0.08f;
    float resumeReaction = 0.25f;
  };

  KissBot() : KissBot(Skill{}) {}
  explicit KissBot(Skill skill) : skill(skill) {}

  // Advances by dt with whether the teacher is turning or looking; true
  // means tap now.
  bool step(float dt, bool teacherTurning);
  void reset();

 private:
  Skill skill;
  std::minstd_rand random{20260003};
  bool turning = false;
  float seenFor = 1;
  float stopAfter = 0;
  float sinceTap = 1;
};

}  // namespace quillop
