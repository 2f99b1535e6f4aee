// The levels whose figure follows a finger along the bottom: on a tall
// phone, whose play field is shrunk, the figure still comes under the finger.
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "game/framework/VisibleArea.h"
#include "game/levels/LevelLayer19.h"
#include "game/levels/LevelLayer24.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

template <class Level>
class FigureUnderFinger : public Level {};

using SlidingLevels = ::testing::Types<testing::LevelTest<LevelLayer19, 19>, testing::LevelTest<LevelLayer24, 24>>;
TYPED_TEST_SUITE(FigureUnderFinger, SlidingLevels);

TYPED_TEST(FigureUnderFinger, OnATallPhone) {
  engine::Director::shared().setFrameSize({487, 1136});
  this->start();
  const float low = visible::safeBottom();
  for (const engine::Vec2 finger : {engine::Vec2(200, low + 60), engine::Vec2(540, low + 20)}) {
    this->driver.down(0, finger);
    this->driver.step();
    const engine::Sprite* figure = this->game->figure();
    EXPECT_NEAR(figure->getParent()->convertToWorldSpace(figure->getPosition()).x, finger.x, 0.01);
    this->driver.up(0, finger);
    this->driver.step();
  }
}

}  // namespace
}  // namespace quillop
