// Plays level 20 like a good player: it watches each side's salesman set off
// and strikes that side when he should be close, a little early or late by
// its own aim, and strikes again soon if he is still coming. Now and then the
// wrong hand goes. It draws from a generator of its own.
#pragma once

#include <array>
#include <random>

namespace quillop {

class SalesmanBot {
 public:
  struct Skill {
    // Seconds from a salesman setting off to the strike, on average.
    float aimSeconds = 0.47f;
    // The spread of that aim (a normal's standard deviation).
    float spreadSeconds = 0.04f;
    // Seconds before striking again at a salesman still coming.
    float retrySeconds = 0.12f;
    // Chance that a strike goes to the other side.
    double slipChance = 0.0;
  };

  SalesmanBot(unsigned seed, Skill skill) : seed_(seed), skill_(skill) {}

  // Advances by dt seeing whether each side's salesman is on his way in;
  // returns the side to strike now (0 left, 1 right), or -1.
  int step(float dt, std::array<bool, 2> coming);
  void reset();

 private:
  struct Watch {
    bool coming = false;
    float seenFor = 0;
    float strikeAt = 0;
  };
  float drawAim();

  unsigned seed_;
  Skill skill_;
  std::array<Watch, 2> watches{};
  std::minstd_rand random{seed_};
};

}  // namespace quillop
