// Sprites: what a texture or frame swap does to the shown rectangle and size,
// flipping, blending defaults, and which nodes reach the renderer.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "EngineFixture.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Sprite.h"

namespace engine::testing {
namespace {

// Checks sprites in two ways: by asking for their corners through quadVertices(), and by stepping
// the director with a renderer installed that counts or keeps the quads it is given. The textures
// are opaque white, since sizes, coordinates and colours are compared and the image itself does
// not matter. The renderers are locals of their tests, so each of those tests sets the director's
// renderer back to null before it returns.
RefPtr<Texture> texture(int w, int h, bool premultiplied = false) {
  return Texture::createWithPixels(w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255), premultiplied);
}

class SpriteTest : public EngineTest {};

// Keeps the corners of the last quad drawn.
class LastQuadRenderer : public NullRenderer {
 public:
  // Each call overwrites the corners of the one before, so the test using this keeps a single
  // sprite in the scene.
  void drawQuad(const Texture*, const Vertex (&quad)[4], BlendFunc) override {
    std::copy(std::begin(quad), std::end(quad), last);
  }
  Vertex last[4];
};

TEST_F(SpriteTest, ATextureSwapKeepsTheRectangleAndSize) {
  auto s = Sprite::createWithTexture(texture(40, 30));
  // The sprite already has a rectangle, and the larger texture does not widen it.
  s->setTexture(texture(80, 60));
  EXPECT_EQ(s->getContentSize(), Size(40, 30));
  EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 40, 30));
}

TEST_F(SpriteTest, AnEmptySpriteTakesTheWholeTextureOrTheFramesSize) {
  auto s = Sprite::create();
  EXPECT_EQ(s->getContentSize(), Size(0, 0));
  // With no image before, there is no rectangle to keep, so the full 16 x 8 is taken.
  s->setTexture(texture(16, 8));
  EXPECT_EQ(s->getContentSize(), Size(16, 8));
  auto f = Sprite::create();
  f->setDisplayFrame(SpriteFrame::create(texture(64, 64), Rect(10, 20, 30, 12)));
  EXPECT_EQ(f->getContentSize(), Size(30, 12));
}

TEST_F(SpriteTest, FlippingMirrorsTheImageOnlyNotTheBox) {
  auto s = Sprite::createWithTexture(texture(20, 10));
  s->setPosition(100, 100);
  const Rect box = s->boundingBox();
  Vertex plain[4], flipped[4];
  s->quadVertices(plain);
  s->setFlipX(true);
  s->quadVertices(flipped);
  EXPECT_EQ(s->boundingBox(), box);
  EXPECT_EQ(flipped[0].position, plain[0].position);
  // Corners 0 and 1 trade texture coordinates, as do 2 and 3, while the positions stay put.
  EXPECT_EQ(flipped[0].texCoord, plain[1].texCoord);
  EXPECT_EQ(flipped[2].texCoord, plain[3].texCoord);
}

// A frame trimmed to its left part of a 40 x 20 canvas, mirrored, shows on
// the canvas's right: the offset turns with the picture.
TEST_F(SpriteTest, FlippingATrimmedFrameMirrorsItsPlaceOnTheCanvas) {
  auto s = Sprite::create();
  // The offset runs from the canvas centre (20, 10) to the centre of the trimmed part: (20 - 15,
  // 10 - 6) = (5, 4), so a 10 x 8 part starts at (0, 0). Flipping x turns -15 into 15, which puts
  // the centre at 35 and the left edge at 30; flipping y likewise gives 16 - 4 = 12.
  s->setDisplayFrame(SpriteFrame::create(texture(64, 64), Rect(0, 0, 10, 8), false, Vec2(-15, -6), Size(40, 20)));
  Vertex plain[4], flipped[4];
  s->quadVertices(plain);
  EXPECT_EQ(plain[0].position, Vec2(0, 0));
  s->setFlipX(true);
  s->quadVertices(flipped);
  EXPECT_EQ(flipped[0].position, Vec2(30, 0));
  EXPECT_EQ(flipped[3].position, Vec2(40, 8));
  s->setFlipY(true);
  s->quadVertices(flipped);
  EXPECT_EQ(flipped[0].position, Vec2(30, 12));
}

