/*
 * Runs the shell around a mini-game: the HUD, the bottom buttons, the first-play guide, a round's
 * opening, pausing, the bot's timer and the instant loss. onEnter reaches startGame directly or
 * through the guide; startGame resets the round and runs the opening, whose last step, playGame,
 * sets isPlaying. That flag gates the layer's touches, pause and restart. A mini-game overrides
 * the virtual hooks, sets up its score board after startGame has reset the labels, and ends a lost
 * round with instantOutAnimate, which locks input and then leaves for the party, the arcade's fail
 * screen or the loss screen.
 */
#include "game/framework/LevelLayer.h"

#include <algorithm>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/RotateActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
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
#include "game/core/SavedNumber.h"
#include "game/framework/BotTouch.h"
#include "game/framework/PauseLayer.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/PlayField.h"
#include "game/framework/VisibleArea.h"
#include "game/party/PartyTurnRoute.h"
#include "game/screens/FailLayer.h"
#include "game/screens/InstantOutLayer.h"

namespace quillop {

using engine::Vec2;

namespace {

// Bots' fingers are numbered clear of real ones.
constexpr int kBotFinger = 1000;
// Between the items of the HUD.
constexpr float kHudGap = 4;
// A reference into the manager's current level, not a copy, so it reads differently once the
// current level changes.
const std::string& levelName() { return LevelManager::sharedLevelManager()->currentLevel.name; }
bool inArcadeRun() { return LevelManager::sharedLevelManager()->isArcade == 1; }
void playEffect(const char* file) { engine::Audio::shared().playEffect(file); }

}  // namespace

// The left edge of a button on the 640-point design. Three buttons step by 215 (0, 215, 430) where
// the division would give 0, 213, 426. Multiplying before dividing keeps the lost fractions from
// adding up: button 5 of 6 stands at 533, not 530. count must not be 0.
int LevelLayer::bottomButtonX(int index, int count) {
  if (count == 3) return index * 215;
  return (index * 640) / count;
}

// Walks the tree from the node down: mode 0 pauses, and any other value resumes. A node that is
// not running is skipped together with everything below it.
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
  // Pinned to the visible bottom, centred across: on a phone narrower than
  // the design its scenery stays under the play field, which shrinks about
  // the middle, instead of sliding right with the visible left edge.
  backgroundSprite =
      addSprite(*this, {.file = "level_" + levelName() + "_bg.png", .position = {0, visible::bottom()}, .anchor = {0, 0}});

  auto refresh = engine::MenuItemImage::create("chongxin.png", "chongxin_hit.png",
                                               [this](engine::MenuItem* sender) { refreshMenuClicked(sender); });
  // A party turn is played once, as an arcade stage is.
  refresh->setVisible(!inArcadeRun() && !partyTurnsAreRouted());
  refreshItem = refresh;
  auto pause = engine::MenuItemImage::create("zhanting.png", "zhanting_hit.png",
                                             [this](engine::MenuItem* sender) { pauseMenuClicked(sender); });
  pauseItem = pause;
  auto menu = engine::Menu::create({refresh, pause});
  menu->setPosition(0, 0);
  addChild(menu, 100);

  auto clock = engine::LabelBMFont::create(engine::format("%.1f", timeValue), "arial.fnt");
  clock->setAlignment(engine::TextHAlignment::Right);
  // Hidden until the mini-game sets its own clock, so the first-play guide
  // never shows a time the level does not count.
  clock->setVisible(false);
  addChild(clock, 10);
  timeLabel = clock;
  // Needs all three items to exist, since it measures their heights, and must run before the score
  // board is scaled, because the board's room ends at the pause button's placed left edge.
  placeHudColumn();

  scoreBoard = addSprite(*this, {.file = "bg_score.png",
                                 .position = {visible::left(), visible::safeTop() - 140},
                                 .anchor = {0, 0},
                                 .z = 100});
  // The board ends short of the button column.
  const float room = pause->boundingBox().minX() - kHudGap - visible::left();
  // The anchor is the board's lower left corner, so scaling and rotating leave that corner where
  // it was placed.
  scoreBoard->setScale(visible::fitScale(scoreBoard->getContentSize().width, room));
  scoreBoard->setRotation(-50);

