// The device screen inside windows of every shape.
#include <gtest/gtest.h>

#include "hosts/desktop/Letterbox.h"

namespace desktop {
namespace {

struct FitCase {
  int surfaceW, surfaceH;
  double aspectW, aspectH;
  ScreenRect expected;
};

class FitAspectTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitAspectTest, LargestCentredRectangleOfTheShape) {
  const FitCase& c = GetParam();
  EXPECT_EQ(fitAspect(c.surfaceW, c.surfaceH, c.aspectW, c.aspectH), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FitAspectTest,
    ::testing::Values(FitCase{540, 960, 9, 16, {0, 0, 540, 960}},      // exact fit
                      FitCase{1000, 960, 9, 16, {230, 0, 540, 960}},   // wide window: bars left and right
                      FitCase{540, 1200, 9, 16, {0, 120, 540, 960}},   // tall window: bars above and below
                      FitCase{900, 900, 3, 4, {112, 0, 675, 900}},     // tablet
                      FitCase{600, 900, 2, 3, {0, 0, 600, 900}},
                      FitCase{540, 1170, 9, 19.5, {0, 0, 540, 1170}},  // a 1080 x 2340 phone at half size
                      FitCase{540, 1170, 9, 21, {19, 0, 501, 1170}},     // narrower than the window
                      FitCase{0, 900, 9, 16, {}}));

TEST(LetterboxTest, ContainsIsHalfOpen) {
  const ScreenRect r{10, 20, 100, 50};
  EXPECT_TRUE(r.contains(10, 20));
  EXPECT_TRUE(r.contains(109.5f, 69.5f));
  EXPECT_FALSE(r.contains(110, 30));
  EXPECT_FALSE(r.contains(50, 19.9f));
}

}  // namespace
}  // namespace desktop
