// Tilt for a desktop: held keys ramp x towards -1 or +1 g (and back to 0 when
// released), a gamepad stick sets it directly, and a gamepad's accelerometer,
// where there is one, gives the whole reading. In g, x positive when the
// right edge is lowered.
#pragma once

#include <optional>

namespace desktop {

struct TiltReading {
  double x = 0, y = 0, z = -1;
};

class TiltControl {
 public:
  // g per second while a key is held or after it is released.
  static constexpr double kRampPerSecond = 2.0;

  // -1 (left held), 0 or +1 (right held).
  void setKeyDirection(int direction) { keyDirection_ = direction; }
  // Stick x from -1 to 1.
  void setStick(double x) { stick_ = x; }
  void setSensor(std::optional<TiltReading> reading) { sensor_ = reading; }

  // Moves the key ramp on by `seconds` and returns the reading to report.
  TiltReading update(double seconds);

 private:
  int keyDirection_ = 0;
  double keyRamp_ = 0;
  double stick_ = 0;
  std::optional<TiltReading> sensor_;
};

}  // namespace desktop
