// Plays level 16 like a quick player: it looks at the lowest arrow, and a
// reaction time after it came down presses the matching button; now and then
// its thumb slips onto a wrong one. Its slips come from a generator of its
// own, never the game's stream.
#pragma once

#include <random>

namespace quillop {

class ArrowBot {
 public:
  struct Skill {
    // Seconds from an arrow reaching the bottom to the press.
    float reactionSeconds = 0.22f;
    // Chance that a press lands on a wrong button.
    double slipChance = 0.01;
  };

  ArrowBot() = default;
  explicit ArrowBot(Skill skill) : skill_(skill) {}

  // Advances by dt seeing the lowest arrow's kind (-1 for none) and how many
  // arrows have been matched; returns the button to press now, or -1.
  int step(float dt, int lowestKind, int matched);
  void reset();

 private:
  Skill skill_;
  int watchedMatch = -1;
  float seenFor = 0;
  std::minstd_rand random{16};
};

}  // namespace quillop
