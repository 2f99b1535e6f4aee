// Plays level 19 like an attentive player: it sees the monster a reaction
// time late, reads its speed and the pull on it from how it has been moving,
// works out where it will come down to the figure's height and slides the
// finger there, no faster than a hand moves and a little off each bounce.
#pragma once

#include <deque>
#include <random>

#include "engine/base/Math.h"

namespace quillop {

class BounceBot {
 public:
  // The monster's centre touches the figure's top this far above the
  // figure's centre (two half sizes of 64 points).
  static constexpr float kContactAbovePlayer = 128;

  struct Skill {
    float reactionSeconds = 0.15f;
    // Points a second the finger can slide.
    float handSpeed = 1500;
    // The spread of the aim around the landing point (one standard deviation).
    float aimSpread = 16;
  };
  static constexpr unsigned kSeed = 19;

  BounceBot() = default;
  explicit BounceBot(Skill skill, unsigned seed = kSeed) : skill(skill), seed(seed), random(seed) {}

  // Where a body at `at` moving at `velocity` under `pull` (points, seconds)
  // is when it next comes down through height y; its x now if it never does.
  static float landingX(engine::Vec2 at, engine::Vec2 velocity, engine::Vec2 pull, float y);

  // Advances by dt with the monster at `monster`, the figure at figureX and
  // the monster's height when it touches the figure; returns the x the finger
  // slides to now.
  float step(float dt, engine::Vec2 monster, float figureX, float contactY);
  void reset();

 private:
  Skill skill;
  unsigned seed = kSeed;
  std::minstd_rand random{kSeed};
  std::deque<engine::Vec2> seen;
  engine::Vec2 pull{0, 0};
  bool rising = false;
  float aimOffset = 0;
};

}  // namespace quillop
