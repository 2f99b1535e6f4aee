// Keys ramp the tilt, sticks set it, a gamepad sensor gives the rest.
#include <gtest/gtest.h>

#include "hosts/desktop/TiltControl.h"

namespace desktop {
namespace {

constexpr double kStep = 1.0 / 60.0;

// Runs the given number of steps and returns the reading of the last one; the ramp carries on from
// where earlier calls left it.
double after(TiltControl& tilt, int steps) {
  double x = 0;
  for (int i = 0; i < steps; ++i) x = tilt.update(kStep).x;
  return x;
}

TEST(TiltControlTest, HeldKeyRampsToOneGAndReleaseRampsBack) {
  TiltControl tilt;
  tilt.setKeyDirection(1);
  // 15 steps are a quarter of a second and give half a g, so the ramp runs at 2 g a second and is
  // full after 30 steps.
  EXPECT_NEAR(after(tilt, 15), 0.5, 1e-9);
  EXPECT_NEAR(after(tilt, 60), 1.0, 1e-9) << "stops at 1 g";
  tilt.setKeyDirection(0);
  EXPECT_NEAR(after(tilt, 15), 0.5, 1e-9);
  EXPECT_NEAR(after(tilt, 60), 0.0, 1e-9);
  tilt.setKeyDirection(-1);
  EXPECT_NEAR(after(tilt, 60), -1.0, 1e-9);
}

TEST(TiltControlTest, StickAddsAndTheSumIsClamped) {
  TiltControl tilt;
  tilt.setStick(-0.25);
  EXPECT_DOUBLE_EQ(tilt.update(kStep).x, -0.25);
  tilt.setKeyDirection(-1);
  // The key alone reaches -1 and the stick adds -0.25; the sum of -1.25 is held at -1.
  EXPECT_DOUBLE_EQ(after(tilt, 120), -1.0);
}

TEST(TiltControlTest, SensorGivesTheWholeReadingAndFlatByDefault) {
  TiltControl tilt;
  const TiltReading flat = tilt.update(kStep);
  EXPECT_EQ(flat.z, -1);
  // With no key or stick in use, the sensor's three axes must come through unchanged.
  tilt.setSensor(TiltReading{0.3, -0.2, -0.9});
  const TiltReading r = tilt.update(kStep);
  EXPECT_DOUBLE_EQ(r.x, 0.3);
  EXPECT_DOUBLE_EQ(r.y, -0.2);
  EXPECT_DOUBLE_EQ(r.z, -0.9);
}

}  // namespace
}  // namespace desktop
