// What sprites put on pixels: coverage under rotation and scale, flipping,
// the two alpha conventions and the custom blend factors used for masking.
#include "OffscreenFixture.h"
#include "engine/scene/Sprite.h"

namespace engine::testing {
namespace {

struct Probe {
  int x, y;
  Rgba expected;
};

class SpritePixelTest : public OffscreenTest {
 protected:
  // Draws `sprite` into a cleared 100 x 100 target and keeps it open for reads.
  RefPtr<RenderTarget> drawn(Sprite& sprite, float clearAlpha = 0) {
    auto target = RenderTarget::create(100, 100);
    target->beginWithClear(0, 0, 0, clearAlpha);
    target->visit(sprite);
    return target;
  }
};

// A 20 x 10 image, red on the left and blue on the right, stretched to 40 x 10
// and turned 90 degrees clockwise about its centre at (50, 50): it stands
// 10 wide and 40 tall, the red half on top.
class RotatedQuadTest : public SpritePixelTest, public ::testing::WithParamInterface<Probe> {};

TEST_P(RotatedQuadTest, CoversTheTurnedRectangle) {
  std::vector<uint8_t> px;
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 20; ++x) px.insert(px.end(), {uint8_t(x < 10 ? 255 : 0), 0, uint8_t(x < 10 ? 0 : 255), 255});
  }
  auto sprite = Sprite::createWithTexture(Texture::createWithPixels(20, 10, px, true));
  sprite->setPosition(50, 50);
  sprite->setScaleX(2);
  sprite->setRotation(90);
  auto target = drawn(*sprite);
  const Probe& p = GetParam();
  EXPECT_TRUE(near(pixelAt(*target, p.x, p.y), p.expected)) << "at " << p.x << "," << p.y;
  target->end();
}

INSTANTIATE_TEST_SUITE_P(Probes, RotatedQuadTest,
                         ::testing::Values(Probe{50, 65, kRed}, Probe{50, 35, kBlue}, Probe{46, 69, kRed},
                                           Probe{53, 31, kBlue}, Probe{43, 50, kClear}, Probe{57, 50, kClear},
                                           Probe{35, 50, kClear}, Probe{50, 71, kClear}, Probe{50, 28, kClear}));

struct FlipCase {
  bool flipX, flipY;
  Rgba topLeft, bottomRight;
};

class FlipTest : public SpritePixelTest, public ::testing::WithParamInterface<FlipCase> {};

TEST_P(FlipTest, MirrorsTheImageInPlace) {
  auto sprite = Sprite::createWithTexture(quartered(10, kRed, kGreen, kBlue, kWhite));
  sprite->setPosition(50, 50);
  sprite->setFlipX(GetParam().flipX);
  sprite->setFlipY(GetParam().flipY);
  auto target = drawn(*sprite);
  EXPECT_TRUE(near(pixelAt(*target, 44, 56), GetParam().topLeft));
  EXPECT_TRUE(near(pixelAt(*target, 56, 44), GetParam().bottomRight));
  EXPECT_TRUE(near(pixelAt(*target, 38, 50), kClear)) << "the quad must not move";
  target->end();
}

INSTANTIATE_TEST_SUITE_P(Flips, FlipTest,
                         ::testing::Values(FlipCase{false, false, kRed, kWhite}, FlipCase{true, false, kGreen, kBlue},
                                           FlipCase{false, true, kBlue, kGreen}, FlipCase{true, true, kWhite, kRed}));

struct AlphaCase {
  const char* name;
  bool premultiplied;
  Rgba texel;
  uint8_t opacity;
  uint8_t expectedRed;  // over opaque black
};

class AlphaTest : public SpritePixelTest, public ::testing::WithParamInterface<AlphaCase> {};

