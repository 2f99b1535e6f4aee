// Plays level 2 like a quick player: it sees a target come up after a
// reaction time, drums three times on its place and stops, so it never hits
// an empty place or a target that is already down. Its reaction and tapping
// pace vary a little from round to round, from a generator of its own.
#pragma once

#include <random>

namespace quillop {

class TargetBot {
 public:
  // A player's pace, in seconds; each round draws its reaction and gaps from
  // [base, base + spread].
  struct Skill {
    float reactionSeconds = 0.26f;
    float reactionSpread = 0.06f;
    float secondsBetweenTaps = 0.11f;
    float tapSpread = 0.03f;
  };
  static constexpr int kTapsPerTarget = 3;

  TargetBot() : TargetBot(Skill{}) {}
  explicit TargetBot(Skill skill) : skill(skill) {}

  // Advances by dt with the place that shows a target (-1 for none); returns
  // the place to tap now, or -1.
  int step(float dt, int targetPlace);
  void reset();

 private:
  float draw(float base, float spread);

  Skill skill;
  std::minstd_rand random{20260002};
  int watchedPlace = -1;
  int taps = 0;
  float waitLeft = 0;
};

}  // namespace quillop
