// The scenery a mini-game's play stands on or comes out of (holes, shadows,
// a mat, a table, windows) shrinks and moves with the play, so on every
// screen shape the play sits where it sits on the 640-wide design.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/StepDriver.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/LevelLayer.h"
#include "tests/game/FreshGameTest.h"
#include "tests/game/layout/LaidOutItems.h"

namespace quillop::testing {
namespace {

struct SceneryCase {
  const char *level;
  const char *scenery;
  // A piece of play standing on it, and how long after the start it has
  // come in and still stands at its place.
  const char *play;
  float settled;
  // Play laid out at a fixed height of the screen rather than over its
  // bottom keeps only across and in size to its scenery, and on it.
  bool overTheBottom = true;
};
const SceneryCase kScenery[] = {
    {"1", "level_1_holes", "level_1_mouse1", 0.5f},
    {"2", "level_2_shadows", "level_2_c", 0.5f},
    {"10", "level_10_mat", "level_10_coach_", 0.5f},
    {"11", "level_11_table", "level_11_mahjong_bg", 2.6f, false},
    {"24", "level_24_flats", "level_24_body", 0.5f},
};

// The play's centre in the scenery picture's own points, and the play's
// scale over the scenery's.
struct Standing {
  engine::Vec2 at;
  float relativeScale;
  bool onIt;
};

class SceneryTest : public FreshGameTest {
protected:
  std::optional<Standing> standingOn(const SceneryCase &scene, double width) {
    engine::Director::shared().reset();
    engine::Director::shared().setFrameSize(
        {static_cast<float>(std::round(width)), 1136});
    auto *manager = LevelManager::sharedLevelManager();
    manager->isArcade = 0;
    manager->setCurrentLevel(manager->positionOfLevel(scene.level));
    engine::Director::shared().runWithScene(
        makeScene(std::string("LevelLayer") + scene.level));
    engine::Node *layer = engine::Director::shared()
                              .getRunningScene()
                              ->getChildren()
                              .front()
                              .get();
    dynamic_cast<LevelLayer &>(*layer).startGame();
    driver.wait(scene.settled);
    const LaidOutScreen laid = layOut(layer);
    const LaidOutItem *scenery = nullptr;
    const LaidOutItem *play = nullptr;
    for (const LaidOutItem &picture : laid.pictures) {
      if (!scenery && picture.name.rfind(scene.scenery, 0) == 0)
        scenery = &picture;
      if (!play && picture.name.rfind(scene.play, 0) == 0)
        play = &picture;
    }
    if (!scenery || !play) {
      ADD_FAILURE() << "level " << scene.level << " at width " << width
                    << " shows no " << (scenery ? scene.play : scene.scenery);
      return std::nullopt;
    }
    const float sceneryScale =
        scenery->box.size.width / scenery->node->getContentSize().width;
    const float playScale =
        play->box.size.width / play->node->getContentSize().width;
    const engine::Vec2 offset(play->box.midX() - scenery->box.midX(),
                              play->box.midY() - scenery->box.midY());
    return Standing{
        {offset.x / sceneryScale, offset.y / sceneryScale},
        playScale / sceneryScale,
        scenery->box.containsPoint({play->box.midX(), play->box.midY()})};
  }

  engine::StepDriver driver;
};

TEST_F(SceneryTest, ThePlayStaysOnItsSceneryOnEveryShape) {
  for (const SceneryCase &scene : kScenery) {
    const std::optional<Standing> design = standingOn(scene, 640);
    if (!design)
      continue;
    for (double width : {1136.0 * 9 / 21, 1136.0 * 3 / 4}) {
      const std::optional<Standing> shrunk = standingOn(scene, width);
      if (!shrunk)
        continue;
      SCOPED_TRACE(std::string("level ") + scene.level + " at width " +
                   std::to_string(width));
      EXPECT_NEAR(shrunk->at.x, design->at.x, 1);
      if (scene.overTheBottom) {
        EXPECT_NEAR(shrunk->at.y, design->at.y, 1);
      } else {
        EXPECT_TRUE(shrunk->onIt);
      }
      EXPECT_NEAR(shrunk->relativeScale, design->relativeScale, 0.01);
    }
  }
}

} // namespace
} // namespace quillop::testing
