// What the heel-stack levels' tests share: the round started and stepped to
// the riding hammer, blows at a chosen height, and the stack read back.
#pragma once

#include <vector>

#include "game/framework/HeelStackLayer.h"
#include "game/framework/VisibleArea.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop::testing {

template <class Layer, int Name>
class HeelStackTest : public LevelTest<Layer, Name> {
 protected:
  // Started and stepped until the hammer rides and a tap swings it.
  void startRiding() {
    this->start();
    ASSERT_TRUE(this->stepUntil([this] { return this->game->hitAllowed(); }, 3 * 60));
  }
  // Holds the riding hammer at blow height h above the visible bottom.
  void holdHammerAt(float h) {
    auto* hammer = const_cast<engine::Sprite*>(this->game->hammer());
    hammer->pauseSchedulerAndActions();
    hammer->setPositionY(visible::bottom() + h);
  }
  // A swing at height h, played until the blow is resolved and the stack has
  // settled (or stays busy, when the blow lost the round).
  void blowAt(float h) {
    holdHammerAt(h);
    this->game->bottomButtonClicked(this->game->buttons()[0].get());
    this->driver.wait(0.42f);
    this->stepUntil([this] { return this->game->hitAllowed(); }, 90);
  }
  std::vector<int> rotations() const {
    std::vector<int> out;
    for (size_t k = 0; k < this->game->stack().size(); ++k) out.push_back(this->game->rotationOf(k));
    return out;
  }
  // The blow height of heel k's middle.
  float middleOf(int k) const {
    const float height = this->game->numbers().heelHeight;
    return static_cast<float>(HeelStackLayer::kLowestBlow) + height * static_cast<float>(k) + height / 2;
  }
};

}  // namespace quillop::testing
