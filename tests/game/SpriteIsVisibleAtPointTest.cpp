// The one-pixel hit test on real pixels: opaque and transparent texels of a
// turned, anchored sprite inside a turned board, position and anchor kept.
#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "game/core/SpriteIsVisibleAtPoint.h"
#include "tests/engine/render/OffscreenFixture.h"

namespace quillop {
namespace {

using namespace engine;

// 40 x 40, opaque on its left half (x < 20), see-through on the right.
RefPtr<Texture> halfOpaque() {
  std::vector<uint8_t> px;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 40; ++x) {
      const uint8_t a = x < 20 ? 255 : 0;
      px.insert(px.end(), {a, 0, 0, a});
    }
  }
  return Texture::createWithPixels(40, 40, std::move(px), true);
}

using SpriteIsVisibleAtPointTest = engine::testing::OffscreenTest;

struct PoseCase {
  float rotation;
  Vec2 anchor;
  float boardRotation;
};

class Poses : public SpriteIsVisibleAtPointTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(Poses, OpaqueTexelsHitTransparentOnesDoNot) {
  auto board = Node::create();
  board->setRotation(GetParam().boardRotation);
  board->setPosition(300, 500);
  auto sprite = Sprite::createWithTexture(halfOpaque());
  sprite->setRotation(GetParam().rotation);
  sprite->setAnchorPoint(GetParam().anchor);
  sprite->setPosition(77, -13);
  board->addChild(sprite);
  for (const Vec2 p : {Vec2(5, 5), Vec2(15, 30), Vec2(2, 38)}) EXPECT_TRUE(SpriteIsVisibleAtPoint(sprite, p)) << p.x;
  for (const Vec2 p : {Vec2(25, 5), Vec2(35, 30), Vec2(22, 38)}) EXPECT_FALSE(SpriteIsVisibleAtPoint(sprite, p)) << p.x;
  EXPECT_EQ(sprite->getPosition(), Vec2(77, -13));
  EXPECT_EQ(sprite->getAnchorPoint(), GetParam().anchor);
}

INSTANTIATE_TEST_SUITE_P(Sprites, Poses,
                         ::testing::Values(PoseCase{0, {0.5f, 0.5f}, 0}, PoseCase{30, {0.5f, 0.5f}, 0},
                                           PoseCase{-75, {0.5f, 0.1f}, 40}, PoseCase{180, {1, 0}, 0}));

}  // namespace
}  // namespace quillop
