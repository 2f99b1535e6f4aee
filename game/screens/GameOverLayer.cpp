/*
 * Builds the closing screen of an arcade run in the constructor, from the saved stage number and
 * the run's average grade. The saved values stay as they are until home is clicked;
 * homeItemClicked clears them and then leaves for the intro screen.
 */
#include "game/screens/GameOverLayer.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/core/Common.h"
#include "game/core/KVAnimationTool.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/core/SavedNumber.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/VisibleArea.h"
#include "game/framework/VisibleRow.h"
#include "game/screens/ArcadeRunGrade.h"
#include "game/screens/IntroLayer.h"
#include "game/screens/LevelPages.h"

namespace quillop {
namespace {

const SceneRegistration registration("GameOverLayer", [](const std::string&) { return GameOverLayer::scene(); });

// Each line fits the screen's width.
void addLabel(engine::Node* parent, const std::string& text, float size, engine::Color3B color, engine::Vec2 at) {
  auto label = engine::LabelTTF::create(text, "Arial", size);
  label->setColor(color);
  label->setPosition(at);
  parent->addChild(label);
  visible::fitRow({label.get()});
}

}  // namespace

GameOverLayer::GameOverLayer() {
  const float oy = visible::bottom();
  const float top = visible::top();
  const engine::Color3B red{255, 0, 0};

  auto background = engine::Sprite::create("black_bg.png");
  background->setPosition(320, 568);
  addChild(background);

  auto menu = engine::Menu::create(
      {imageItem("button_home.png", [this](engine::MenuItem* item) { homeItemClicked(item); }, 0,
                 {320, visible::safeBottom() + 100})});
  menu->setPosition(0, 0);
  addChild(menu);

  addLabel(this, "GAME OVER", 100, {255, 255, 0}, {320, top - 100});
  addLabel(this, "REACHED STAGE", 50, red, {320, top - 250});

  // Frame k of the stage pictures reads as stage k + 1.
  const int reached = getIntByKey(keys::kArcadeReached);
  // Reaching stage 1 gives frame 0. With nothing reached the index would be -1, so a written 0
  // stands in for the picture.
  if (reached > 0) {
    auto stage = KVAnimationTool::spriteFromPng("arcade_level", "arcade_level", reached - 1);
    stage->setPosition(320, 568);
    addChild(stage);
  } else {
    addLabel(this, "0", 300, {255, 255, 255}, {320, 568});
  }

  addLabel(this, "AVERAGE : " + averageGradeOfRun(), 50, red, {320, oy + 250});
}

void GameOverLayer::homeItemClicked(engine::MenuItem*) {
  {
    // The inner block ends the batch before the intro scene is created. The counters and the
    // levels' results are cleared together, since anything left behind would carry over into the
    // next run.
    Common::SaveBatch clearRun;
    Common::saveDataByKeyValue(keys::kArcadeReached, "0");
    Common::saveDataByKeyValue(keys::kArcadeFailed, "0");
    // Goes through the manager's whole list, not just the stages this run reached, and writes
    // empty text where the counters get 0.
    for (const Level& level : LevelManager::sharedLevelManager()->levels) {
      Common::saveDataByKeyValue(keys::arcadeScore(level.name), "");
      Common::saveDataByKeyValue(keys::arcadeRank(level.name), "");
    }
  }
  engine::Audio::shared().playEffect("click.mp3");
  engine::Director::shared().replaceScene(IntroLayer::scene());
}

}  // namespace quillop
