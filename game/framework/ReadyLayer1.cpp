/*
 * Shows the card before a mini-game: the stage title and the lines of its brief, dropping in one
 * by one. Meanwhile the level's pictures are prefetched, and after 1.5 s the level's scene is made
 * and handed to ReadyLayer2, which takes over the screen. The current level must already be set in
 * LevelManager, as the brief, the pictures and the scene's name all come from it.
 */
#include "game/framework/ReadyLayer1.h"

#include <algorithm>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/LevelArtPrefetch.h"
#include "game/framework/ReadyLayer2.h"
#include "game/framework/StageTitle.h"
#include "game/framework/VisibleArea.h"

namespace quillop {
namespace {
const SceneRegistration registration("ReadyLayer1", [](const std::string& argument) { return ReadyLayer1::scene(argument == "1"); });
// Between the stage title and the visible right edge.
constexpr float kTitleMargin = 6;
}  // namespace

engine::RefPtr<engine::Scene> ReadyLayer1::scene(bool withSound) {
  if (withSound) engine::Audio::shared().playEffect("dropStart.mp3");
  return engine::sceneWithLayer<ReadyLayer1>();
}

ReadyLayer1::ReadyLayer1() {
  const LevelManager* levels = LevelManager::sharedLevelManager();
  const float top = visible::top();

  auto background = engine::Sprite::create("blue_bg.png");
  background->setPosition(320, 568);
  addChild(background);

  auto title = engine::LabelTTF::create(stageTitle(), "AvenirNextCondensed-Heavy", 80);
  title->setColor({0, 0, 0});
  // Held inside the right edge of a narrow screen; a party's longer round
  // title shrinks to the width.
  title->setScale(visible::fitScale(title->getContentSize().width + 2 * kTitleMargin));
  const float half = title->getScale() * title->getContentSize().width / 2;
  // The title is placed by its centre, so half its scaled width is kept clear on the right. With
  // half at 150, a right edge of 640 leaves it at 440, and one of 560 moves it to 404.
  title->setPosition(std::min(440.0f, visible::right() - kTitleMargin - half), top - 100);
  addChild(title);

  // Each line lands 0.3 s after the one above it, with the next drop sound.
  const auto& brief = levels->currentLevel.brief;
  for (size_t i = 0; i < brief.size(); ++i) {
    auto line = engine::LabelTTF::create(brief[i], "Arial", 80);
    line->setPosition(320, top - 300 - 150.0f * static_cast<float>(i));
    // Zero width keeps the line unseen until its turn. It then widens, falls 50 and bounces back
    // 5, so the first line rests at top - 345.
    line->setScaleX(0);
    addChild(line);
    line->runAction(engine::Sequence::create({
        engine::DelayTime::create(0.3f * static_cast<float>(i)),
        engine::CallFunc::create([this] { playDropSound(); }),
        engine::ScaleTo::create(0.15f, 1, 1),
        engine::MoveBy::create(0.15f, {0, -50}),
        engine::MoveBy::create(0.15f, {0, 5}),
    }));
  }

  // The card's 1.5 s hide the mini-game's loading: its pictures decode meanwhile.
  prefetchLevelArt(levels->currentLevel.name);
  // Runs once. Line i ends at 0.3 x i + 0.45 s, so four lines are done by 1.35 s, but a fifth
  // would still be moving until 1.65 s.
  schedule("makeTransition", [this](float) { makeTransition(); }, 0, 0, 1.5f);
}

void ReadyLayer1::playDropSound() {
  ++dropSoundCount;
  engine::Audio::shared().playEffect(engine::format("dropTitle0%d.mp3", dropSoundCount));
}

void ReadyLayer1::loadGoLayer() {
  // The level's scene has to be registered under this joined name, as ReadyLayer1 is above.
  goScene = makeScene("LevelLayer" + LevelManager::sharedLevelManager()->currentLevel.name);
}

void ReadyLayer1::makeTransition() {
  loadGoLayer();
  engine::Director::shared().replaceScene(ReadyLayer2::scene(goScene));
}

}  // namespace quillop
