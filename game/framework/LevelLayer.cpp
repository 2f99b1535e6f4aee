#include "game/framework/LevelLayer.h"

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/RotateActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/base/NumberText.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "game/bridges/ADHelp.h"
#include "game/bridges/AdBannerView.h"
#include "game/bridges/DomobHelp.h"
#include "game/core/Common.h"
#include "game/core/GameConfig.h"
#include "game/core/KVAnimationTool.h"
#include "game/core/LevelManager.h"
#include "game/core/SavedKeys.h"
#include "game/framework/PauseLayer.h"
#include "game/screens/FailLayer.h"
#include "game/screens/InstantOutLayer.h"

namespace quillop {

using engine::Vec2;

namespace {

float visibleBottom() { return engine::Director::shared().getVisibleOrigin().y; }
float visibleTop() { return 1136 - visibleBottom(); }
const std::string& levelName() { return LevelManager::sharedLevelManager()->currentLevel.name; }
bool inArcadeRun() { return LevelManager::sharedLevelManager()->isArcade == 1; }
void playEffect(const char* file) { engine::Audio::shared().playEffect(file); }

}  // namespace

int LevelLayer::bottomButtonX(int index, int count) {
  if (count == 3) return index * 215;
  return (index * 640) / count;
}

void LevelLayer::operateAllSchedulerAndActions(engine::Node* node, int mode) {
  if (!node->isRunning()) return;
  if (mode == 0) {
    node->pauseSchedulerAndActions();
  } else {
    node->resumeSchedulerAndActions();
  }
  for (const auto& child : node->getChildren()) operateAllSchedulerAndActions(child, mode);
}

LevelLayer::LevelLayer() {
  buildHud();
  buildBottomButtons();
  missTexture = engine::TextureCache::shared().addImage("miss.png");
  AdBannerView::createInterAD(adPublisherId());
  DomobHelp::create()->createInterAD();
  setTouchEnabled(true);
}

LevelLayer::~LevelLayer() {
  bottomButtons.clear();
  if (missTexture) engine::TextureCache::shared().removeTexture(missTexture);
  missTexture = nullptr;
}

void LevelLayer::buildHud() {
  const float top = visibleTop();

  auto background = engine::Sprite::create("level_" + levelName() + "_bg.png");
  background->setAnchorPoint({0, 0});
  background->setPosition(engine::Director::shared().getVisibleOrigin());
  addChild(background, 0);
  backgroundSprite = background;

  auto refresh = engine::MenuItemImage::create("chongxin.png", "chongxin_hit.png",
                                               [this](engine::MenuItem* sender) { refreshMenuClicked(sender); });
  refresh->setPosition(590, top - 48);
  refresh->setVisible(!inArcadeRun());
  refreshItem = refresh;
  auto pause = engine::MenuItemImage::create("zhanting.png", "zhanting_hit.png",
                                             [this](engine::MenuItem* sender) { pauseMenuClicked(sender); });
  pause->setPosition(590, top - 138);
  pauseItem = pause;
  auto menu = engine::Menu::create({refresh, pause});
  menu->setPosition(0, 0);
  addChild(menu, 100);

  auto clock = engine::LabelBMFont::create(engine::format("%.1f", timeValue), "arial.fnt");
  clock->setAlignment(engine::TextHAlignment::Right);
  clock->setPosition(565, top - 222);
  // Hidden until the mini-game sets its own clock, so the first-play guide
  // never shows a time the level does not count.
  clock->setVisible(false);
  addChild(clock, 10);
  timeLabel = clock;

  auto board = engine::Sprite::create("bg_score.png");
  board->setAnchorPoint({0, 0});
  board->setPosition(0, top - 140);
  board->setRotation(-50);
  addChild(board, 100);
  scoreBoard = board;

  auto main = engine::LabelBMFont::create(engine::format("%03d", score), "abadi.fnt");
  main->setPosition(160, 60);
  main->setScale(0.7f);
  main->setAlignment(engine::TextHAlignment::Right);
  board->addChild(main);
  scoreLabel = main;

  auto second = engine::LabelBMFont::create(engine::format("%03d", subValue), "abadi.fnt");
  second->setPosition(405, 95);
  second->setScale(0.3f);
  board->addChild(second);
  subLabel = second;

  const auto banner = [this](const char* file, Vec2 at, int z) {
    auto sprite = engine::Sprite::create(file);
    sprite->setPosition(at);
    addChild(sprite, z);
    return sprite.get();
  };
  readySprite = banner("ready.png", {1280, 568}, 101);
  goSprite = banner("go.png", {1280, 568}, 101);
  instantOutSprite = banner("instant_out.png", {1040, 568}, 500);
}

void LevelLayer::buildBottomButtons() {
  const int count = LevelManager::sharedLevelManager()->currentLevel.buttonCount;
  for (int index = 0; index < count; ++index) {
    auto button = engine::Sprite::create(engine::format("level_%s_button_%d.png", levelName().c_str(), index + 1));
    button->setAnchorPoint({0, 0});
    button->setPosition(static_cast<float>(bottomButtonX(index, count)), visibleBottom());
    button->setTag(index);
    addChild(button, 100);
    bottomButtons.push_back(button);
  }
}

void LevelLayer::bottomButtonClicked(engine::Sprite*) {}
void LevelLayer::refreshTimeLabel() {}
void LevelLayer::refreshScoreLabel() {}
void LevelLayer::setBotEnabled(bool enabled) {
  botEnabled_ = enabled;
  if (enabled) {
    startBot();
  } else {
    unschedule("bot");
  }
}

void LevelLayer::startBot() {
  if (!botEnabled_) return;
  resetBot();
  schedule("bot", [this](float dt) { botStep(dt); });
}

void LevelLayer::alertViewClickedButtonAtIndex(AlertView*, int) { operateAllSchedulerAndActions(this, 1); }

void LevelLayer::onEnter() {
  engine::Layer::onEnter();
  const std::string launchKey = keys::levelLaunch(levelName());
  if (!Common::getDataByKey(launchKey).empty()) {
    startGame();
    return;
  }
  Common::saveDataByKeyValue(launchKey, "1");
  showGuide();
}

void LevelLayer::showGuide() {
  const std::string& name = levelName();
  const char* animation = nullptr;
  if (name == "1" || name == "2") animation = "guide_tap_rapidly";
  if (name == "11" || name == "13") animation = "guide_multi_fingers";
  if (name == "20") animation = "guide_tap_alter";
  if (animation == nullptr && name != "4") {
    startGame();
    return;
  }
  auto guideSprite = engine::Sprite::create("guide_bg.png");
  auto item = engine::MenuItemSprite::create(guideSprite, engine::Sprite::create("guide_bg.png"),
                                             [this](engine::MenuItem* sender) { guideItemClicked(sender); });
  item->setPosition(320, 568);
  auto menu = engine::Menu::create({item});
  menu->setPosition(0, 0);
  addChild(menu, 100);
  if (animation != nullptr) {
    guideSprite->runAction(KVAnimationTool::createAnimFormCcz(animation, ImageTypePng, 0.2f, true));
    return;
  }
  auto tilt = engine::Sprite::create("guide_shake.png");
  tilt->setPosition(370, visibleBottom() + 200);
  tilt->setAnchorPoint({0.7f, 0.2f});
  tilt->setRotation(5);
  guideSprite->addChild(tilt);
  tilt->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::RotateTo::create(1, 25), engine::RotateTo::create(1, 5)})));
}

