#include "game/screens/ModeLayer.h"

#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/base/NumberText.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/app/LoadingScene.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/core/SavedNumber.h"
#include "game/core/SceneRegistry.h"
#include "game/screens/ImageButton.h"
#include "game/screens/IntroLayer.h"
#include "game/screens/prompts/ArcadeContinueLayer.h"

namespace quillop {
namespace {
const SceneRegistration registration("ModeLayer", [](const std::string&) { return ModeLayer::scene(); });

// A run ends after its fourth failure.
constexpr int kFailuresPerRun = 4;

}  // namespace

ModeLayer::ModeLayer() {
  const engine::Director& director = engine::Director::shared();
  const float ox = director.getVisibleOrigin().x;
  const float top = director.getVisibleOrigin().y + director.getVisibleSize().height;

  auto background = engine::Sprite::create("blue_bg.png");
  background->setPosition(320, 568);
  addChild(background);
  auto head = engine::Sprite::create("mode_head.png");
  head->setScale(0.9f);
  head->setPosition(ox + 380, top - 100);
  addChild(head);

  auto arcade = imageButton("arcade_button.png", {320, 308}, [this](engine::MenuItem* s) { arcadeModeClicked(s); });
  auto best = engine::LabelTTF::create(engine::format("BEST : STAGE %d", getIntByKey(keys::kArcadeBest)),
                                       "AvenirNextCondensed-Heavy", 40);
  best->setPosition(350, 90);
  arcade->addChild(best);
  auto menu = engine::Menu::create({
      imageButton("stage_button.png", {320, 688}, [this](engine::MenuItem* s) { stageModeClicked(s); }),
      arcade,
      imageButton("button_back.png", {ox + 90, top - 90}, [this](engine::MenuItem* s) { backMenuClicked(s); }),
  });
  menu->setPosition(0, 0);
  addChild(menu);

  calcScount();
}

int ModeLayer::topRankCount() {
  int count = 0;
  for (const Level& level : LevelManager::sharedLevelManager()->levels) {
    const std::string rank = Common::getDataByKey(keys::levelRank(level.name));
    if (!rank.empty() && engine::parseLeadingInt(rank) == 0) ++count;
  }
  return count;
}

void ModeLayer::calcScount() {
  auto count = engine::LabelBMFont::create(engine::format("%d", topRankCount()), "fnt371.fnt");
  count->setPosition(233, 614);
  addChild(count);
}

void ModeLayer::stageModeClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  LevelManager::sharedLevelManager()->isArcade = 0;
  engine::Director::shared().replaceScene(LoadingScene::scene(TargetMenuLayer));
}

void ModeLayer::arcadeModeClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  if (getIntByKey(keys::kArcadeFailed) < kFailuresPerRun) {
    LevelManager::sharedLevelManager()->isArcade = 1;
    engine::Director::shared().replaceScene(LoadingScene::scene(TargetArcadeMenuLayer));
    return;
  }
  addChild(ArcadeContinueLayer::create());
}

void ModeLayer::backMenuClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  engine::Director::shared().replaceScene(IntroLayer::scene());
}

}  // namespace quillop
