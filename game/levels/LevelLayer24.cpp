/*
 * Throws all of a round's briefs in one go and judges each as it comes down to the catcher.
 * startGame resets the figure and schedules briefsDrop, which gives each brief an action sequence
 * with its own delay and lines up the speed-up signs and catcher shrinks beside them. Each frame
 * update compares fallingBriefs with the figure, takes out those that have reached the catch band
 * and passes them to catchBrief or missBrief. The third miss stops update and touch, then
 * schedules the freeze and the tally.
 */
#include "game/levels/LevelLayer24.h"

#include <cmath>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/RotateActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/RandomDraws.h"
#include "game/framework/SlideHint.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/TallyHandOver.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

using engine::Vec2;

namespace {

const SceneRegistration registration("LevelLayer24", [](const std::string&) { return LevelLayer24::scene(); });

constexpr const char* kSheet = "level_24_nk.plist";
constexpr float kFigureHeight = 370;
constexpr float kCatcherHeight = 230;
constexpr float kCatcherOffsetX = -3;
// The block of flats, centred across, at this height over the bottom; its
// open windows are the briefs' drop points.
constexpr float kFlatsHeight = 594;
// The catch band: from 20 below to 10 above this far under the figure's
// centre, within 60 points of it to either side.
constexpr float kCatchBelowFigure = 120;
constexpr float kBandBottom = -20;
// With the figure 370 over the bottom, the band spans 230 to 260. Its 30 points have to cover one
// frame's fall: on a field 1136 high the last wave drops 1256 points in 1 s, about 21 in a
// sixtieth of a second.
constexpr float kBandTop = 10;
constexpr float kCatchReach = 60;
constexpr float kStartDelay = 2.0f;

constexpr float kFlyOutSeconds = 0.8f;
constexpr float kFlyOutHeight = 230;
constexpr float kFallBeyond = 120;

struct Wave {
  int briefs;
  float start;
  float gap;
  float scale;
  float fallSeconds;
};
// Brief i of a wave sets off start + gap * i seconds after briefsDrop: the second wave runs from 6
// to 6 + 0.6 * 9 = 11.4 s. The counts must add up to kBriefCount, 655.
constexpr Wave kWaves[6] = {
    {5, 0, 0.6f, 1.0f, 3.0f},    {10, 6, 0.6f, 0.9f, 2.5f},   {20, 15, 0.5f, 0.85f, 2.0f},
    {40, 28, 0.5f, 0.8f, 1.5f},  {80, 50, 0.5f, 0.75f, 1.3f}, {500, 92, 0.5f, 0.7f, 1.0f},
};

// Each speed-up: the wait before it and the catcher's scale after it.
struct SpeedUp {
  float wait;
  float scale;
};
// The waits add up along one sequence, with 0.5 s of sign after each: the signs come at 5, 14, 27,
// 49.5 and 91 s, just ahead of the waves at 6, 15, 28, 50 and 92. The scales equal those of waves
// two to six.
constexpr SpeedUp kSpeedUps[5] = {{5, 0.9f}, {8.5f, 0.85f}, {12.5f, 0.8f}, {22, 0.75f}, {41, 0.7f}};
constexpr float kSignShown = 0.5f;
constexpr float kShrinkSeconds = 0.2f;

constexpr float kMouthSeconds = 0.2f;
constexpr int kLives = 3;
constexpr float kFreezeDelay = 0.2f;
constexpr float kTallyDelay = 1.5f;

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer24::scene() { return engine::sceneWithLayer<LevelLayer24>(); }

LevelLayer24::LevelLayer24() {
  // Loaded before anything is thrown, since throwBrief makes its sprites from these frames by
  // name; the destructor removes them again.
  engine::SpriteFrameCache::shared().addSpriteFramesWithFile(kSheet);
  const float bottom = visible::bottom();

  // The briefs fly out of the windows behind the HUD on short screens.
  playField = addPlayField();
  addSprite(*playField, {.file = "level_24_flats.png", .position = {320, bottom + kFlatsHeight}});
  hint = addSlideHint(*playField);

  body = addSprite(*playField, {.file = "level_24_body.png", .position = {320, bottom + kFigureHeight}, .z = 100});
  catcherBack = addSprite(*body, {.file = "level_24_pen.png", .position = {94, 30}});
  // The catcher's back hangs from body and moves with it, but the front stands on the field itself
  // at z 101, one over the briefs' 100, so that they pass behind it. That is why moveFigure
  // positions the front separately.
  catcherFront = addSprite(*playField, {.file = "level_24_pen1.png", .position = {317, bottom + kCatcherHeight}, .z = 101});
  hands = addSprite(*catcherFront, {.file = "level_24_hands.png", .position = {94, 20}});
  mouth1 = addSprite(*body, {.file = "level_24_mouth1.png", .position = {62, 210}});
  mouth2 = addSprite(*body, {.file = "level_24_mouth2.png", .position = {62, 210}, .visible = false});
  heart1 = addSprite(*playField, {.file = "heart2.png", .position = {50, bottom + 250}, .scale = 0.5f});
  heart2 = addSprite(*playField, {.file = "heart2.png", .position = {100, bottom + 250}, .scale = 0.5f});
  heart3 = addSprite(*playField, {.file = "heart2.png", .position = {150, bottom + 250}, .scale = 0.5f});
  fastSign = addSprite(*this, {.file = "level_24_fast.png", .position = {320, 568}, .z = 100, .visible = false});

  dropPoints = {Vec2(60, bottom + 736), Vec2(182, bottom + 756), Vec2(476, bottom + 770), Vec2(612, bottom + 768)};
  // On short screens the windows sit under the score board: the briefs fly
  // out behind it.
  raiseHudAbove(101);
}

LevelLayer24::~LevelLayer24() { engine::SpriteFrameCache::shared().removeSpriteFramesFromFile(kSheet); }

void LevelLayer24::startGame() {
  LevelLayer::startGame();
  subLabel->setString("PTS");
  score = 0;
  missCount = 0;
  for (engine::Sprite* heart : {heart1, heart2, heart3}) heart->setVisible(true);

  const float bottom = visible::bottom();
  body->setPosition(320, bottom + kFigureHeight);
  // The last round may have left the catcher shrunk or its shrink sequence running; both are
  // undone before briefsDrop starts a new one.
  catcherBack->stopAllActions();
  catcherBack->setScale(1.0f);
  catcherFront->stopAllActions();
  catcherFront->setScale(1.0f);
  catcherFront->setPosition(317, bottom + kCatcherHeight);

  fastSign->stopAllActions();
  fastSign->setVisible(false);

  // The list holds plain pointers and owns nothing, so it is emptied along with the sprites.
  // Caught briefs were moved under catcherBack and go with its children.
  fallingBriefs.clear();
  catcherBack->removeAllChildren();

  schedule("briefsDrop", [this](float) { briefsDrop(); }, 0, 0, kStartDelay);
  scheduleUpdate();
  startBot();
}

void LevelLayer24::bottomButtonClicked(engine::Sprite*) {}
void LevelLayer24::refreshScoreLabel() {}

void LevelLayer24::moveFigure(Vec2 touch) {
  const float bottom = visible::bottom();
  if (touch.y >= bottom + kFigureHeight) return;
  body->setPosition(touch.x, bottom + kFigureHeight);
  catcherFront->setPosition(touch.x + kCatcherOffsetX, bottom + kCatcherHeight);
}

bool LevelLayer24::touchBegan(engine::Touch* touch) {
  const Vec2 at = touch->locationInNode(*playField);
  moveFigure(at);
  return at.y < visible::bottom() + kFigureHeight;
}

void LevelLayer24::touchMoved(engine::Touch* touch) {
  hint.hide();
  moveFigure(touch->locationInNode(*playField));
}

void LevelLayer24::briefsDrop() {
  for (const Wave& wave : kWaves) {
    for (int i = 0; i < wave.briefs; ++i) throwBrief(wave.start + wave.gap * static_cast<float>(i), wave.scale, wave.fallSeconds);
  }

  std::vector<engine::RefPtr<engine::Action>> sign;
  std::vector<engine::RefPtr<engine::Action>> shrink;
  for (const SpeedUp& speedUp : kSpeedUps) {
    sign.insert(sign.end(), {engine::DelayTime::create(speedUp.wait), engine::Show::create(),
                             engine::CallFunc::create([this] { playRoundSound(); }),
                             engine::DelayTime::create(kSignShown), engine::Hide::create()});
    shrink.insert(shrink.end(), {engine::DelayTime::create(speedUp.wait), engine::Show::create(),
                                 engine::DelayTime::create(kSignShown),
                                 engine::ScaleTo::create(kShrinkSeconds, speedUp.scale)});
  }
  fastSign->runAction(engine::Sequence::create(sign));
  catcherBack->runAction(engine::Sequence::create(shrink));
  catcherFront->runAction(engine::Sequence::create(shrink));
}

// The brief's design, window and spin are drawn in that order, then its
// fly-out.
void LevelLayer24::throwBrief(float delay, float scale, float fallSeconds) {
  const int design = static_cast<int>(draw::unitDouble() * 460) % 5;
  const int window = draw::belowDouble(4);
  const int spin = draw::percentDouble() % 180 - 90;

  auto brief = engine::Sprite::createWithSpriteFrameName(engine::format("level_24_nk_%d.png", design));
  engine::Sprite* raw = addSprite(*playField, brief, {.position = dropPoints[static_cast<size_t>(window)], .z = 100,
                                                 .scale = 0, .tag = kBriefTag});
  // The start angle is the reverse of the turn made while flying out, so the brief ends up level:
  // with spin 40 it starts at -40 and RotateBy brings it to 0.
  raw->setRotation(static_cast<float>(-spin));
  fallingBriefs.push_back(raw);

  const Vec2 flyOut = movePointByIndex(window);
  // The screen's height in field points.
  const float screenHeight = playField->topOfScreen() - visible::bottom();
  // Until its delay is over the brief waits in its window at scale 0. It is already in
  // fallingBriefs, but so far above the catch band that update passes over it.
  raw->runAction(engine::Sequence::create({
      engine::DelayTime::create(delay),
      engine::Spawn::create({engine::MoveBy::create(kFlyOutSeconds, flyOut), engine::ScaleTo::create(kFlyOutSeconds, scale),
                             engine::RotateBy::create(kFlyOutSeconds, static_cast<float>(spin))}),
      engine::MoveBy::create(fallSeconds, {0, -screenHeight - kFallBeyond}),
  }));
}

// Each window throws its briefs towards the middle of the street.
Vec2 LevelLayer24::movePointByIndex(int index) {
  // For window 1, at x 182, u = 0.5 gives 200 - 130 = 70, so the brief comes down at 252. As u
  // goes from 0 towards 1, that window covers 52 to 451.
  const double u = draw::unitDouble();
  double x = 0;
  switch (index) {
    case 0: x = u * 260; break;
    case 1: x = u * 400 - 130; break;
    case 2: x = u * 360 - 240; break;
    default: x = -(u * 260); break;
  }
  return {static_cast<float>(std::trunc(x)), kFlyOutHeight};
}

void LevelLayer24::update(float) {
  const float catchY = body->getPositionY() - kCatchBelowFigure;
  // Runs from the back because the erase below shifts only the elements after index, and those
  // have already been looked at.
  for (size_t index = fallingBriefs.size(); index-- > 0;) {
    engine::Sprite* brief = fallingBriefs[index];
    if (brief->getTag() != kBriefTag) continue;
    const float a = brief->getPositionY() - catchY;
    const float b = brief->getPositionX() - body->getPositionX();
    // Still above the band. Past this point the brief leaves the list, so it is judged once, on
    // its first frame at or under the band's top: at a = 5 it is caught when 45 to the side and
    // missed when 75.
    if (a > kBandTop) continue;
    fallingBriefs.erase(fallingBriefs.begin() + static_cast<long>(index));
    if (a >= kBandBottom && std::fabs(b) <= kCatchReach) {
      catchBrief(brief);
    } else if (missBrief(brief)) {
      // The third miss ends the round; going on could count a further miss in the same frame and
      // schedule the ending twice.
      return;
    }
  }
}

void LevelLayer24::catchBrief(engine::Sprite* brief) {
  brief->stopAllActions();
  brief->moveToParentKeepingPlace(catcherBack, 0);
  brief->setVisible(false);
  score += 1;
  scoreLabel->setString(engine::format("%03d", score));
  mouth1->runAction(engine::Sequence::create({engine::Hide::create(), engine::DelayTime::create(kMouthSeconds), engine::Show::create()}));
  mouth2->runAction(engine::Sequence::create({engine::Show::create(), engine::DelayTime::create(kMouthSeconds), engine::Hide::create()}));
}

bool LevelLayer24::missBrief(engine::Sprite* brief) {
  brief->runAction(engine::Sequence::create({engine::ScaleTo::create(0.15f, 0.3f, 30), engine::DelayTime::create(0.2f), engine::Hide::create()}));
  missCount += 1;
  if (missCount == 1) heart3->setVisible(false);
  if (missCount == 2) heart2->setVisible(false);
  if (missCount < kLives) return false;

  // With update off, score and misses stand. Disabling touch holds the figure, and botStep checks
  // the same state before it moves.
  unscheduleUpdate();
  disableTouch();
  heart1->setVisible(false);
  fastSign->stopAllActions();
  schedule("stopAll", [this](float) { stopAll(); }, 0, 0, kFreezeDelay);
  schedule("gameOver", [this](float) { gameOver(); }, 0, 0, kTallyDelay);
  return true;
}

void LevelLayer24::stopAll() {
  // The list now holds just the briefs neither caught nor missed; these hang still until the tally
  // comes.
  for (engine::Sprite* brief : fallingBriefs) brief->stopAllActions();
}

void LevelLayer24::playRoundSound() { engine::Audio::shared().playEffect("level_5_round.mp3"); }

void LevelLayer24::gameOver() { showTally(engine::format("%d", score)); }

void LevelLayer24::resetBot() {
  bot.reset();
  botFinger.lift();
}

void LevelLayer24::botStep(float dt) {
  if (!isTouchEnabled()) return;
  std::vector<CatchBot::Brief> seen;
  for (const engine::Sprite* brief : fallingBriefs) {
    // Scale 0 means a brief is still waiting in its window, so the bot is not shown it before it
    // flies out.
    if (brief->getScale() > 0) seen.push_back({brief, brief->getPositionX(), brief->getPositionY()});
  }
  const float x = bot.step(dt, body->getPositionX(), body->getPositionY() - kCatchBelowFigure, seen);
  botFinger.moveTo(playField->convertToWorldSpace({x, visible::bottom() + 100}));
}

}  // namespace quillop
