// Plays level 1 like a quick player: it sees a raised mole after a reaction
// time and then drums on that mole's hole at a fast but human tapping rate.
#pragma once

namespace quillop {

class MoleBot {
 public:
  static constexpr float kReactionSeconds = 0.25f;
  static constexpr float kSecondsBetweenTaps = 0.125f;

  // Advances by dt with the hole whose mole is up (-1 for none); returns the
  // hole to tap now, or -1.
  int step(float dt, int raisedHole);
  void reset();

 private:
  int watchedHole = -1;
  float seenFor = 0;
  float sinceTap = kSecondsBetweenTaps;
};

}  // namespace quillop
