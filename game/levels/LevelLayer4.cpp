/*
 * Runs the beer-glass level: tilt readings turn a cup mask, the mask's rotation decides how much
 * beer is lost, and the glass is redrawn from both. The constructor builds the nested drinker and
 * parks mask and beer off screen; startGame resets the round and schedules play to begin two
 * seconds later. From then on didAccelerate turns mask and fingers, while masked_sprite repeatedly
 * passes the lean to spill, may release a drop and renders a new glass texture. Once the glass is
 * empty, fallOver stops the redraw and the clock, and gameOver follows with the tally.
 */
#include "game/levels/LevelLayer4.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/action/Animate.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/RotateActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTarget.h"
#include "game/core/KVAnimationTool.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/PlayField.h"
#include "game/framework/TallyHandOver.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

using engine::Vec2;

namespace {

const SceneRegistration registration("LevelLayer4", [](const std::string&) { return LevelLayer4::scene(); });

constexpr float kStartDelay = 2.0f;
constexpr int kDropTag = LevelLayer::kCoinMarkTag;
// A lean up to this many degrees keeps the beer in.
constexpr int kSafeLean = 15;
// Beer levels measure how far the beer sprite's centre lies below the middle of the glass, so a
// larger number means less beer.
constexpr float kFullBeer = 100;
constexpr float kEmptyBeer = 400;
constexpr float kBodyAboveBottom = 10;
const Vec2 kHeadOnBody(203, 433);

engine::RefPtr<engine::Action> swayForever(float firstSeconds, float firstDegrees, float secondSeconds,
                                           float secondDegrees) {
  return engine::RepeatForever::create(engine::Sequence::create({
      engine::RotateTo::create(firstSeconds, firstDegrees),
      engine::RotateTo::create(secondSeconds, secondDegrees),
  }));
}

constexpr float kBackgroundMargin = 40;

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer4::scene() { return engine::sceneWithLayer<LevelLayer4>(); }

LevelLayer4::LevelLayer4() {
  const float bottom = visible::bottom();
  // The pub picture runs 40 points past the scene on every side, so its
  // sway never uncovers a corner; the scene's foot stays on the visible bottom.
  backgroundSprite->setAnchorPoint({0.5f, kBackgroundMargin / backgroundSprite->getContentSize().height});
  backgroundSprite->setPosition(320, bottom);

  // The drinker, glass in hand, fits the screen; his head is the highest
  // part, and his side ends at the field's right edge.
  auto body = engine::Sprite::create("level_4_body.png");
  auto head = engine::Sprite::create("level_4_head.png");
  const float bodyX = std::min(440.0f, 640 - body->getContentSize().width / 2);
  PlayField* field = addPlayField(kBodyAboveBottom + kHeadOnBody.y + head->getContentSize().height);
  // Each part hangs on the one that carries it: head and arms on the body, glass and fingers on
  // the forearm. A turning parent takes its children along, so the sways set in
  // enabledAccelerometer add up down the chain.
  bodySprite = addSprite(*field, body, {.position = {bodyX, bottom + kBodyAboveBottom}, .anchor = {0.5f, 0}});
  headSprite = addSprite(*bodySprite, head, {.position = kHeadOnBody, .anchor = {0.5f, 0}});
  browSprite = addSprite(*headSprite, {.position = {100, 80}});
  browAnimation = KVAnimationTool::createRFAnimFormSwf("level_4_brow", 0.5f);

  upperArmSprite = addSprite(*bodySprite, {.file = "level_4_arm1.png", .position = {25, 345}});
  forearmSprite =
      addSprite(*bodySprite, {.file = "level_4_arm2.png", .position = {-10, 240}, .anchor = {0.5f, 0.1f}});

  maskCupSprite = addSprite(*this, {.file = "level_4_cup.png", .position = parkedPosition, .anchor = {0.5f, 0.2f}});
  // The glass outline replaces what is under it; the beer then shows only
  // where the outline is opaque.
  maskCupSprite->setBlendFunc({engine::BlendFactor::One, engine::BlendFactor::Zero});

  beerSprite = addSprite(*this, {.file = "level_4_beer.png", .position = parkedPosition});
  beerSprite->setBlendFunc({engine::BlendFactor::DstAlpha, engine::BlendFactor::Zero});
  beerSprite->runAction(engine::RepeatForever::create(engine::Sequence::create({
      engine::RotateTo::create(0.8f, 5),
      engine::DelayTime::create(0.2f),
      engine::RotateTo::create(0.8f, -5),
      engine::DelayTime::create(0.2f),
  })));

  glassSprite = addSprite(*forearmSprite, {.file = "level_4_cup_bg.png", .position = {95, 222}});
  glassSprite->setFlipY(true);

  fingerSprite =
      addSprite(*forearmSprite, {.file = "level_4_finger.png", .position = {95, 140}, .anchor = {0.5f, 0.2f}});

  // Hidden sprites marking the two lips of the glass. As children of the fingers they turn with
  // them, and makeDrop reads their positions to place a drop.
  const auto lipMarker = [this](Vec2 at) {
    return addSprite(*fingerSprite, KVAnimationTool::spriteFromCcz("level_4_drop", ImageTypePng, 0),
                     {.position = at, .anchor = {0, 1}, .visible = false});
  };
  leftLipMarker = lipMarker({20, 240});
  rightLipMarker = lipMarker({160, 240});
  dropAnimation = KVAnimationTool::createAnimFormCcz("level_4_drop", ImageTypePng, 0.1f, false);

  beerLevel = kFullBeer;
  masked_sprite();
}

void LevelLayer4::startGame() {
  LevelLayer::startGame();
  setAccelerometerEnabled(false);
  beerLevel = kFullBeer;
  score = 0;
  tiltStep = 0.4f;
  driftCount = 0;
  canDrop = true;

  useStopwatchBoard();

  // The mask's rotation must be back at zero before masked_sprite runs below: a lean of 50 degrees
  // left from the last round would spill the fresh glass at once.
  for (engine::Sprite* sprite :
       {maskCupSprite, backgroundSprite, bodySprite, headSprite, forearmSprite, fingerSprite}) {
    sprite->stopAllActions();
    sprite->setRotation(0);
  }
  browSprite->stopAllActions();
  browSprite->runAction(browAnimation);
  masked_sprite();

  schedule("enabledAccelerometer", [this](float) { enabledAccelerometer(); }, 0, 0, kStartDelay);
  schedule("masked_sprite", [this](float) { masked_sprite(); }, 0.01f, engine::kRepeatForever, kStartDelay);
  schedule("refreshScoreLabel", [this](float) { refreshScoreLabel(); }, 0.017f, engine::kRepeatForever, kStartDelay);
  schedule("playDong", [this](float) { playDong(); }, 0, 0, kStartDelay);
  // Per-frame updates stay off until playDong, so the waiting time does not count towards
  // sinceLastTilt.
  unscheduleUpdate();
  startBot();
}

void LevelLayer4::enabledAccelerometer() {
  setAccelerometerEnabled(true);
  setAccelerometerInterval(tiltStep);
  backgroundSprite->runAction(swayForever(1.5f, 1, 2, -2));
  bodySprite->runAction(swayForever(1, -5, 2, 10));
  headSprite->runAction(swayForever(3, 20, 2, -10));
  forearmSprite->runAction(swayForever(2, 5, 3, -8));
}

void LevelLayer4::playDong() {
  sinceLastTilt = 0;
  scheduleUpdate();
  auto& audio = engine::Audio::shared();
  audio.stopAllEffects();
  audio.playEffect("level_4_dong.mp3", true);
  audio.playEffect("level_4_noise.mp3", true);
}

void LevelLayer4::update(float dt) { sinceLastTilt += dt; }

// Held level, the glass runs away by 1, 2, 3 ... degrees a reading; tilted,
// it turns with the device plus a slowly growing drift.
void LevelLayer4::didAccelerate(const engine::Acceleration& reading) {
  // Readings that come within tiltStep of the last accepted one are dropped, so driftCount grows
  // at most once per 0.4 seconds.
  if (sinceLastTilt < tiltStep) return;
  sinceLastTilt = 0;
  driftCount += 1;
  const double x = reading.x;
  if (x > -0.1 && x < 0.1) {
    turnGlass(std::min(driftCount, 50.0f));
    return;
  }
  // At x = 0.5 the thirtieth reading turns the glass by 45 + 1 = 46 degrees.
  turnGlass(static_cast<float>(x * 90 + static_cast<double>(driftCount) / 30));
}

// Mask and fingers get the same turn, since spill reads the lean from the mask while the drops
// start from the fingers. A turn lasts one tiltStep, the shortest gap between two accepted
// readings.
void LevelLayer4::turnGlass(float degrees) {
  maskCupSprite->runAction(engine::RotateBy::create(tiltStep, degrees));
  fingerSprite->runAction(engine::RotateBy::create(tiltStep, degrees));
}

void LevelLayer4::refreshScoreLabel() {
  score += 21;
  showStopwatch(score);
}

void LevelLayer4::refreshTimeLabel() {}
void LevelLayer4::bottomButtonClicked(engine::Sprite*) {}

// Moves the parked mask and beer into a target the size of the glass, draws them, and parks them
// again so that they do not show in the scene itself. Spilling is settled before the beer is
// placed, so the picture already has the lowered line.
void LevelLayer4::masked_sprite() {
  const engine::Size size = glassSprite->getContentSize();
  const int width = static_cast<int>(size.width);
  const int height = static_cast<int>(size.height);
  auto target = engine::RenderTarget::create(width, height);

  const float lean = maskCupSprite->getRotation();
  maskCupSprite->setPosition(static_cast<float>(width) / 2, static_cast<float>(height) / 2 - 80);
  const bool spilled = spill(lean);
  if (spilled && canDrop) makeDrop(lean);

  beerSprite->setPosition(static_cast<float>(width) / 2, static_cast<float>(height) / 2 - beerLevel);
  target->begin();
  // The cup goes first because the beer is multiplied by the alpha it leaves behind; drawn second,
  // the cup would overwrite the beer.
  target->visit(*maskCupSprite);
  target->visit(*beerSprite);
  target->end();
  glassSprite->setTexture(target->getTexture());

  maskCupSprite->setPosition(parkedPosition);
  beerSprite->setPosition(parkedPosition);
  // spill turns a level of 260 or more into 400, so passing 280 means the glass is empty.
  if (beerLevel >= 280) fallOver();
}

namespace {

// Each band of lean past the safe 15 degrees lowers the beer line faster.
struct SpillBand {
  int pastSafe;
  double pointsPerDegree;
};
constexpr SpillBand kSpillBands[] = {
    {0, 2.4}, {10, 2.45}, {20, 2.5}, {30, 2.55}, {40, 2.65}, {50, 2.75}, {60, 2.9},
};

}  // namespace

// The beer line only ever sinks: each band the lean has passed may push it
// lower; past 70 degrees, or once nearly gone, the glass is empty.
bool LevelLayer4::spill(float lean) {
  // The fraction is cut off first, so a lean of 15.9 degrees still spills nothing. Left and right
  // count alike.
  const int pastSafe = std::abs(static_cast<int>(std::trunc(lean))) - kSafeLean;
  const auto past = static_cast<float>(pastSafe);
  bool spilled = false;
  for (const SpillBand& band : kSpillBands) {
    if (pastSafe <= band.pastSafe) continue;
    // A lean of 35 is 20 past safe: the first two bands give 148 and 149, and the third needs more
    // than 20, so a full glass ends at 149. Straightening up brings nothing back, as a smaller
    // line is ignored.
    const auto line = static_cast<float>(100 + static_cast<double>(past) * band.pointsPerDegree);
    if (beerLevel < line) {
      beerLevel = line;
      spilled = true;
    }
  }
  if (pastSafe > 70 || beerLevel >= 260) {
    beerLevel = kEmptyBeer;
    spilled = true;
  }
  return spilled;
}

// A drop leaves the lower lip and falls off the screen.
void LevelLayer4::makeDrop(float lean) {
  // Holds back further drops for 0.1 seconds; masked_sprite is scheduled far more often and could
  // otherwise release one on each spilling call.
  canDrop = false;
  const engine::Sprite* lip = lean > 0 ? rightLipMarker : leftLipMarker;
  // The lip's position is local to the turning fingers, so it goes through world space into the
  // layer's. The drop belongs to the layer and falls straight down, however the glass turns
  // afterwards.
  const Vec2 at = fingerSprite->convertToWorldSpace(lip->getPosition());
  engine::Sprite* drop = addSprite(*this, KVAnimationTool::spriteFromCcz("level_4_drop", ImageTypePng, 0),
                                   {.position = convertToNodeSpace(at), .anchor = {0, 1}, .tag = kDropTag});
  drop->runAction(engine::Spawn::create({engine::MoveBy::create(1, {0, -800}), dropAnimation}));
  schedule("setWaterCanDrop", [this](float) { setWaterCanDrop(); }, 0, 0, 0.1f);
}

void LevelLayer4::setWaterCanDrop() { canDrop = true; }

// Stops input, redraw and clock, then tips the body to the side it already leans to; a body
// exactly upright goes to -90. The sway has to be stopped first, or it would keep turning the body
// against the fall.
void LevelLayer4::fallOver() {
  pauseItem->setEnabled(false);
  refreshItem->setEnabled(false);
  setAccelerometerEnabled(false);
  unschedule("masked_sprite");
  unschedule("refreshScoreLabel");
  engine::Audio::shared().playEffect("level_4_fall.mp3");
  for (engine::Sprite* sprite : {bodySprite, fingerSprite, maskCupSprite}) sprite->stopAllActions();
  const float fallTo = bodySprite->getRotation() > 0 ? 90.0f : -90.0f;
  bodySprite->runAction(engine::Spawn::create(
      {engine::RotateTo::create(0.2f, fallTo), engine::MoveBy::create(0.2f, {-300, -300})}));
  schedule("gameOver", [this](float) { gameOver(); }, 0, 0, 4.0f);
}

std::string LevelLayer4::resultText(int timeUnits) { return engine::format("%d", timeUnits / 1000); }

void LevelLayer4::gameOver() { showTally(resultText(score)); }

// The bot tilts the device through the accelerometer, as a hand would.
void LevelLayer4::resetBot() { bot.reset(); }

void LevelLayer4::botStep(float dt) {
  if (!isPlaying || !isAccelerometerEnabled()) return;
  const double x = bot.step(dt, glassLean(), driftCount);
  // The reading is given length 1, as gravity has at rest: x = 0.6 comes with z = -0.8. The bot's
  // x must stay within -1 and 1, or the square root is not a number.
  engine::Director::shared().accelerometer().setReading(x, 0, -std::sqrt(1 - x * x));
}

}  // namespace quillop
