#include "tests/game/framework/FrameworkFixture.h"

#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Director.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneRegistry.h"

namespace quillop::testing {
namespace {
// Registered during static initialization, so startProbe can make the scene by name.
const SceneRegistration registration("LevelLayer99", [](const std::string&) { return engine::sceneWithLayer<ProbeLevel>(); });
}  // namespace

ProbeLevel::ProbeLevel() {
  ++alive;
  // Gives the buttons an area that can be tapped.
  for (const auto& button : bottomButtons) button->setContentSize({100, 100});
}

void ProbeLevel::startGame() {
  LevelLayer::startGame();
  ++starts;
  // Ticks begin after a delay of 2 seconds and then come every 0.1 s.
  schedule("tick", [this](float) { ++ticks; }, 0.1f, engine::kRepeatForever, 2.0f);
}

void FrameworkTest::SetUp() {
  FreshGameTest::SetUp();
  LevelManager* levels = LevelManager::sharedLevelManager();
  savedLevel = levels->currentLevel;
  savedArcade = levels->isArcade;
  savedPosition = levels->getCurrentLeve();
  useLevel("99", 3);
}

void FrameworkTest::TearDown() {
  FreshGameTest::TearDown();
  LevelManager* levels = LevelManager::sharedLevelManager();
  // The position goes first: selecting a level may replace currentLevel, which the next line then
  // restores as it was saved.
  levels->setCurrentLevel(savedPosition);
  levels->currentLevel = savedLevel;
  levels->isArcade = savedArcade;
}

void FrameworkTest::useLevel(const std::string& name, int buttonCount, std::vector<std::string> brief) {
  // A reference, so the shared level is changed in place and fields not set here keep their
  // values.
  Level& level = LevelManager::sharedLevelManager()->currentLevel;
  level.name = name;
  level.buttonCount = buttonCount;
  level.brief = std::move(brief);
  level.detail = "Tap every mole.";
  level.scores = {"60", "50", "40", "30", "20", "10"};
}

void FrameworkTest::useCatalogueLevel(const std::string& name) {
  Common::saveDataByKeyValue("level_" + name + "_launch", "1");
  LevelManager* levels = LevelManager::sharedLevelManager();
  // A failed ASSERT leaves this helper but not the calling test, which carries on.
  ASSERT_TRUE(levels->setCurrentLevelNamed(name));
  ASSERT_EQ(levels->currentLevel.name, name);
}

void FrameworkTest::show(engine::RefPtr<engine::Scene> scene) {
  auto& director = engine::Director::shared();
  if (director.getRunningScene() == nullptr) {
    director.runWithScene(scene);
  } else {
    director.replaceScene(scene);
  }
  // Makes the scene current at once, so runningLayer finds it without a frame in between.
  director.applyPendingScene();
}

ProbeLevel* FrameworkTest::startProbe() {
  show(makeScene("LevelLayer99"));
  return dynamic_cast<ProbeLevel*>(runningLayer());
}

engine::Node* FrameworkTest::runningLayer() {
  engine::Scene* scene = engine::Director::shared().getRunningScene();
  return scene && scene->getChildrenCount() ? scene->getChildren().front().get() : nullptr;
}

std::string FrameworkTest::runningLayerClass() {
  engine::Node* layer = runningLayer();
  return layer ? layer->className() : "";
}

engine::Vec2 FrameworkTest::centreOf(const engine::Node* node) {
  // The centre is taken in the node's own space, (50, 50) for a 100 x 100 button, then converted,
  // so parents' positions and turns are counted.
  return node->convertToWorldSpace({node->getContentSize().width / 2, node->getContentSize().height / 2});
}

}  // namespace quillop::testing
