// Plays level 24 like a quick player: once a brief has been falling for a
// reaction time it is seen; the finger slides, no faster than a hand moves,
// under the seen brief that will reach the catcher first, aiming a little
// off as a person does.
#pragma once

#include <random>
#include <unordered_map>
#include <vector>

namespace quillop {

class CatchBot {
 public:
  struct Skill {
    float reactionSeconds = 0.3f;
    // Points a second the finger can slide.
    float handSpeed = 1200;
    // The spread of the aim around the brief's x (one standard deviation).
    float aimSpread = 22;
  };
  struct Brief {
    const void* id;
    float x;
    float y;
  };
  static constexpr unsigned kSeed = 24;

  CatchBot() = default;
  explicit CatchBot(Skill skill, unsigned seed = kSeed) : skill(skill), seed(seed), random(seed) {}

  // Advances by dt with the figure at figureX, the catch height and the
  // briefs in sight; returns the x the finger slides to now.
  float step(float dt, float figureX, float catchY, const std::vector<Brief>& briefs);
  void reset();

 private:
  struct Track {
    float lastY;
    float fallingFor = 0;
    bool touched = false;
  };

  Skill skill;
  unsigned seed = kSeed;
  std::minstd_rand random{kSeed};
  std::unordered_map<const void*, Track> tracks;
  const void* target = nullptr;
  float aimOffset = 0;
};

}  // namespace quillop