void LevelLayer::guideItemClicked(engine::MenuItem* sender) {
  sender->removeFromParent();
  startGame();
}

void LevelLayer::startGame() {
  while (getChildByTag(kCoinMarkTag) != nullptr) removeChildByTag(kCoinMarkTag);
  unscheduleAllSelectors();
  isPlaying = false;

  score = 0;
  timeValue = 10.0f;
  subValue = 0;
  timeLabel->setVisible(false);
  instantOutType = InstantOutMistake;

  playMusic();

  timeLabel->setString(engine::format("%.1f", timeValue));
  scoreLabel->setString(engine::format("%03d", score));
  subLabel->setString(engine::format("%03d", subValue));

  scoreBoard->setRotation(-50);
  scoreBoard->runAction(engine::RotateTo::create(0.2f, 0));

  playEffect("readyGo.mp3");
  runOpening();
}

void LevelLayer::playMusic() {
  const std::string own = "level_" + levelName() + "_bg.mp3";
  const bool hasOwn = engine::FileUtils::shared().isFileExist(own);
  engine::Audio::shared().playBackgroundMusic(hasOwn ? own : "bg_all.mp3", true);
}

// Ready slides in and leaves at 0.9 s; go jumps in then, leaves at 1.4 s and
// play starts when it is off screen, 1.91 s after the start.
void LevelLayer::runOpening() {
  readySprite->runAction(engine::Sequence::create({
      engine::Place::create({960, 568}),
      engine::MoveTo::create(0.5f, {320, 568}),
      engine::DelayTime::create(0.4f),
      engine::JumpTo::create(0.01f, {-1280, 568}, 0, 1),
  }));
  goSprite->runAction(engine::Sequence::create({
      engine::Place::create({1280, 568}),
      engine::DelayTime::create(0.9f),
      engine::JumpTo::create(0.01f, {320, 568}, 0, 1),
      engine::DelayTime::create(0.5f),
      engine::MoveTo::create(0.5f, {-960, 568}),
      engine::CallFunc::create([this] { playGame(); }),
  }));
}