  auto main = engine::LabelBMFont::create(engine::format("%03d", score), "abadi.fnt");
  main->setPosition(160, 60);
  main->setScale(0.7f);
  main->setAlignment(engine::TextHAlignment::Right);
  scoreBoard->addChild(main);
  scoreLabel = main;

  auto second = engine::LabelBMFont::create(engine::format("%03d", subValue), "abadi.fnt");
  second->setPosition(405, 95);
  second->setScale(0.3f);
  scoreBoard->addChild(second);
  subLabel = second;

  // These three wait off the right side of the 640-point stage until an opening or a loss slides
  // them in.
  readySprite = addSprite(*this, {.file = "ready.png", .position = {1280, 568}, .z = 101});
  goSprite = addSprite(*this, {.file = "go.png", .position = {1280, 568}, .z = 101});
  instantOutSprite = addSprite(*this, {.file = "instant_out.png", .position = {1040, 568}, .z = 500});
}

// Restart, pause and the clock stand down the right edge in that order, each
// where the layout puts it unless the one above reaches down to it.
void LevelLayer::placeHudColumn() {
  const float top = visible::safeTop();
  const auto half = [](const engine::Node* node) { return node->getContentSize().height / 2; };
  // For example, with items 100 high and a clock 40 high, restart goes to top - 50, pause to top -
  // 154 rather than top - 138, and the clock to top - 228 rather than top - 222. Each height
  // depends on the one before, so the order of the three lines matters.
  const float refreshY = std::min(top - 48, top - half(refreshItem));
  const float pauseY = std::min(top - 138, refreshY - half(refreshItem) - kHudGap - half(pauseItem));
  const float clockY = std::min(top - 222, pauseY - half(pauseItem) - kHudGap - half(timeLabel));
  refreshItem->setPosition(visible::fromRight(590), refreshY);
  pauseItem->setPosition(visible::fromRight(590), pauseY);
  timeLabel->setPosition(visible::fromRight(565), clockY);
}

void LevelLayer::buildBottomButtons() {
  const int count = LevelManager::sharedLevelManager()->currentLevel.buttonCount;
  for (int index = 0; index < count; ++index) {
    auto button = engine::Sprite::create(engine::format("level_%s_button_%d.png", levelName().c_str(), index + 1));
    button->setAnchorPoint({0, 0});
    PlayField::place(*button, {static_cast<float>(bottomButtonX(index, count)), visible::bottom()}, playfield::widthScale());
    // Pictures are numbered from 1 but tags from 0. addPlayField reads the tag back to find the
    // button's place again.
    button->setTag(index);
    addChild(button, 100);
    bottomButtons.push_back(button);
  }
}

// Uses the width scale, reduced further when playHeight is positive and would not fit between the
// clock's underside and the safe bottom; zero or less skips that check. The buttons are placed
// again at the field's scale so that they stay in line with it. The layer owns the field as its
// child, so the returned pointer is good only while it stays attached.
PlayField* LevelLayer::addPlayField(float playHeight) {
  float scale = playfield::widthScale();
  if (playHeight > 0) {
    const float room = timeLabel->boundingBox().minY() - kHudGap - visible::safeBottom();
    scale = std::min(scale, visible::fitScale(playHeight, room));
  }
  auto field = PlayField::create(scale);
  const int count = static_cast<int>(bottomButtons.size());
  for (const auto& button : bottomButtons) {
    PlayField::place(*button, {static_cast<float>(bottomButtonX(button->getTag(), count)), visible::bottom()}, scale);
  }
  addChild(field);
  return field.get();
}

// Empty hooks for a mini-game to override. touchBegan calls this one with the button that was hit.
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
  // The bot's own state is reset first, then botStep runs only on the frames its attention lets
  // through, so a less attentive bot misses some.
  schedule("bot", [this](float dt) {
    if (botAttention_.watching(dt)) botStep(dt);
  });
}

