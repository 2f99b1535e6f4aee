// What every mini-game's tests share: the framework's fixture (recording
// audio, a saved-data folder of the test's own) with the catalogue's level
// NAME current, its guide already seen, and the random stream seeded; then
// the level's scene started, its buttons pressed, time stepped until a
// condition, and the screen the round handed over to.
#pragma once

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "game/screens/CalcScoreLayer.h"
#include "game/screens/InstantOutLayer.h"
#include "tests/game/framework/FrameworkFixture.h"

namespace quillop::testing {

inline constexpr long kLevelSeed = 20261223;

template <class Layer, int Name>
class LevelTest : public FrameworkTest {
 protected:
  void SetUp() override {
    FrameworkTest::SetUp();
    useCatalogueLevel(std::to_string(Name));
    srand48(kLevelSeed);
  }

  void TearDown() override {
    FrameworkTest::TearDown();
    scene = nullptr;
  }

  Layer* start() {
    scene = Layer::scene();
    show(scene);
    game = dynamic_cast<Layer*>(scene->getChildren().front().get());
    return game;
  }

  engine::Vec2 buttonCentre(size_t index) const { return centreOf(game->buttons()[index]); }
  // A finger down on one step and up on the next, on bottom button `index`.
  void press(size_t index) { driver.tap(buttonCentre(index)); }
  // A finger down and up on bottom button `index` within this step, handed
  // to the level at once.
  void pressNow(size_t index, int finger = 1) {
    const engine::Vec2 at = buttonCentre(index);
    auto& touches = engine::Director::shared().touchDispatcher();
    touches.dispatch(engine::TouchPhase::Began, {{finger, at}});
    touches.dispatch(engine::TouchPhase::Ended, {{finger, at}});
  }

  // Steps until `done` holds or `limit` steps have passed; true if it held.
  bool stepUntil(const std::function<bool()>& done, int limit = 60 * 60) {
    for (int step = 0; step < limit; ++step) {
      if (done()) return true;
      driver.step();
    }
    return done();
  }
  // Steps through the 1.91 s opening; true once the round is in play.
  bool reachPlay() {
    return stepUntil([this] { return game->playing(); }, kStepsBeforePlay + 2);
  }

  // The screen the round handed over to, or null while it runs.
  static CalcScoreLayer* tally() { return dynamic_cast<CalcScoreLayer*>(runningLayer()); }
  static InstantOutLayer* instantOut() { return dynamic_cast<InstantOutLayer*>(runningLayer()); }
  bool reachTally(int limit = 60 * 120) {
    return stepUntil([] { return tally() != nullptr; }, limit);
  }
  bool reachInstantOut(int limit = 60 * 120) {
    return stepUntil([] { return instantOut() != nullptr; }, limit);
  }

  // Held so the layer outlives the hand-over to the next screen.
  engine::RefPtr<engine::Scene> scene;
  Layer* game = nullptr;
};

}  // namespace quillop::testing
