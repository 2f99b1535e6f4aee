#include "hosts/desktop/FixedClock.h"

#include <algorithm>
#include <cmath>

namespace desktop {

int FixedClock::advance(double elapsedSeconds) {
  if (elapsedSeconds > 0) owed_ += elapsedSeconds;
  // A hair of slack so 1/60 s of real time is one step despite rounding.
  const int steps = static_cast<int>(std::floor(owed_ / stepSeconds_ + 1e-6));
  if (steps > maxStepsPerFrame_) {
    owed_ = 0;
    return maxStepsPerFrame_;
  }
  owed_ = std::max(0.0, owed_ - steps * stepSeconds_);
  return steps;
}

}  // namespace desktop
