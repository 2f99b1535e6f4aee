// Plays level 13 like a quick two-fingered player: it sees a new wave after a
// reaction time, then fires at a steady drumming rate while cups still stand,
// and never fires at an empty shelf.
#pragma once

#include <cstddef>

namespace quillop {

class CupBot {
 public:
  static constexpr float kReactionSeconds = 0.3f;
  static constexpr float kSecondsBetweenShots = 0.08f;

  // Advances by dt with the number of cups standing now; true means fire.
  bool step(float dt, size_t standingCups);
  void reset();

 private:
  float seenFor = 0;
  float sinceShot = kSecondsBetweenShots;
};

}  // namespace quillop
