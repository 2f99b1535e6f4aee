/*
 * Runs three rounds of throwing arrows at a turning board. startGame resets score and board, and
 * two seconds later prepare starts the first turn. A touch on the board makes an arrow whose
 * flight ends in intoDish, which decides between the child, a standing target and a miss. The last
 * target of a round leads to prepare again or, after the third round, to gameOver, while a hit on
 * the child ends the level through hitKid and instantOut. Targets and child are children of the
 * board, so landings are compared in their turning space.
 */
#include "game/levels/LevelLayer8.h"

#include <cmath>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/RotateActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "game/core/Geometry.h"
#include "game/core/KVAnimationTool.h"
#include "game/core/SceneRegistry.h"
#include "game/core/SpriteIsVisibleAtPoint.h"
#include "game/framework/BotTouch.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/TallyHandOver.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

using engine::Vec2;

const Vec2 LevelLayer8::kDishCentre(320, 468);
const Vec2 LevelLayer8::kTargetPlaces[5] = {{104, 406}, {536, 406}, {138, 258}, {508, 258}, {320, 86}};

namespace {

const SceneRegistration registration("LevelLayer8", [](const std::string&) { return LevelLayer8::scene(); });

constexpr float kOpeningSeconds = 2.0f;
// The move takes 0.2 s but the 15 frames of 0.05 s take 0.75 s, and a Spawn lasts as long as its
// longest part, so an arrow rests on its point for 0.55 s before intoDish judges it.
constexpr float kFlightSeconds = 0.2f;
constexpr float kFrameSeconds = 0.05f;
constexpr int kFlightFrames = 15;
constexpr int kDropFrame = 15;
constexpr float kArrowScale = 1.5f;
constexpr float kArrowRotation = 45;
constexpr int kRounds = 3;
constexpr int kBotFinger = 80;
const char* const kPointFiles[3] = {"level_8_100.png", "level_8_300.png", "level_8_600.png"};

engine::Audio& audio() { return engine::Audio::shared(); }

engine::RefPtr<engine::Action> call(std::function<void()> fn) { return engine::CallFunc::create(std::move(fn)); }

engine::RefPtr<engine::Action> arrowFrames(int first, int last, float delay) {
  return KVAnimationTool::createAnimFormCcz("level_8_arrow", ImageTypePng, delay, false, first, last);
}

// The board's turn in each round: clockwise, anticlockwise, then a full turn
// each way, over and over.
engine::RefPtr<engine::Action> turnForRound(int round) {
  // Three degrees in 0.1 s is 30 degrees a second, a full turn in 12 s; the third round's 360
  // degrees in 8 s make 45 degrees a second.
  if (round == 1) return engine::RepeatForever::create(engine::RotateBy::create(0.1f, 3));
  if (round == 2) return engine::RepeatForever::create(engine::RotateBy::create(0.1f, -3));
  return engine::RepeatForever::create(
      engine::Sequence::create({engine::RotateBy::create(8, 360), engine::RotateBy::create(8, -360)}));
}

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer8::scene() { return engine::sceneWithLayer<LevelLayer8>(); }

LevelLayer8::LevelLayer8() {
  setTouchEnabled(true);
  playField = addPlayField();
  dishSprite = addSprite(*playField, {.file = "level_8_dish.png", .position = kDishCentre});
  kidSprite = addSprite(*dishSprite, {.file = "level_8_kid.png", .position = {320, 365}});
  headSprite = addSprite(*dishSprite, {.file = "level_8_head.png", .position = {320, 520}});
  // targetSprites keeps all five for good, while targetsLeft loses each one taken and is refilled
  // from it by resetDish.
  for (const Vec2& place : kTargetPlaces) {
    engine::Sprite* target = addSprite(*dishSprite, {.file = "level_8_target.png", .position = place});
    targetSprites.push_back(target);
    targetsLeft.push_back(target);
  }
  for (int i = 0; i < 3; ++i) {
    pointSprites[i] = addSprite(*playField, {.file = kPointFiles[i], .position = {320, visible::bottom() + 400},
                                        .scale = 1.5f, .visible = false});
  }
  scoreLabel->setPositionX(scoreLabel->getPositionX() + 20);
  subLabel->setPositionX(subLabel->getPositionX() + 55);
  roundBanner.build(*this);
}

LevelLayer8::~LevelLayer8() = default;

void LevelLayer8::startGame() {
  LevelLayer::startGame();
  score = 0;
  roundNumber = 0;
  kidHit = false;
  // hitKid hides the head, so a restart has to show it again.
  headSprite->setVisible(true);
  subLabel->setString("PTS");
  resetDish();
  schedule("prepare", [this](float) { prepare(); }, 0, 0, kOpeningSeconds);
  schedule("refreshScoreLabel", [this](float) { refreshScoreLabel(); }, 0.1f, engine::kRepeatForever,
           kOpeningSeconds);
  startBot();
}

// Brings all five targets back and clears arrows by tag, from the field for those flying or
// dropped and from the board for those stuck in it. The board keeps its angle; only its turning
// stops.
void LevelLayer8::resetDish() {
  dishSprite->stopAllActions();
  for (engine::Node* holder : {static_cast<engine::Node*>(playField), static_cast<engine::Node*>(dishSprite)}) {
    while (holder->getChildByTag(kArrowTag) != nullptr) holder->removeChildByTag(kArrowTag);
  }
  flying = 0;
  for (engine::Sprite* target : targetSprites) {
    target->stopAllActions();
    target->runAction(engine::ScaleTo::create(0.2f, 1));
  }
  targetsLeft = targetSprites;
}

// The first round's targets are the ones standing since the start, so what
// the opening's throws took stays taken: three rounds hold fifteen targets.
void LevelLayer8::prepare() {
  roundNumber += 1;
  // Besides refilling the targets this stops the previous round's turn, which would otherwise run
  // on together with the new one.
  if (roundNumber > 1) resetDish();
  dishSprite->runAction(turnForRound(roundNumber));
  showRoundLabel();
}

void LevelLayer8::showRoundLabel() {
  roundBanner.show("Round", engine::format("%d", roundNumber));
  audio().playEffect("level_5_round.mp3");
}

// Throws count whenever touches are on, also during the opening.
bool LevelLayer8::touchBegan(engine::Touch* touch) {
  const Vec2 p = touch->locationInNode(*playField);
  if (distanceOfPoints(p, dishSprite->getPosition()) > kReach) return true;
  audio().playEffect("level_8_fly.mp3");
  engine::Sprite* arrow = addSprite(*playField, engine::Sprite::create(),
                                    {.position = {640, visible::bottom()}, .anchor = {0, 0.5f},
                                     .scale = kArrowScale, .tag = kArrowTag});
  arrow->setRotation(kArrowRotation);
  flying += 1;
  arrow->runAction(engine::Sequence::create({
      engine::Spawn::create({engine::MoveTo::create(kFlightSeconds, p), arrowFrames(0, kFlightFrames - 1, kFrameSeconds)}),
      call([this, arrow] { intoDish(arrow); }),
  }));
  return true;
}

// The bounds at 14 and 28 belong to the lower prize, and 70 itself still scores: 13.9 gives 600,
// 14 gives 300, 28 and 70 give 100, 70.1 gives 0.
int LevelLayer8::pointsAt(float distance) {
  if (distance > kTargetReach) return 0;
  if (distance < 14) return 600;
  if (distance < 28) return 300;
  return 100;
}

void LevelLayer8::intoDish(engine::Sprite* arrow) {
  // Counted down ahead of the early returns below, so that every landing is counted whatever it
  // hits.
  flying -= 1;
  const Vec2 q = arrow->getPosition();
  const Vec2 landing = playField->convertToWorldSpace(q);
  // Arrows still in the air when the child is hit decide nothing more.
  if (kidHit) return dropAway(arrow);
  if (SpriteIsVisibleAtPoint(kidSprite, kidSprite->convertToNodeSpace(landing))) return hitKid();

  audio().playEffect("level_8_prick.mp3");
  // Target places are fixed in the board's space, so converting the landing there takes the
  // board's turn out of the comparison.
  const Vec2 onDish = dishSprite->convertToNodeSpace(landing);
  auto taken = targetsLeft.end();
  // The first target within reach is the only one: the closest two places, (508, 258) and (536,
  // 406), lie about 151 points apart, more than twice the reach of 70.
  for (auto it = targetsLeft.begin(); it != targetsLeft.end(); ++it) {
    if (distanceOfPoints((*it)->getPosition(), onDish) <= kTargetReach) {
      taken = it;
      break;
    }
  }
  if (taken == targetsLeft.end()) return dropAway(arrow);

  const int points = pointsAt(distanceOfPoints((*taken)->getPosition(), onDish));
  score += points;
  engine::Sprite* image = pointSprites[points == 100 ? 0 : points == 300 ? 1 : 2];
  image->stopAllActions();
  image->runAction(engine::Sequence::create(
      {engine::Place::create(q), engine::Show::create(), engine::DelayTime::create(0.4f), engine::Hide::create()}));
  schedule("playScoreSound", [this](float) { playScoreSound(); }, 0, 0, 0.3f);
  (*taken)->runAction(engine::ScaleTo::create(0.2f, 0));
  // Erasing invalidates the iterator, so the target's shrinking is started first.
  targetsLeft.erase(taken);
  stickInDish(arrow);

  // With no target left, an arrow landing during this second can only drop away or hit the child.
  if (targetsLeft.empty()) {
    schedule("nextRound", [this](float) { roundNumber >= kRounds ? gameOver() : prepare(); }, 0, 0, 1.0f);
  }
}

void LevelLayer8::hitKid() {
  kidHit = true;
  disableTouch();
  headSprite->setVisible(false);
  dishSprite->stopAllActions();
  audio().playEffect("level_8_cry.mp3");
  instantOutType = InstantOutMistake;
  schedule("instantOut", [this](float) { instantOut(); }, 0, 0, 1.2f);
}

void LevelLayer8::dropAway(engine::Sprite* arrow) {
  // Frame 15 follows the flight's frames 0 to 14. The arrow then falls 1000 points in a second and
  // stays a child of the field until resetDish removes it.
  arrow->runAction(engine::Sequence::create({engine::DelayTime::create(0.2f), arrowFrames(kDropFrame, kDropFrame, 0.06f),
                                             engine::MoveBy::create(1, {0, -1000})}));
}

// The arrow moves onto the board where it landed, keeping its place on screen,
// and turns with the board from then on.
void LevelLayer8::stickInDish(engine::Sprite* arrow) {
  arrow->moveToParentKeepingPlace(dishSprite, 0);
  // On screen the arrow's angle is the board's rotation plus its own, so the board's is subtracted
  // to keep 45: with the board at 30 the arrow is set to 15.
  arrow->setRotation(kArrowRotation - dishSprite->getRotation());
}

void LevelLayer8::playScoreSound() { audio().playEffect("level_8_score.mp3"); }

void LevelLayer8::instantOut() { instantOutAnimate(); }

void LevelLayer8::refreshScoreLabel() { scoreLabel->setString(engine::format("%03d", score)); }

void LevelLayer8::refreshTimeLabel() {}

void LevelLayer8::gameOver() { showTally(std::to_string(score)); }

void LevelLayer8::resetBot() {
  bot.reset();
  lastDishRotation = dishSprite->getRotation();
}

// The bot leads the next target by the board's turn over the arrow's flight.
void LevelLayer8::botStep(float dt) {
  // Degrees per second from the turn since the last step; a step of zero length counts as no
  // turning, which avoids a division by zero.
  const float turning = dt > 0 ? (dishSprite->getRotation() - lastDishRotation) / dt : 0;
  lastDishRotation = dishSprite->getRotation();
  if (kidHit || !isTouchEnabled()) return;
  std::optional<Vec2> aim;
  if (!targetsLeft.empty()) {
    const Vec2 centre = playField->convertToWorldSpace(kDishCentre);
    const Vec2 now = dishSprite->convertToWorldSpace(targetsLeft.front()->getPosition()) - centre;
    // Clockwise turns are positive rotations.
    const float angle = -turning * kFlightFrames * kFrameSeconds * static_cast<float>(M_PI) / 180;
    // At 30 degrees a second the board turns 22.5 degrees in the 0.75 s before an arrow is judged,
    // so the target's offset from the centre is turned clockwise by that much to get the aim.
    aim = centre + Vec2(now.x * std::cos(angle) - now.y * std::sin(angle),
                             now.x * std::sin(angle) + now.y * std::cos(angle));
  }
  if (const auto touch = bot.step(dt, flying > 0, aim)) tapLikeAFingerAt(*touch, kBotFinger);
}

}  // namespace quillop
