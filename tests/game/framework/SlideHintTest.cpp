/*
 * Adds the slide hint to a layer, runs the scene and samples the hand's scale and position as its
 * actions play. The waits build on one another, so their order and lengths have to stay in step
 * with the animation.
 */
#include "game/framework/SlideHint.h"

#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/framework/VisibleArea.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace quillop {
namespace {

class SlideHintTest : public testing::FrameworkTest {};

TEST_F(SlideHintTest, ArrowsEitherSideAndAHandThatShrinksThenSwings) {
  auto scene = engine::Scene::create();
  auto layer = engine::Layer::create();
  scene->addChild(layer);
  const SlideHint hint = addSlideHint(*layer);
  show(scene);
  const float bottom = visible::bottom();
  // The arrows stand 160 points either side of x 320.
  EXPECT_EQ(hint.leftArrow->getPosition(), engine::Vec2(160, bottom + 100));
  EXPECT_EQ(hint.rightArrow->getPosition(), engine::Vec2(480, bottom + 100));
  EXPECT_FALSE(hint.leftArrow->isFlipX());
  EXPECT_TRUE(hint.rightArrow->isFlipX());
  EXPECT_EQ(hint.hintHand->getZOrder(), 201);
  EXPECT_FLOAT_EQ(hint.hintHand->getScale(), 2.0f);
  driver.wait(0.3f);
  EXPECT_FLOAT_EQ(hint.hintHand->getScale(), 1.0f);
  // Right, back to the middle, left, back: half a second each.
  driver.wait(0.5f);
  // Half a second takes the hand to its right end; one second more covers the way back to the
  // middle and on to the left end at 120.
  EXPECT_NEAR(hint.hintHand->getPositionX(), 520, 1);
  driver.wait(1.0f);
  EXPECT_NEAR(hint.hintHand->getPositionX(), 120, 1);
  hint.hide();
  EXPECT_FALSE(hint.hintHand->isVisible());
  EXPECT_FALSE(hint.leftArrow->isVisible());
  EXPECT_FALSE(hint.rightArrow->isVisible());
}

}  // namespace
}  // namespace quillop
