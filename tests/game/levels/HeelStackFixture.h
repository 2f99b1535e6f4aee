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
  // Knocks the heels out from the bottom and returns as the last one flies,
  // before the foot lands on the floor.
  void clearTheStack() {
    while (this->game->stack().size() > 1) blowAt(middleOf(0));
    holdHammerAt(middleOf(0));
    this->press(0);
    ASSERT_TRUE(this->stepUntil([this] { return this->game->stack().empty(); }, 60));
  }
  // The blow height of heel k's middle.
  float middleOf(int k) const {
    const float height = this->game->numbers().heelHeight;
    return static_cast<float>(HeelStackLayer::kLowestBlow) + height * static_cast<float>(k) + height / 2;
  }
};

// A first blow at height h on the untouched stack: the heels left, their
// rotations, and whether it landed on the foot.
struct BlowCase {
  float h;
  size_t heelsLeft;
  std::vector<int> rotations;
  bool hitsFoot;
};

template <class Layer, int Name>
class FirstBlowTest : public HeelStackTest<Layer, Name>, public ::testing::WithParamInterface<BlowCase> {
 protected:
  void blowLandsInItsZone() {
    this->startRiding();
    this->blowAt(this->GetParam().h);
    EXPECT_EQ(this->game->stack().size(), this->GetParam().heelsLeft);
    EXPECT_EQ(this->rotations(), this->GetParam().rotations);
    EXPECT_EQ(this->sound->wasStarted("level_7_hit_foot.mp3"), this->GetParam().hitsFoot);
  }
};

}  // namespace quillop::testing
