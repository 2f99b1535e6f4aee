/*
 * Plays the throws as one chain of callbacks: moveLine sends the line across the meter, a tap
 * stops it and turns its x into points, and the pumpkin's jump ends by calling moveLine again.
 * canAnswer opens touch for a sweep and the tap closes it, so a sweep takes one answer. A sweep
 * that gets no tap ends in instantOutAnimate. The throw number sets both the sweep's time and the
 * zone's width.
 */
#include "game/levels/LevelLayer21.h"

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/RotateActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/base/Format.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/PlayField.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/TallyHandOver.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

using engine::Vec2;

namespace {

const SceneRegistration registration("LevelLayer21", [](const std::string&) { return LevelLayer21::scene(); });

constexpr float kFirstThrowDelay = 2.0f;
constexpr float kLineStartX = 25;
constexpr float kLineEndX = 630;
constexpr float kLineY = 300;
constexpr Vec2 kPumpkinHome(100, 580);
constexpr Vec2 kRulerHome(100, 420);
constexpr float kRulerScale = 0.81f;
// The full jump, for 100 points.
constexpr double kLongestJump = 440;
constexpr float kSettle = 0.4f;

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer21::scene() { return engine::sceneWithLayer<LevelLayer21>(); }

// The right end is the left edge plus the shrunken width. 968 is 11 * 88, so throw 1 gives 453 +
// 88 = 541 and throw 6 gives 453 + 44 = 497, in step with moveLine's scale. Left of the zone the
// share is truncated: 400 gives 88, while exactly 453 still gives 100.
int LevelLayer21::pointsFor(float x, int throwNumber) {
  const double limit = 0.1 * (968 - static_cast<double>(kZoneWidth) * throwNumber) + kZoneLeft;
  if (x > limit) return 0;
  if (x > kZoneLeft) return 100;
  return static_cast<int>(x / kZoneLeft * 100);
}

Rating LevelLayer21::ratingFor(int points) {
  // A stop at 452 truncates to 99 points, so it earns Great and not Perfect.
  if (points == 100) return Rating::Perfect;
  if (points >= 90) return Rating::Great;
  if (points >= 80) return Rating::Good;
  if (points >= 1) return Rating::Okay;
  return Rating::Bad;
}

LevelLayer21::LevelLayer21() {
  const float oy = visible::bottom();
  playField = addPlayField();
  // The ruler is two tiles of one picture, laid end to end in its own space.
  ruler = addSprite(*playField, {.file = "level_21_ruler.png", .position = {kRulerHome.x, oy + kRulerHome.y},
                            .anchor = {0, 0}, .scale = kRulerScale});
  addSprite(*ruler, {.file = "level_21_ruler.png", .position = {ruler->getContentSize().width, 0}, .anchor = {0, 0}});
  pumpkin = addSprite(*playField, {.file = "level_21_nangua.png", .position = {kPumpkinHome.x, oy + kPumpkinHome.y}});
  meterBackground = addSprite(*playField, {.file = "level_21_move_bg.png", .position = {320, oy + 298}});
  // Anchored at its left edge, so scaling pulls in the right end and leaves the left one at
  // kZoneLeft, where pointsFor expects it.
  maxZone = addSprite(*playField, {.file = "level_21_max.png", .position = {kZoneLeft, oy + 301}, .anchor = {0, 0.5f}});
  meterLine = addSprite(*playField, {.file = "level_21_move_line.png", .position = {kLineStartX, oy + kLineY}});
  ratingMarks.build(*this, {.withBad = true});
}

void LevelLayer21::startGame() {
  LevelLayer::startGame();
  score = 0;
  throwCount = 0;
  instantOutType = InstantOutTimeout;
  usePointsBoard();
  maxZone->setScale(1);
  const float oy = visible::bottom();
  meterLine->stopAllActions();
  meterLine->setPosition(kLineStartX, oy + kLineY);
  // A jump cut off by a restart would otherwise call moveLine at its end and run a second chain.
  pumpkin->stopAllActions();
  pumpkin->setPosition(kPumpkinHome.x, oy + kPumpkinHome.y);
  pumpkin->setRotation(0);
  ruler->stopAllActions();
  ruler->runAction(engine::MoveTo::create(kSettle, {kRulerHome.x, oy + kRulerHome.y}));
  schedule("moveLine", [this](float) { moveLine(); }, 0, 0, kFirstThrowDelay);
  startBot();
}

void LevelLayer21::moveLine() {
  if (throwCount == kThrows) {
    showTally(engine::format("%d", score / 10));
    return;
  }
  throwCount += 1;
  const float k = static_cast<float>(throwCount);
  const float oy = visible::bottom();

  // The ruler shifts left by as much as the pumpkin returns, in the same time, so the landing mark
  // stays with the pumpkin and distances add up. After a full jump both move 440; on the first
  // throw the shift is 0.
  ruler->runAction(engine::MoveBy::create(kSettle, {-(pumpkin->getPositionX() - kPumpkinHome.x), 0}));
  pumpkin->runAction(engine::MoveTo::create(kSettle, {kPumpkinHome.x, oy + kPumpkinHome.y}));
  maxZone->runAction(engine::ScaleTo::create(kSettle, 0.1f * (11 - k), 1));
  // The line's speed rises from 605 a second on throw 1 (1 s) to 1210 on throw 6 (0.5 s). Touch
  // stays open for the 0.3 s at the far end, where a stop scores 0, and then the loss comes.
  meterLine->runAction(engine::Sequence::create({
      engine::MoveTo::create(kSettle, {kLineStartX, oy + kLineY}),
      engine::DelayTime::create(0.2f),
      engine::CallFunc::create([this] { canAnswer(); }),
      engine::MoveTo::create(0.1f * (11 - k), {kLineEndX, oy + kLineY}),
      engine::DelayTime::create(0.3f),
      engine::CallFunc::create([this] { instantOutAnimate(); }),
  }));
}

void LevelLayer21::canAnswer() { setTouchEnabled(true); }

// A tap before the first throw has begun is that throw, so the round still
// runs one chain of six.
void LevelLayer21::bottomButtonClicked(engine::Sprite*) {
  setTouchEnabled(false);
  // Freezes the x that pointsFor reads, and drops the loss waiting at the end of the line's
  // sequence.
  meterLine->stopAllActions();
  if (throwCount == 0) {
    unschedule("moveLine");
    throwCount = 1;
  }
  throwPoints = pointsFor(meterLine->getPositionX(), throwCount);
  score += throwPoints;
  showPoints(score / 10);

  // Nine tenths of the distance are flown and the last tenth is slid. 50 points make 220: a jump
  // to x 298, then 22 more to 320.
  const double e = throwPoints / 100.0 * kLongestJump;
  const float oy = visible::bottom();
  pumpkin->runAction(engine::Sequence::create({
      engine::Spawn::create({
          engine::JumpTo::create(0.5f, {static_cast<float>(kPumpkinHome.x + e - e / 10), oy + kPumpkinHome.y}, 100, 1),
          engine::RotateBy::create(0.5f, 360),
      }),
      engine::MoveBy::create(0.2f, {static_cast<float>(e / 10), 0}),
      engine::CallFunc::create([this] { playGoodSound(); }),
      engine::DelayTime::create(0.8f),
      engine::CallFunc::create([this] { moveLine(); }),
  }));
}

void LevelLayer21::playGoodSound() { ratingMarks.flash(ratingFor(throwPoints)); }

void LevelLayer21::resetBot() { bot.reset(); }

void LevelLayer21::botStep(float dt) {
  // Taken from the scale as drawn, which agrees with the limit in pointsFor once the shrinking has
  // ended: 0.5 gives 497.
  const float zoneRight = kZoneLeft + kZoneWidth * maxZone->getScaleX();
  if (bot.step(dt, isPlaying && isTouchEnabled(), meterLine->getPositionX(), kZoneLeft, zoneRight)) botTapButton(0);
}

}  // namespace quillop
