// Plays level 6 like a steady player: it watches the sliding piece for a
// moment, judges when it will pass over the stack (a little towards the
// middle) and taps then, early or late by a human timing error.
#pragma once

#include <random>

namespace quillop {

class SushiBot {
 public:
  struct Skill {
    // Seconds of watching a new piece before judging its pass.
    float reactionSeconds = 0.3f;
    // The spread of the tap around the judged moment (one standard deviation).
    float timingSpreadSeconds = 0.03f;
  };
  static constexpr unsigned kSeed = 6;

  SushiBot() = default;
  explicit SushiBot(Skill skill, unsigned seed = kSeed) : skill(skill), seed(seed), random(seed) {}

  // Where the bot aims over a stack whose top piece is at topX: over it,
  // drawn a third of the way back to the middle.
  static float aimFor(float topX);

  // Advances by dt with the sliding piece at x and the stack's top at topX;
  // true when it taps now.
  bool step(float dt, float x, float topX);
  // No piece to drop: forget the one watched.
  void idle();
  void reset();

 private:
  Skill skill;
  unsigned seed = kSeed;
  std::minstd_rand random{kSeed};
  float watchedFor = 0;
  bool seen = false;
  float lastX = 0;
  // Seconds until the planned tap; negative when none is planned.
  float tapIn = -1;
};

}  // namespace quillop
