// Plays the heel-stack game like a steady player: it watches the hammer ride,
// and once taps count again and it has had a look, it swings so the blow
// lands on one of the heights it aims at. Its timing wavers by a spread of
// its own (a stream of its own, never the game's), which at the hammer's
// speed turns into blows that land off the aimed height.
#pragma once

#include <random>
#include <vector>

namespace quillop {

class HeelBot {
 public:
  struct Skill {
    // Standard deviation of the moment of the press, in seconds.
    float timingSpreadSeconds = 0.012f;
    // Seconds from taps counting again to the first press it considers.
    float lookSeconds = 0.3f;
  };

  HeelBot(unsigned seed, Skill skill) : seed_(seed), skill_(skill) {}

  // Advances by dt seeing whether a tap would swing, the hammer's height and
  // the heights worth hitting; true when it presses now.
  bool step(float dt, bool ready, float hammer, const std::vector<double>& aims);
  void reset();
  // Another player: a new skill and a stream of its own from `seed`.
  void setSkill(Skill skill, unsigned seed) {
    skill_ = skill;
    seed_ = seed;
    reset();
  }

 private:
  unsigned seed_;
  Skill skill_;
  float readyFor = 0;
  float lastHammer = -1;
  bool hasWaver = false;
  float waver = 0;
  std::minstd_rand random{seed_};
};

}  // namespace quillop
