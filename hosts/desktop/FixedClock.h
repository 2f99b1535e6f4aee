// Turns real time into whole fixed steps: time owed carries over between
// frames, and a long stall runs at most `maxStepsPerFrame` steps and forgets
// the rest, so the game slows down instead of racing to catch up.
#pragma once

namespace desktop {

class FixedClock {
 public:
  FixedClock(double stepSeconds, int maxStepsPerFrame)
      : stepSeconds_(stepSeconds), maxStepsPerFrame_(maxStepsPerFrame) {}

  // Steps to run for the real seconds since the previous frame.
  int advance(double elapsedSeconds);
  // Forgets time owed (after the program was in the background).
  void reset() { owed_ = 0; }

 private:
  double stepSeconds_;
  int maxStepsPerFrame_;
  double owed_ = 0;
};

}  // namespace desktop