void LevelLayer::playGame() {
  isPlaying = true;
  scoreBoard->setRotation(0);
  ADHelp::sharedInstance()->hideAD();
}

void LevelLayer::registerWithTouchDispatcher() {
  engine::Director::shared().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

bool LevelLayer::touchBegan(engine::Touch* touch) {
  if (!isPlaying) return false;
  const Vec2 point = touch->locationInNode(*this);
  for (const auto& button : bottomButtons) {
    if (button->boundingBox().containsPoint(point)) {
      bottomButtonClicked(button);
      break;
    }
  }
  return true;
}

void LevelLayer::pauseMenuClicked(engine::MenuItem*) {
  if (!isPlaying) return;
  playEffect("click.mp3");
  operateAllSchedulerAndActions(this, 0);
  auto overlay = PauseLayer::create();
  overlay->setLevelLayer(this);
  addChild(overlay, 1000);
}

void LevelLayer::refreshMenuClicked(engine::MenuItem*) {
  if (!isPlaying) return;
  setTouchEnabled(true);
  playEffect("click.mp3");
  startGame();
}

void LevelLayer::minusCoinAnimate() {
  auto mark = engine::Sprite::create("minus_coin.png");
  const auto& director = engine::Director::shared();
  mark->setPosition(320, director.getVisibleOrigin().y + director.getVisibleSize().height - 300);
  mark->setVisible(false);
  mark->setScale(4.0f);
  addChild(mark, 100, kCoinMarkTag);
  mark->runAction(engine::Sequence::create({
      engine::Show::create(),
      engine::ScaleTo::create(0.3f, 1.0f),
      engine::DelayTime::create(0.7f),
      engine::Hide::create(),
  }));
  const int coins = engine::parseLeadingInt(Common::getDataByKey(keys::kCoinCount));
  Common::saveDataByKeyValue(keys::kCoinCount, engine::format("%d", coins - 1));
}

void LevelLayer::disableTouch() {
  setTouchEnabled(false);
  pauseItem->setEnabled(false);
  refreshItem->setEnabled(false);
}

void LevelLayer::instantOutAnimate() {
  disableTouch();
  instantOutSprite->runAction(engine::Sequence::create({
      engine::MoveTo::create(0.2f, {320, 568}),
      engine::CallFunc::create([this] { whistle(); }),
      engine::DelayTime::create(0.8f),
      engine::MoveTo::create(0.2f, {-400, 568}),
      engine::CallFunc::create([this] { instantOutDetail(); }),
  }));
}

void LevelLayer::whistle() {
  playEffect("whistle.mp3");
  scheduleOnce(&LevelLayer::instantFail, 0.5f);
}

void LevelLayer::instantFail(float) { playEffect("instantFail.mp3"); }

void LevelLayer::instantOutDetail() {
  auto& director = engine::Director::shared();
  if (inArcadeRun()) {
    const int failed = engine::parseLeadingInt(Common::getDataByKey(keys::kArcadeFailed));
    Common::saveDataByKeyValue(keys::kArcadeFailed, engine::format("%d", failed + 1));
    director.replaceScene(FailLayer::scene(""));
    return;
  }
  director.replaceScene(InstantOutLayer::scene(instantOutType));
}

void LevelLayer::onExit() {
  auto& audio = engine::Audio::shared();
  audio.stopBackgroundMusic();
  audio.stopAllEffects();
  ADHelp::sharedInstance()->hideAD();
  engine::Layer::onExit();
}

}  // namespace quillop