TEST_F(SpriteTest, BlendingFollowsTheTexturesAlphaUnlessSet) {
  EXPECT_EQ(Sprite::createWithTexture(texture(1, 1, true))->getBlendFunc(), BlendFunc::premultiplied());
  auto s = Sprite::createWithTexture(texture(1, 1, false));
  EXPECT_EQ(s->getBlendFunc(), BlendFunc::straight());
  // A blend function set by hand wins over the one the texture's alpha would choose.
  s->setBlendFunc({BlendFactor::DstAlpha, BlendFactor::Zero});
  EXPECT_EQ(s->getBlendFunc(), (BlendFunc{BlendFactor::DstAlpha, BlendFactor::Zero}));
}

TEST_F(SpriteTest, OpacityAndColourReachTheVerticesPremultipliedWhereNeeded) {
  auto s = Sprite::createWithTexture(texture(1, 1, true));
  s->setColor({255, 0, 0});
  s->setOpacity(128);
  Vertex q[4];
  s->quadVertices(q);
  // With premultiplied alpha the colour is scaled by the opacity as well: 255 * 128 / 255 = 128
  // for red.
  EXPECT_EQ(q[0].color, (Color4B{128, 0, 0, 128}));
}

TEST_F(SpriteTest, HiddenNodesAndTheirChildrenAreNotDrawn) {
  NullRenderer renderer;
  Director::shared().setRenderer(&renderer);
  auto shown = Sprite::createWithTexture(texture(2, 2));
  auto hidden = Sprite::createWithTexture(texture(2, 2));
  hidden->addChild(Sprite::createWithTexture(texture(2, 2)));
  hidden->setVisible(false);
  scene->addChild(shown);
  scene->addChild(hidden);
  scene->addChild(Sprite::create());  // no image: nothing to draw
  step();
  EXPECT_EQ(renderer.frames(), 1u);
  // Four sprites are in the tree, but one is hidden, one sits under the hidden one and one has no
  // image.
  EXPECT_EQ(renderer.quads(), 1u);
  Director::shared().setRenderer(nullptr);
}

// A sprite keeps its corners between draws: every change of what it shows
// must reach the next draw, never the corners of the one before.
TEST_F(SpriteTest, EveryChangeOfWhatItShowsReachesTheNextDraw) {
  LastQuadRenderer renderer;
  Director::shared().setRenderer(&renderer);
  auto s = Sprite::createWithTexture(texture(40, 20));
  scene->addChild(s);
  // Steps first and asks for the expected corners afterwards, so the draw has to notice the change
  // without help from quadVertices(). Those corners are in the sprite's own space and are carried
  // to world space before the comparison.
  const auto drawnAsQuadVertices = [&] {
    step();
    Vertex expected[4];
    s->quadVertices(expected);
    for (int i = 0; i < 4; ++i) {
      if (!(renderer.last[i].position == s->nodeToWorldTransform().apply(expected[i].position)) ||
          !(renderer.last[i].texCoord == expected[i].texCoord) || !(renderer.last[i].color == expected[i].color)) {
        return false;
      }
    }
    return true;
  };
  // This first draw gives the sprite corners to keep; without it the changes below would have
  // nothing stale to expose.
  EXPECT_TRUE(drawnAsQuadVertices());
  s->setFlipX(true);
  EXPECT_TRUE(drawnAsQuadVertices()) << "flip x";
  s->setFlipY(true);
  EXPECT_TRUE(drawnAsQuadVertices()) << "flip y";
  s->setTextureRect(Rect(5, 5, 10, 8));
  EXPECT_TRUE(drawnAsQuadVertices()) << "texture rectangle";
  s->setTexture(texture(80, 40));
  EXPECT_TRUE(drawnAsQuadVertices()) << "texture";
  s->setContentSize(Size(30, 30));
  EXPECT_TRUE(drawnAsQuadVertices()) << "content size";
  s->setDisplayFrame(SpriteFrame::create(texture(64, 64), Rect(0, 0, 10, 8), true, Vec2(-3, 2), Size(40, 20)));
  EXPECT_TRUE(drawnAsQuadVertices()) << "frame";
  s->setOpacity(100);
  s->setColor({10, 20, 30});
  EXPECT_TRUE(drawnAsQuadVertices()) << "colour and opacity";
  // Rotation and scale leave the sprite's own corners as they were, so this checks that the draw
  // picks up the new node transform.
  s->setRotation(30);
  s->setScale(2);
  EXPECT_TRUE(drawnAsQuadVertices()) << "transform";
  // The renderer is about to go out of scope, and the director must not be left pointing at it.
  Director::shared().setRenderer(nullptr);
}

}  // namespace
}  // namespace engine::testing