TEST_P(AlphaTest, BlendsByTheTexturesConvention) {
  const AlphaCase& c = GetParam();
  auto sprite = Sprite::createWithTexture(solid(8, 8, c.texel, c.premultiplied));
  sprite->setPosition(50, 50);
  sprite->setOpacity(c.opacity);
  auto target = drawn(*sprite, 1);
  const Rgba got = pixelAt(*target, 50, 50);
  EXPECT_NEAR(got[0], c.expectedRed, 3);
  EXPECT_EQ(got[1], 0);
  target->end();
}

INSTANTIATE_TEST_SUITE_P(
    Conventions, AlphaTest,
    ::testing::Values(AlphaCase{"PremultipliedHalfTexel", true, {128, 0, 0, 128}, 255, 128},
                      AlphaCase{"StraightHalfTexel", false, {255, 0, 0, 128}, 255, 128},
                      AlphaCase{"PremultipliedHalfOpacity", true, {255, 0, 0, 255}, 128, 128},
                      AlphaCase{"StraightHalfOpacity", false, {255, 0, 0, 255}, 128, 128},
                      AlphaCase{"StraightHalfBoth", false, {255, 0, 0, 128}, 128, 64}),
    [](const auto& info) { return std::string(info.param.name); });

// The mask cup is stamped with (one, zero), then the liquid drawn with
// (destination alpha, zero) survives only where the cup is opaque.
TEST_F(SpritePixelTest, CustomBlendFactorsComposeAMask) {
  std::vector<uint8_t> px;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      const uint8_t a = x < 10 ? 255 : 0;
      px.insert(px.end(), {a, a, a, a});
    }
  }
  auto mask = Sprite::createWithTexture(Texture::createWithPixels(20, 20, px, true));
  mask->setPosition(50, 50);
  mask->setBlendFunc({BlendFactor::One, BlendFactor::Zero});
  auto liquid = Sprite::createWithTexture(solid(4, 4, {255, 200, 0, 255}));
  liquid->setPosition(50, 50);
  liquid->setScale(10);
  liquid->setBlendFunc({BlendFactor::DstAlpha, BlendFactor::Zero});

  auto target = RenderTarget::create(100, 100);
  target->beginWithClear(0.2f, 0.4f, 0.6f, 0);
  target->visit(*mask);
  EXPECT_TRUE(near(pixelAt(*target, 55, 50), kClear)) << "(one, zero) replaces, alpha included";
  target->visit(*liquid);
  EXPECT_TRUE(near(pixelAt(*target, 45, 50), {255, 200, 0, 255})) << "inside the opaque half";
  EXPECT_TRUE(near(pixelAt(*target, 55, 50), kClear)) << "the transparent half";
  EXPECT_TRUE(near(pixelAt(*target, 50, 65), kClear)) << "outside the cup";
  target->end();
}

// Reloading textures (after a lost context) can drop an uploaded copy while
// quads from it still wait in the batch; they are drawn first.
TEST_F(SpritePixelTest, DroppingAnUploadedCopyMidBatchKeepsTheQueuedQuads) {
  auto red = Sprite::createWithTexture(solid(4, 4, kRed));
  red->setPosition(20, 20);
  auto again = Sprite::createWithTexture(red->getTexture());
  again->setPosition(60, 60);
  auto target = RenderTarget::create(100, 100);
  target->beginWithClear(0, 0, 0, 0);
  target->visit(*red);
  red->getTexture()->dropHandle();
  target->visit(*again);
  EXPECT_TRUE(near(pixelAt(*target, 20, 20), kRed));
  EXPECT_TRUE(near(pixelAt(*target, 60, 60), kRed)) << "uploaded again";
  target->end();
}