void LevelLayer::setBotSkill(double skill, unsigned seed) { botAttention_ = BotAttention(skill, seed); }

// Whichever button closes the alert, its index is ignored and the whole layer resumes.
void LevelLayer::alertViewClickedButtonAtIndex(AlertView*, int) { operateAllSchedulerAndActions(this, 1); }

// The game starts here and not in the constructor because startGame is virtual: during base
// construction the mini-game's override would not be reached.
void LevelLayer::onEnter() {
  engine::Layer::onEnter();
  const std::string launchKey = keys::levelLaunch(levelName());
  // An empty value means no earlier visit was recorded. The key is written before the guide
  // appears, so leaving while the guide is up still counts as having seen it.
  if (!Common::getDataByKey(launchKey).empty()) {
    startGame();
    return;
  }
  // A party leaves the stage's keys alone: each of its players meets the
  // guide until the level is first played on stage.
  if (!partyTurnsAreRouted()) Common::saveDataByKeyValue(launchKey, "1");
  showGuide();
}

void LevelLayer::showGuide() {
  const std::string& name = levelName();
  const char* animation = nullptr;
  if (name == "1" || name == "2") animation = "guide_tap_rapidly";
  if (name == "11" || name == "13") animation = "guide_multi_fingers";
  if (name == "20") animation = "guide_tap_alter";
  // Level 4 is the one name that gets past this without an animation; it uses the rocking picture
  // built further down. Every other unlisted level has no guide and starts at once.
  if (animation == nullptr && name != "4") {
    startGame();
    return;
  }
  auto guideSprite = engine::Sprite::create("guide_bg.png");
  // guideSprite is the item's normal picture, so the animation run on it, or the child added to
  // it, shows as part of the item.
  auto item = engine::MenuItemSprite::create(guideSprite, engine::Sprite::create("guide_bg.png"),
                                             [this](engine::MenuItem* sender) { guideItemClicked(sender); });
  item->setPosition(320, 568);
  auto menu = engine::Menu::create({item});
  menu->setPosition(0, 0);
  addChild(menu, 100);
  guideShowing_ = true;
  if (animation != nullptr) {
    guideSprite->runAction(KVAnimationTool::createAnimFormCcz(animation, ImageTypePng, 0.2f, true));
    return;
  }
  auto tilt = engine::Sprite::create("guide_shake.png");
  tilt->setPosition(370, visible::bottom() + 200);
  tilt->setAnchorPoint({0.7f, 0.2f});
  tilt->setRotation(5);
  guideSprite->addChild(tilt);
  // Rocks between 5 and 25 degrees, one second each way. The sprite starts at 5, where each loop
  // also ends, so the motion has no jump.
  tilt->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::RotateTo::create(1, 25), engine::RotateTo::create(1, 5)})));
}

// Removing the item keeps a second tap from starting the game again; its empty menu stays on the
// layer.
void LevelLayer::guideItemClicked(engine::MenuItem* sender) {
  sender->removeFromParent();
  guideShowing_ = false;
  startGame();
}

void LevelLayer::startGame() {
  while (getChildByTag(kCoinMarkTag) != nullptr) removeChildByTag(kCoinMarkTag);
  // Timers left from the previous round must not fire into the new one. The bot's step is
  // scheduled on this layer too.
  unscheduleAllSelectors();
  // Shuts out touches, pause and restart until the opening has finished.
  isPlaying = false;

  score = 0;
  timeValue = 10.0f;
  subValue = 0;
  timeLabel->setVisible(false);
  // The default reason for a loss. instantOutDetail hands it to the loss screen, so a mini-game
  // that loses for another reason must change it after this point.
  instantOutType = InstantOutMistake;

  playMusic();

  timeLabel->setString(engine::format("%.1f", timeValue));
  scoreLabel->setString(engine::format("%03d", score));
  subLabel->setString(engine::format("%03d", subValue));

  // Tipped back first, so that a restart swings the board in again instead of finding it already
  // level.
  scoreBoard->setRotation(-50);
  scoreBoard->runAction(engine::RotateTo::create(0.2f, 0));

  playEffect("readyGo.mp3");
  runOpening();
}

