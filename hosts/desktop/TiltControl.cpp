/*
 * Adds the key ramp and the stick to the sensor's x.
 */
#include "hosts/desktop/TiltControl.h"

#include <algorithm>

namespace desktop {

TiltReading TiltControl::update(double seconds) {
  const double target = keyDirection_;
  const double stepSize = kRampPerSecond * seconds;
  // min and max stop the ramp exactly at the target: 0.99 plus 0.033 ends at 1.
  keyRamp_ = keyRamp_ < target ? std::min(target, keyRamp_ + stepSize) : std::max(target, keyRamp_ - stepSize);
  TiltReading reading = sensor_.value_or(TiltReading{});
  reading.x = std::clamp(reading.x + keyRamp_ + stick_, -1.0, 1.0);
  return reading;
}

}  // namespace desktop
