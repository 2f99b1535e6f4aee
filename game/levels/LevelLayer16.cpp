/*
 * Runs a matching game against a stopwatch. startGame() clears the last attempt and schedules
 * resetArrow(), which builds the column, and later refreshScoreLabel(), whose first tick also
 * brings the buttons to life. A right press in bottomButtonClicked() moves on to the next arrow,
 * lowers the column, raises the meter and adds an arrow on top; a wrong one empties the meter but
 * leaves column and clock alone. The meter sprite's vertical scale is the pressure itself, with no
 * separate copy. Once it is full, erupt() stops the clock and schedules the tally.
 */
#include "game/levels/LevelLayer16.h"

#include "engine/action/DelayTime.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/RotateActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/render/TextureCache.h"
#include "game/core/KVAnimationTool.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/PlayField.h"
#include "game/framework/RandomDraws.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/TallyHandOver.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

using engine::Vec2;

namespace {

const SceneRegistration registration("LevelLayer16", [](const std::string&) { return LevelLayer16::scene(); });

constexpr float kColumnX = 138;
constexpr float kLowestSlot = 340;
constexpr float kSlotHeight = 110;
constexpr float kAboveScreenY = 1336;
// Depth 8 puts the arrows behind magma3 at 9, the bomb at 10 and the wall at 11.
constexpr int kArrowDepth = 8;
constexpr int kDroppingArrows = 11;

constexpr float kEmptyMeter = 0.1f;
// From 0.1 to 1.0 is 45 steps on paper. The sum is rounded to float after each press and ends a
// hair under 1.0, so the 46th press fills the meter; changing the type or the step can move that
// count.
constexpr double kMeterStep = 0.02;

constexpr float kColumnDelay = 0.5f;
// Leaves the column time to settle: it starts at 0.5 s, the eleventh arrow waits another 1.0 s and
// falls for 0.3 s, so the last one lands at 1.8 s.
constexpr float kClockDelay = 2.0f;
// Slightly longer than a 60 Hz frame of 0.0167 s, so one frame falls short of it. A value below
// that would change how fast the result grows.
constexpr float kClockTick = 0.017f;
constexpr int kMsPerTick = 31;
constexpr float kTallyDelay = 1.5f;

engine::Audio& audio() { return engine::Audio::shared(); }

// Moves passed as a pair should cancel out, such as -200 and then 200; otherwise the sprite
// wanders further with each round.
engine::RefPtr<engine::Action> forever(engine::RefPtr<engine::Action> first, engine::RefPtr<engine::Action> second) {
  return engine::RepeatForever::create(engine::Sequence::create({std::move(first), std::move(second)}));
}

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer16::scene() { return engine::sceneWithLayer<LevelLayer16>(); }

LevelLayer16::LevelLayer16() {
  auto& textures = engine::TextureCache::shared();
  for (int kind = 0; kind < 3; ++kind) {
    arrowTextures[static_cast<size_t>(kind)] = textures.addImage(engine::format("level_16_arrow_%d.png", kind + 1));
  }
  meterRedTexture = textures.addImage("level_16_meter_red.png");
  meterYellowTexture = textures.addImage("level_16_meter_yellow.png");

  // Idle, the four stages, the eruption.
  const auto volcanoAnimations = KVAnimationTool::createAnimsFormCcz(
      "level_16_volcano", ImageTypePng,
      {{6, 23, 0.08f, true}, {2, 22, 0.04f, true}, {1, 20, 0.03f, true}, {0, 19, 0.02f, true},
       {0, 19, 0.02f, true}, {31, 59, 0.05f, false}});
  volcanoIdle = volcanoAnimations[0];
  volcanoStages = {volcanoAnimations[1], volcanoAnimations[2], volcanoAnimations[3], volcanoAnimations[4]};
  eruption = volcanoAnimations[5];
  fireAnimation = KVAnimationTool::createAnimFormCcz("level_16_fire", ImageTypePng, 0.05f, true);
  bombAnimation = KVAnimationTool::createAnimFormCcz("level_16_bomb", ImageTypePng, 0.1f, false);
  magmaBurst = engine::MoveBy::create(0.2f, {0, 600});
  cloudDrift = forever(engine::MoveBy::create(6, {-200, 0}), engine::MoveBy::create(6, {200, 0}));

  const float oy = visible::bottom();
  // The column reaches up past the top by design: the field only fits the width.
  playField = addPlayField();
  addSprite(*playField, {.file = "level_16_sun_2.png", .position = {500, oy + 700}})
      ->runAction(engine::RepeatForever::create(engine::RotateBy::create(4, -360)));
  addSprite(*playField, {.file = "level_16_sun_1.png", .position = {500, oy + 700}})
      ->runAction(forever(engine::ScaleTo::create(1, 0.8f), engine::ScaleTo::create(1, 1.0f)));
  volcano = addSprite(*playField, {.position = {450, oy + 480}});
  volcano->runAction(volcanoIdle);
  addSprite(*playField, {.file = "level_16_land.png", .position = {500, oy + 270}});
  addSprite(*playField, {.file = "level_16_tree.png", .position = {590, oy + 200}, .anchor = {0.5f, 0}})
      ->runAction(forever(engine::RotateTo::create(2, 20), engine::RotateTo::create(2, -10)));
  addSprite(*playField, {.file = "level_16_cloud.png", .position = {590, oy + 800}})->runAction(cloudDrift);
  fire = addSprite(*playField, {.position = {460, oy + 400}});
  addSprite(*playField, {.file = "level_16_magma.png", .position = {143, oy + 676}})
      ->runAction(forever(engine::MoveBy::create(1, {0, -150}), engine::MoveBy::create(2, {0, 150})));
  addSprite(*playField, {.file = "level_16_magma_2.png", .position = {150, oy + 676}});
  magma3 = addSprite(*playField, {.file = "level_16_magma_3.png", .position = {130, oy - 100}, .z = 9});
  magma3->runAction(forever(engine::MoveBy::create(0.7f, {10, 0}), engine::MoveBy::create(0.8f, {-10, 0})));
  addSprite(*playField, {.file = "level_16_wall.png", .position = {143, oy + 676}, .z = 11});
  // Anchored at its bottom edge, so scaling in y makes the bar grow upwards from a fixed foot.
  meterFill = addSprite(*playField, {.file = "level_16_meter_yellow.png", .position = {260, oy + 320}, .anchor = {0.5f, 0}, .z = 13});
  meterFill->setScaleY(kEmptyMeter);
  meterFrame = addSprite(*playField, {.file = "level_16_meter.png", .position = {260, oy + 500}, .z = 15});
  bombHolder = addSprite(*playField, {.position = {140, oy + 340}, .z = 10});
}

LevelLayer16::~LevelLayer16() {
  auto& textures = engine::TextureCache::shared();
  for (auto& texture : arrowTextures) {
    if (texture) textures.removeTexture(texture);
  }
  if (meterRedTexture) textures.removeTexture(meterRedTexture);
  if (meterYellowTexture) textures.removeTexture(meterYellowTexture);
}

void LevelLayer16::startGame() {
  LevelLayer::startGame();
  alarmOn = false;
  buttonsLive = false;
  currentArrow = 0;
  score = 0;
  useStopwatchBoard();
  meterFill->setScaleY(kEmptyMeter);
  // An earlier attempt's column goes: left above the screen, a restart at a
  // time would pile fifty hidden arrows onto the layer.
  arrows.clear();
  // Gathered first and removed afterwards, because removing a child while walking getChildren()
  // would upset the loop. Tags from kArrowTag upwards mark the arrows among the field's children.
  std::vector<engine::Node*> oldArrows;
  for (const auto& child : playField->getChildren()) {
    if (child->getTag() >= kArrowTag) oldArrows.push_back(child.get());
  }
  for (engine::Node* arrow : oldArrows) playField->removeChild(arrow);
  schedule("resetArrow", [this](float) { resetArrow(); }, 0, 0, kColumnDelay);
  schedule("refreshScoreLabel", [this](float) { refreshScoreLabel(); }, kClockTick, engine::kRepeatForever,
           kClockDelay);
  startBot();
}

// The tag carries the kind, 100 to 102, and lowestKind() subtracts kArrowTag to get it back.
// Appending keeps the list ordered from the bottom of the column to the top; the list holds plain
// pointers, so it must be cleared when the field drops the sprites.
engine::Sprite* LevelLayer16::addArrow(Vec2 at) {
  const int kind = draw::below(3);
  engine::Sprite* arrow =
      addSprite(*playField, engine::Sprite::createWithTexture(arrowTextures[static_cast<size_t>(kind)]),
                {.position = at, .z = kArrowDepth, .tag = kArrowTag + kind});
  arrows.push_back(arrow);
  return arrow;
}

// The lowest eleven drop in one after another; the rest stand above the screen.
void LevelLayer16::resetArrow() {
  arrows.clear();
  const float oy = visible::bottom();
  for (int n = 0; n < kColumnDepth; ++n) {
    engine::Sprite* arrow = addArrow({kColumnX, kAboveScreenY});
    const Vec2 slot(kColumnX, oy + kLowestSlot + kSlotHeight * static_cast<float>(n));
    if (n < kDroppingArrows) {
      arrow->runAction(engine::Sequence::create(
          {engine::DelayTime::create(0.1f * static_cast<float>(n)), engine::MoveTo::create(0.3f, slot)}));
    } else {
      arrow->setPosition(slot);
    }
  }
}

// Every second step at 60 Hz: about 930 units a second of real time.
void LevelLayer16::refreshScoreLabel() {
  buttonsLive = true;
  score += kMsPerTick;
  showStopwatch(score);
}

void LevelLayer16::refreshTimeLabel() {}

int LevelLayer16::lowestKind() const {
  if (static_cast<size_t>(currentArrow) >= arrows.size()) return -1;
  return arrows[static_cast<size_t>(currentArrow)]->getTag() - kArrowTag;
}

bool LevelLayer16::volcanoRuns(const engine::Action* action) const {
  return action->isRunning() && action->getTarget() == volcano;
}

// The animations are made once and reused, so the sprite is cleared before one runs again;
// otherwise the same action would be started twice, or two would fight over the picture.
void LevelLayer16::restartOn(engine::Sprite* sprite, const engine::RefPtr<engine::Action>& action) {
  sprite->stopAllActions();
  sprite->runAction(action);
}

void LevelLayer16::bottomButtonClicked(engine::Sprite* sender) {
  if (!buttonsLive) return;
  if (lowestKind() != sender->getTag()) {
    // Ends the looping alarm too. It has to come before the false sound, which it would otherwise
    // cut off.
    audio().stopAllEffects();
    alarmOn = false;
    meterFill->setScaleY(kEmptyMeter);
    fire->stopAllActions();
    fire->setVisible(false);
    meterFill->setTexture(meterYellowTexture);
    restartOn(volcano, volcanoIdle);
    audio().playEffect("level_16_false.mp3");
    return;
  }

  currentArrow += 1;
  restartOn(bombHolder, bombAnimation);
  // Matched arrows stay in the list and move down with the rest; currentArrow is what skips them.
  // The new arrow is added after this loop, so it isn't shifted and takes the top slot just left
  // free.
  for (engine::Sprite* arrow : arrows) arrow->runAction(engine::MoveBy::create(0.2f, {0, -kSlotHeight}));

  const auto pressure = static_cast<float>(static_cast<double>(meterFill->getScaleY()) + kMeterStep);
  meterFill->setScaleY(pressure);
  const double p = pressure;
  // Press 10 in a row gives about 0.3 and the first stage, press 20 gives 0.5 and the second,
  // press 30 gives 0.7 with the fire, and press 36 gives 0.82 with the alarm. The first three
  // bands restart their animation on each press.
  if (p > 0.2 && p < 0.4) restartOn(volcano, volcanoStages[0]);
  if (p > 0.4 && p < 0.6) restartOn(volcano, volcanoStages[1]);
  if (p > 0.6 && p < 0.8) {
    fire->setVisible(true);
    restartOn(fire, fireAnimation);
    restartOn(volcano, volcanoStages[2]);
  }
  if (p > 0.8) {
    // alarmOn lets the looping sound and the last stage start once; without it, further presses
    // would layer alarm upon alarm.
    if (!alarmOn) {
      audio().playEffect("level_16_alarm.mp3", true);
      alarmOn = true;
      restartOn(volcano, volcanoStages[3]);
    }
    meterFill->setTexture(meterRedTexture);
  }
  if (pressure >= 1.0f) erupt();

  addArrow({kColumnX, visible::bottom() + kLowestSlot + kSlotHeight * (kColumnDepth - 1)});
  audio().playEffect("level_16_true.mp3");
}

void LevelLayer16::erupt() {
  buttonsLive = false;
  // Must go along with buttonsLive, because the next tick would switch the buttons on again and
  // keep adding time.
  unschedule("refreshScoreLabel");
  volcano->stopAllActions();
  fire->setVisible(false);
  volcano->runAction(eruption);
  magma3->runAction(magmaBurst);
  audio().playEffect("level_16_angry.mp3");
  schedule("gameOver", [this](float) { gameOver(); }, 0, 0, kTallyDelay);
}

// Whole seconds, rounded down: 52900 gives 52.
void LevelLayer16::gameOver() { showTally(engine::format("%d", score / 1000)); }

void LevelLayer16::resetBot() { bot.reset(); }

// Each arrow in turn, 0.22 s after it came down.
void LevelLayer16::botStep(float dt) {
  if (!bot.step(dt, buttonsLive && lowestKind() >= 0)) return;
  botTapButton(static_cast<size_t>(lowestKind()));
}

}  // namespace quillop