TEST_F(SpritePixelTest, BatchesConsecutiveQuadsOfOneTextureAndBlend) {
  auto a = solid(2, 2, kRed);
  auto b = solid(2, 2, kBlue);
  SdlRenderer& r = sdlRenderer();
  const auto draw = [&](std::initializer_list<std::pair<Texture*, BlendFunc>> quads) {
    r.beginFrame();
    for (auto [texture, blend] : quads) {
      auto sprite = Sprite::createWithTexture(texture);
      sprite->setBlendFunc(blend);
      sprite->visit(r, AffineTransform::identity());
    }
    r.endFrame();
    return r.drawCalls();
  };
  const BlendFunc p = BlendFunc::premultiplied();
  const BlendFunc s = BlendFunc::straight();
  EXPECT_EQ(draw({{a, p}, {a, p}, {a, p}}), 1u);
  EXPECT_EQ(draw({{a, p}, {b, p}, {a, p}}), 3u);
  EXPECT_EQ(draw({{a, p}, {a, s}, {a, s}}), 2u);
}

// A frame stored as two ringed 4 x 4 tiles draws what the whole 8 x 4 image
// (in a sheet, so with a clear border) draws, magnified and turned as level art is, flipped or not: no seam where
// the tiles meet.
class PiecedFrameTest : public SpritePixelTest, public ::testing::WithParamInterface<std::pair<bool, bool>> {};

TEST_P(PiecedFrameTest, DrawsLikeTheWholeFrame) {
  const auto colourAt = [](int x, int y) -> Rgba {
    if (x < 0 || y < 0 || x >= 8 || y >= 4) return kClear;
    return {uint8_t(30 * x), uint8_t(60 * y), uint8_t(x < 4 ? 200 : 90), 255};
  };
  // The whole image with a clear border, as frames sit in a sheet.
  std::vector<uint8_t> whole, atlas;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) {
      const Rgba c = colourAt(x - 1, y - 1);
      whole.insert(whole.end(), c.begin(), c.end());
    }
  // Atlas 12 x 6: each tile with a one-pixel ring of its neighbours.
  for (int y = 0; y < 6; ++y)
    for (int ax = 0; ax < 12; ++ax) {
      const int tile = ax / 6;
      const Rgba c = colourAt(tile * 4 + ax % 6 - 1, y - 1);
      atlas.insert(atlas.end(), c.begin(), c.end());
    }
  const auto [flipX, flipY] = GetParam();
  const auto place = [&](RefPtr<Sprite> sprite) {
    sprite->setPosition(50, 50);
    sprite->setScale(1.6f);
    sprite->setRotation(30);
    sprite->setFlipX(flipX);
    sprite->setFlipY(flipY);
    return sprite;
  };
  auto plain = place(Sprite::createWithTexture(Texture::createWithPixels(10, 6, whole, true), Rect(1, 1, 8, 4)));
  auto frame = SpriteFrame::create(Texture::createWithPixels(12, 6, atlas, true), Rect(0, 0, 8, 4), false, {}, Size(8, 4));
  frame->setPieces({{Rect(1, 1, 4, 4), Vec2(0, 0)}, {Rect(7, 1, 4, 4), Vec2(4, 0)}});
  auto pieced = place(Sprite::createWithSpriteFrame(frame));

  auto expected = drawn(*plain);
  const auto want = expected->readPixels(0, 0, 100, 100);
  expected->end();
  auto actual = drawn(*pieced);
  const auto got = actual->readPixels(0, 0, 100, 100);
  actual->end();
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); i += 4) {
    const Rgba g{got[i], got[i + 1], got[i + 2], got[i + 3]}, w{want[i], want[i + 1], want[i + 2], want[i + 3]};
    ASSERT_TRUE(near(g, w, 3)) << "pixel " << (i / 4) % 100 << "," << (i / 4) / 100;
  }
}

INSTANTIATE_TEST_SUITE_P(Flips, PiecedFrameTest,
                         ::testing::Values(std::pair{false, false}, std::pair{true, false}, std::pair{false, true}),
                         [](const auto& info) {
                           return std::string(info.param.first ? "FlipX" : info.param.second ? "FlipY" : "Upright");
                         });

}  // namespace
}  // namespace engine::testing
