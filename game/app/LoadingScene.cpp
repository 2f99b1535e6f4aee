/*
 * Shows a splash picture, then swaps in the screen chosen by an integer target. The scene factory
 * sets the target after constructing the layer; this works because the constructor only schedules
 * the switch, and replaceTargetScene reads the target when the timer fires.
 */
#include "game/app/LoadingScene.h"

#include "engine/base/NumberText.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/core/SceneRegistry.h"
#include "game/screens/ArcadeMenuLayer.h"
#include "game/screens/IntroLayer.h"
#include "game/screens/MenuLayer.h"
#include "game/screens/ModeLayer.h"

namespace quillop {
namespace {
// The argument text carries the target: "2" leads to the arcade screen, and a number that matches
// no case leads to the home screen.
const SceneRegistration registration("LoadingScene", [](const std::string& argument) {
  return LoadingScene::scene(engine::parseLeadingInt(argument));
});
}  // namespace

engine::RefPtr<engine::Scene> LoadingScene::scene(int target) {
  auto scene = engine::Scene::create();
  auto layer = engine::makeRef<LoadingScene>();
  layer->target = target;
  scene->addChild(layer);
  return scene;
}

LoadingScene::LoadingScene() {
  auto splash = engine::Sprite::create("Default-568h@2x.png");
  // The centre of the 640 x 1136 design area.
  splash->setPosition(320, 568);
  addChild(splash);
  scheduleOnce(&LoadingScene::replaceTargetScene, 0.3f);
}

void LoadingScene::replaceTargetScene(float) {
  unscheduleAllSelectors();
  engine::RefPtr<engine::Scene> next;
  switch (target) {
    case TargetMenuLayer: next = MenuLayer::scene(); break;
    case TargetArcadeMenuLayer: next = ArcadeMenuLayer::scene(); break;
    case TargetModeLayer: next = ModeLayer::scene(); break;
    default: next = IntroLayer::scene(); break;
  }
  engine::Director::shared().replaceScene(next);
}

}  // namespace quillop
