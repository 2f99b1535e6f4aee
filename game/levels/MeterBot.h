// Plays level 21 like a good player: it watches the line sweep towards the
// max zone, reads its speed, and taps to stop it at the zone's middle, early
// or late by a timing error of its own (a normal draw per throw from a
// generator of its own). The faster the line, the further the same error
// carries it, so the narrow late zones are missed more often.
#pragma once

#include <random>

namespace quillop {

class MeterBot {
 public:
  struct Skill {
    // Seconds the tap comes after the line meets the zone's middle, on average.
    float lateSeconds = 0.0f;
    // The spread of the tap's timing (a normal's standard deviation).
    float spreadSeconds = 0.012f;
  };

  MeterBot(unsigned seed, Skill skill) : seed_(seed), skill_(skill) {}

  // Advances by dt seeing whether a tap counts now, the line's x and the
  // zone's left and right ends; returns whether to tap now.
  bool step(float dt, bool canTap, float lineX, float zoneLeft, float zoneRight);
  void reset();

 private:
  unsigned seed_;
  Skill skill_;
  float lastX = 0;
  bool aiming = false;
  float timing = 0;
  std::minstd_rand random{seed_};
};

}  // namespace quillop