// Plays the level's own track when that file exists, otherwise the shared one, looping either way.
void LevelLayer::playMusic() {
  const std::string own = "level_" + levelName() + "_bg.mp3";
  const bool hasOwn = engine::FileUtils::shared().isFileExist(own);
  engine::Audio::shared().playBackgroundMusic(hasOwn ? own : "bg_all.mp3", true);
}

// Ready slides in and leaves at 0.9 s; go jumps in then, leaves at 1.4 s and
// play starts when it is off screen, 1.91 s after the start.
void LevelLayer::runOpening() {
  // Place brings the sprite back to the right side, because the previous opening left it off the
  // left.
  readySprite->runAction(engine::Sequence::create({
      engine::Place::create({960, 568}),
      engine::MoveTo::create(0.5f, {320, 568}),
      engine::DelayTime::create(0.4f),
      engine::JumpTo::create(0.01f, {-1280, 568}, 0, 1),
  }));
  // playGame hangs on the end of this sequence, so stopping this sprite's actions early would
  // leave the round closed to input.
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
  // The last argument makes the layer swallow the touches it claims. touchBegan claims each touch
  // during play, even one that hits no button, and lets touches pass before play begins.
  engine::Director::shared().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

// The point must be in the layer's coordinates, as the buttons' boxes are. Where boxes overlap,
// the lower index wins.
engine::Sprite* LevelLayer::bottomButtonAt(Vec2 point) const {
  for (const auto& button : bottomButtons) {
    if (button->boundingBox().containsPoint(point)) return button.get();
  }
  return nullptr;
}

bool LevelLayer::touchBegan(engine::Touch* touch) {
  if (!isPlaying) return false;
  if (engine::Sprite* button = bottomButtonAt(touch->locationInNode(*this))) bottomButtonClicked(button);
  return true;
}

// The index must be below the number of buttons. Each button gets its own finger, 1002 for button
// 2, so taps on different buttons do not share one.
void LevelLayer::botTapButton(size_t index) {
  tapLikeAFinger(*bottomButtons[index], kBotFinger + static_cast<int>(index));
}

// Call after the base startGame, which writes three-digit zeros over both labels; the label
// positions set here survive a restart.
void LevelLayer::usePointsBoard() {
  scoreLabel->setString("00");
  scoreLabel->setPosition(210, 60);
  slideScoreBoard(100);
  subLabel->setString("PTS");
}

void LevelLayer::raiseHudAbove(int z) {
  // The pause item's parent is the menu that also holds restart, so both buttons rise together.
  for (engine::Node* item : {static_cast<engine::Node*>(scoreBoard), pauseItem->getParent(),
                             static_cast<engine::Node*>(timeLabel)}) {
    reorderChild(item, z + 1);
  }
}

// Slid past the visible left edge by its own points, whatever its scale.
void LevelLayer::slideScoreBoard(float boardPoints) {
  // At scale 0.8, 100 board points put the corner 80 points left of the visible edge. The position
  // is set outright, so repeated calls do not add up.
  scoreBoard->setPositionX(visible::left() - boardPoints * scoreBoard->getScale());
}

void LevelLayer::showPoints(int points) { scoreLabel->setString(engine::format("%02d", points)); }

void LevelLayer::useStopwatchBoard() {
  scoreLabel->setPosition(290, 60);
  scoreLabel->setString("00");
  subLabel->setString("00");
  subLabel->setPosition(440, 95);
  slideScoreBoard(180);
}

// Cuts off rather than rounds: 12345 shows as 12 and 34.
void LevelLayer::showStopwatch(int thousandths) {
  scoreLabel->setString(engine::format("%02d", thousandths / 1000));
  subLabel->setString(engine::format("%02d", (thousandths % 1000) / 10));
}

void LevelLayer::useMillisecondsBoard(Vec2 valueAt, Vec2 unitAt) {
  scoreLabel->setPosition(valueAt);
  scoreLabel->setString("0000");
  subLabel->setPosition(unitAt);
  subLabel->setString("MS");
}

void LevelLayer::showMilliseconds(int ms) { scoreLabel->setString(engine::format("%04d", ms)); }

// Returns true once the time is used up, and on each later call too, so the caller must end the
// round only once. timeValue may run below zero while the label stays at 0.0. With 0.04 s left the
// label already reads 0.0 but the result is still false.
bool LevelLayer::countDownClock(double seconds) {
  timeValue = static_cast<float>(static_cast<double>(timeValue) - seconds);
  const bool out = timeValue <= 0;
  timeLabel->setString(out ? std::string("0.0") : engine::format("%.1f", timeValue));
  return out;
}

void LevelLayer::pauseMenuClicked(engine::MenuItem*) {
  if (!isPlaying) return;
  playEffect("click.mp3");
  // The tree is paused before the overlay joins it; the other way round, the overlay would be
  // frozen too.
  operateAllSchedulerAndActions(this, 0);
  auto overlay = PauseLayer::create();
  overlay->setLevelLayer(this);
  addChild(overlay, 1000);
}

void LevelLayer::refreshMenuClicked(engine::MenuItem*) {
  // Refusing restarts during the opening keeps a second opening from running on top of the first.
  if (!isPlaying) return;
  setTouchEnabled(true);
  playEffect("click.mp3");
  startGame();
}

void LevelLayer::minusCoinAnimate() {
  auto mark = engine::Sprite::create("minus_coin.png");
  mark->setPosition(320, visible::top() - 300);
  mark->setVisible(false);
  mark->setScale(4.0f);
  // The mark ends up hidden, not removed; its tag lets the next startGame find it and take it
  // away.
  addChild(mark, 100, kCoinMarkTag);
  mark->runAction(engine::Sequence::create({
      engine::Show::create(),
      engine::ScaleTo::create(0.3f, 1.0f),
      engine::DelayTime::create(0.7f),
      engine::Hide::create(),
  }));
  // The new count is saved straight away, not when the animation ends, so leaving midway does not
  // undo it.
  const int coins = getIntByKey(keys::kCoinCount);
  Common::saveDataByKeyValue(keys::kCoinCount, engine::format("%d", addToCount(coins, -1)));
}

void LevelLayer::disableTouch() {
  // This stops only the layer's own touches. The menu items take theirs through the menu, so they
  // are switched off separately.
  setTouchEnabled(false);
  pauseItem->setEnabled(false);
  refreshItem->setEnabled(false);
}

// Input is locked first so that no restart or pause can cut in. The sign arrives at 0.2 s with the
// whistle, holds until 1.0 s, and the scene changes when it has left at 1.2 s.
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
  // Sounds 0.7 s into the loss, while the sign is still held on the stage.
  scheduleOnce(&LevelLayer::instantFail, 0.5f);
}

void LevelLayer::instantFail(float) { playEffect("instantFail.mp3"); }

// The party is asked first, and when it takes the loss nothing else happens. An arcade run saves
// its raised failure count before the scene is replaced; any other game shows the reason for the
// loss.
void LevelLayer::instantOutDetail() {
  if (handInstantLossToParty()) return;
  auto& director = engine::Director::shared();
  if (inArcadeRun()) {
    const int failed = getIntByKey(keys::kArcadeFailed);
    Common::saveDataByKeyValue(keys::kArcadeFailed, engine::format("%d", addToCount(failed, 1)));
    director.replaceScene(FailLayer::scene(""));
    return;
  }
  director.replaceScene(InstantOutLayer::scene(instantOutType));
}

// Music and effects belong to the shared audio player and would otherwise play on into the next
// scene.
void LevelLayer::onExit() {
  auto& audio = engine::Audio::shared();
  audio.stopBackgroundMusic();
  audio.stopAllEffects();
  ADHelp::sharedInstance()->hideAD();
  engine::Layer::onExit();
}

}  // namespace quillop
