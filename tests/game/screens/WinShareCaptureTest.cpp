// The win screen's share capture on real pixels: exactly the visible part of
// the screen, its bottom-left corner at the image's bottom-left, on screens
// cropped at the top and bottom and on screens cropped at the sides.
#include <vector>

#include "engine/io/DecodedImage.h"
#include "engine/io/FileUtils.h"
#include "engine/io/ImageDecoding.h"
#include "engine/render/Display.h"
#include "game/screens/WinLayer.h"
#include "tests/game/screens/ScreenTest.h"

namespace quillop {
namespace {

enum class Shade { Dark, Purple, Green, Other };

Shade shadeOf(const uint8_t* px) {
  const int r = px[0], g = px[1], b = px[2];
  if (r < 90 && g < 90 && b < 90) return Shade::Dark;
  if (b > g + 40 && r > g + 20) return Shade::Purple;
  if (g > r + 20 && g > b + 20) return Shade::Green;
  return Shade::Other;
}

struct CaptureCase {
  float frameWidth, frameHeight;
  // A point of the visible screen, from its bottom-left corner, and what shows there.
  float visibleX, visibleY;
  Shade expected;
};

class WinShareCapture : public ScreenTest, public ::testing::WithParamInterface<CaptureCase> {
 protected:
  static void SetUpTestSuite() { display = engine::Display::openOffscreen(64, 64); }
  static void TearDownTestSuite() {
    engine::Director::shared().reset();
    display.reset();
  }
  static inline std::unique_ptr<engine::Display> display;
};

TEST_P(WinShareCapture, HoldsExactlyTheVisibleScreen) {
  ASSERT_NE(display, nullptr) << "offscreen GL display";
  const CaptureCase& c = GetParam();
  engine::Director& director = engine::Director::shared();
  director.setRenderer(&display->renderer());
  director.setFrameSize({c.frameWidth, c.frameHeight});
  show(WinLayer::scene(false));
  dynamic_cast<WinLayer*>(screen())->shareMenuClicked(nullptr);

  std::vector<uint8_t> bytes;
  ASSERT_TRUE(engine::FileUtils::readFileAtPath((folder / "share.jpg").string(), bytes));
  const engine::DecodedImage image = engine::decodeImage(bytes, "share.jpg");
  ASSERT_TRUE(image.ok()) << image.error;
  EXPECT_EQ(image.width, static_cast<int>(director.getVisibleSize().width));
  EXPECT_EQ(image.height, static_cast<int>(director.getVisibleSize().height));
  const int column = static_cast<int>(c.visibleX);
  const int row = image.height - 1 - static_cast<int>(c.visibleY);
  const uint8_t* px = &image.rgba[(static_cast<size_t>(row) * image.width + column) * 4];
  EXPECT_EQ(shadeOf(px), c.expected) << int(px[0]) << "," << int(px[1]) << "," << int(px[2]);
}

// 9:16 crops almost nothing; 3:4 crops the top and bottom: the strip along the visible bottom edge must
// be the image's bottom rows. 1080 x 2340 crops the sides: the list button
// hugs the visible left edge and must sit at the image's left edge, below the top safe band.
INSTANTIATE_TEST_SUITE_P(Screens, WinShareCapture,
                         ::testing::Values(CaptureCase{639, 1136, 320, 10, Shade::Dark},
                                           CaptureCase{852, 1136, 320, 10, Shade::Dark},
                                           CaptureCase{1080, 2340, 30, 1136 - 115, Shade::Purple}));

}  // namespace
}  // namespace quillop
