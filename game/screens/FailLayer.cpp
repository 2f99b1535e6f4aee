/*
 * Plays the fall of a kid and a wall, then builds the fail results. onEnter starts both
 * animations, and the wall's sequence calls showDetail and playSound, so the buttons and texts do
 * not exist until the wall has landed. showDetail lays everything out for stage play first and
 * rearranges it when an arcade run is on. Retry, list and home replace the scene, but retry can
 * put up the arcade prompt instead, and skip passes this layer to the key hint.
 */
#include "game/screens/FailLayer.h"

#include <algorithm>

#include "engine/action/DelayTime.h"
#include "engine/action/Ease.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "game/app/LoadingScene.h"
#include "game/bridges/DomobHelp.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/core/SavedNumber.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/ReadyLayer1.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/VisibleArea.h"
#include "game/framework/VisibleRow.h"
#include "game/screens/IntroLayer.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/SkipOffer.h"
#include "game/screens/prompts/ArcadeContinueLayer.h"

namespace quillop {
namespace {
const SceneRegistration registration("FailLayer", [](const std::string& argument) { return FailLayer::scene(argument); });

using engine::Vec2;

// An arcade run allows this many failures before it must be paid for.
constexpr int kArcadeLives = 4;

bool inArcadeRun() { return LevelManager::sharedLevelManager()->isArcade != 0; }

// Read from the saved data at each call, so the hearts and the retry check use the count as it
// stands then.
int arcadeFailures() { return getIntByKey(keys::kArcadeFailed); }

}  // namespace

engine::RefPtr<engine::Scene> FailLayer::scene(const std::string& score) {
  return engine::sceneWithLayer<FailLayer>(score);
}

FailLayer::FailLayer(std::string score) : scoreString(std::move(score)) {
  addSprite(*this, {.file = "black_bg.png", .position = {320, 568}});
  DomobHelp::create()->showInterAD();
}

void FailLayer::onEnter() {
  Layer::onEnter();
  const float oy = visible::bottom();

  engine::Sprite* kid = addSprite(*this, {.file = "fall_kid.png", .position = {320, 1536}});
  kid->runAction(engine::EaseIn::create(engine::MoveTo::create(0.4f, {320, oy + 185}), 3));

  engine::Sprite* wall = addSprite(*this, {.file = "fall_wall.png", .position = {320, 1486}});
  // The count picks the sound, so it goes back to 0 before the sequence runs; with an old count
  // both calls would play the shout.
  failSoundCount = 0;
  // The wall starts at 0.3 s and lands at 0.6 s, 0.2 s after the kid. The drop sound comes with
  // the landing and the shout 0.3 s later.
  wall->runAction(engine::Sequence::create({
      engine::DelayTime::create(0.3f),
      engine::EaseIn::create(engine::MoveTo::create(0.3f, {320, 668}), 3),
      engine::CallFunc::create([this] { showDetail(); }),
      engine::CallFunc::create([this] { playSound(); }),
      engine::DelayTime::create(0.3f),
      engine::CallFunc::create([this] { playSound(); }),
  }));
}

void FailLayer::playSound() {
  engine::Audio::shared().playEffect(failSoundCount == 0 ? "failDrop.mp3" : "failShout.mp3");
  ++failSoundCount;
}

void FailLayer::showDetail() {
  const float ox = visible::left();
  const float top = visible::safeTop();

  auto home = imageButton("button_home.png", {ox + 80, top - 80}, [this](engine::MenuItem* s) { homeItemClicked(s); });
  auto list = imageButton("button_list.png", {ox + 220, top - 80}, [this](engine::MenuItem* s) { backItemClicked(s); });
  auto retry = imageButton("replay_button.png", {470, 518}, [this](engine::MenuItem* s) { retryItemClicked(s); });
  auto skip = imageButton("skip_button.png", {170, 518}, [this](engine::MenuItem* s) { skipItemClicked(s); });
  auto menu = engine::Menu::create({home, list, retry, skip});
  menu->setPosition(0, 0);
  addChild(menu);

  // Without a skip offer retry takes the middle. This comes before fitRow, so the row is fitted
  // from the buttons' final places.
  if (!isSkipOffered()) {
    skip->setVisible(false);
    retry->setPosition(320, 518);
  }
  visible::fitRow({skip.get(), retry.get()});

  const Level& level = LevelManager::sharedLevelManager()->currentLevel;
  auto scoreLine = engine::LabelTTF::create(
      Common::getLocalString("your_score") + scoreString + " " + level.scoreUnit, "Arial", 35);
  scoreLine->setPosition(320, 718);
  addChild(scoreLine);
  auto passMark = engine::LabelTTF::create(
      Common::getLocalString("least_score") + level.targetText + " " + level.scoreUnit, "Arial", 35);
  passMark->setPosition(320, 648);
  addChild(passMark);
  visible::fitRow({scoreLine.get()});
  visible::fitRow({passMark.get()});

  // Stage play is done here. An arcade run hides the list and both score lines, and retry moves up
  // to where the texts were, above the hearts.
  if (!inArcadeRun()) return;
  list->setVisible(false);
  scoreLine->setVisible(false);
  passMark->setVisible(false);
  retry->setPosition(320, 678);
  // The clamp keeps the number within the three places drawn: 1 failure gives 4 - 1 = 3, 3
  // failures give 1, 4 or more give 0, and a count of 0 is held at 3 instead of 4.
  const int livesLeft = std::clamp(kArcadeLives - arcadeFailures(), 0, 3);
  for (int k = 0; k < 3; ++k) addSprite(*this, {.file = "heart1.png", .position = {220.0f + 100 * k, 578}});
  // Added after the row of three and at the same places, so the lives left cover it from the left.
  for (int k = 0; k < livesLeft; ++k) addSprite(*this, {.file = "heart2.png", .position = {220.0f + 100 * k, 578}});
}

void FailLayer::retryItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  // True from the fourth failure on, the same count at which livesLeft falls to 0. The prompt goes
  // on top and this scene stays.
  if (inArcadeRun() && arcadeFailures() > kArcadeLives - 1) {
    addChild(ArcadeContinueLayer::create(), 200);
    return;
  }
  engine::Director::shared().replaceScene(ReadyLayer1::scene(false));
}

void FailLayer::skipItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  openUseKeyHint(this);
}

void FailLayer::backItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  engine::Director::shared().replaceScene(LoadingScene::scene(inArcadeRun() ? TargetArcadeMenuLayer : TargetMenuLayer));
}

void FailLayer::homeItemClicked(engine::MenuItem*) {
  engine::Audio::shared().playEffect("click.mp3");
  engine::Director::shared().replaceScene(IntroLayer::scene());
}

}  // namespace quillop
