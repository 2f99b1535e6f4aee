// Labels on real pixels: system text takes the label's colour and opacity,
// premultiplied, and stays inside its box.
#include "OffscreenFixture.h"
#include "engine/scene/LabelTTF.h"

namespace engine::testing {
namespace {

// Draws a label into an offscreen target cleared to transparent, reads the pixels back and checks
// each one that has ink. Every case sets one colour and opacity, from which the expected
// premultiplied value is worked out.
struct TintCase {
  Color3B color;
  uint8_t opacity;
};

class LabelTintTest : public OffscreenTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(LabelTintTest, InkTakesTheColourAndOpacity) {
  const TintCase& c = GetParam();
  auto label = LabelTTF::create("Hm", "Arial", 80, {160, 100}, TextHAlignment::Center, TextVAlignment::Center);
  label->setColor(c.color);
  label->setOpacity(c.opacity);
  // With the anchor at the corner, the box covers x 20 to 179 and y 10 to 109, leaving a margin in
  // which stray ink would be seen.
  label->setAnchorPoint({0, 0});
  label->setPosition(20, 10);
  auto target = RenderTarget::create(200, 120);
  target->beginWithClear(0, 0, 0, 0);
  target->visit(*label);
  const auto px = target->readPixels(0, 0, 200, 120);
  target->end();

  int solid = 0;
  for (int y = 0; y < 120; ++y) {
    for (int x = 0; x < 200; ++x) {
      const uint8_t* p = &px[(static_cast<size_t>(y) * 200 + x) * 4];
      if (p[3] == 0) continue;
      ASSERT_TRUE(x >= 20 && x < 180 && y >= 10 && y < 110) << "ink outside the box at " << x << "," << y;
      // Premultiplied: no channel exceeds alpha, and full coverage shows the tint.
      EXPECT_LE(p[0], p[3] + 1);
      if (p[3] >= c.opacity - 1) {
        ++solid;
        // Red at opacity 128 gives 255 * 128 / 255 = 128, so {128,0,0,128} is expected, within 3
        // per channel.
        EXPECT_TRUE(near({p[0], p[1], p[2], p[3]},
                         {uint8_t(c.color.r * c.opacity / 255), uint8_t(c.color.g * c.opacity / 255),
                          uint8_t(c.color.b * c.opacity / 255), c.opacity},
                         3));
      }
    }
  }
  // Without this count a blank target would pass, because the loop skips empty pixels.
  EXPECT_GT(solid, 200) << "the strokes of H and m";
}

INSTANTIATE_TEST_SUITE_P(Tints, LabelTintTest,
                         ::testing::Values(TintCase{{255, 255, 255}, 255}, TintCase{{117, 85, 50}, 255},
                                           TintCase{{255, 0, 0}, 128}));

}  // namespace
}  // namespace engine::testing
