// Plays level 8 like a good thrower: it waits for its arrow to land, takes a
// breath, and throws where the next target will be when the arrow gets
// there, leading the turning board. Its hand wanders by a spread of its own
// (a stream of its own, never the game's).
#pragma once

#include <optional>
#include <random>

#include "engine/base/Math.h"

namespace quillop {

class ArrowBot {
 public:
  struct Skill {
    // Seconds between one arrow landing and the next throw.
    float secondsBetweenThrows = 0.35f;
    // Standard deviation of where the arrow lands, in points on each axis.
    float aimSpreadPoints = 4;
  };

  ArrowBot(unsigned seed, Skill skill) : seed_(seed), skill_(skill) {}

  // Advances by dt seeing whether an arrow is still flying and where the
  // next target will be when a throw lands (none when nothing is up);
  // returns the point to touch now, or none.
  std::optional<engine::Vec2> step(float dt, bool arrowFlying, std::optional<engine::Vec2> aim);
  void reset();
  // Another thrower: a new skill and a stream of its own from `seed`.
  void setSkill(Skill skill, unsigned seed) {
    skill_ = skill;
    seed_ = seed;
    reset();
  }

 private:
  unsigned seed_;
  Skill skill_;
  float idleFor = 0;
  std::minstd_rand random{seed_};
};

}  // namespace quillop
