// Render targets in logic tests: with the null renderer, or none at all,
// drawing is harmless and every read is transparent.
#include <gtest/gtest.h>

#include "engine/render/NullRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTarget.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

class RenderTargetWithoutPixelsTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    Director::shared().reset();
    // The parameter picks the null renderer; when false, none is set after the reset.
    if (GetParam()) Director::shared().setRenderer(&null);
  }
  // Resets the director while the renderer is still alive, since the member is destroyed only
  // after TearDown.
  void TearDown() override { Director::shared().reset(); }
  NullRenderer null;
};

TEST_P(RenderTargetWithoutPixelsTest, DrawsNothingAndReadsTransparent) {
  auto sprite = Sprite::createWithTexture(Texture::createWithPixels(1, 1, {255, 0, 0, 255}, true));
  sprite->setAnchorPoint({0, 0});
  auto target = RenderTarget::create(8, 4);
  target->beginWithClear(1, 1, 1, 1);
  target->visit(*sprite);
  // Read before end, while the target is still being drawn to. Two by two pixels of four bytes are
  // 16 zeros, so neither the white clear nor the red sprite leaves a trace.
  EXPECT_EQ(target->readPixels(0, 0, 2, 2), std::vector<uint8_t>(16, 0));
  target->end();
  const Texture& texture = *target->getTexture();
  EXPECT_EQ(texture.getPixelsWide(), 8);
  EXPECT_EQ(texture.getPixelsHigh(), 4);
  // The texture still has its full size, 8 * 4 * 4 = 128 bytes, all transparent.
  EXPECT_EQ(texture.pixels(), std::vector<uint8_t>(8 * 4 * 4, 0));
}

INSTANTIATE_TEST_SUITE_P(Renderers, RenderTargetWithoutPixelsTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "NullRenderer" : "NoRenderer"; });

}  // namespace
}  // namespace engine
