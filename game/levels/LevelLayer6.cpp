#include "game/levels/LevelLayer6.h"

#include <cmath>
#include <vector>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/PlayField.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/TallyHandOver.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

using engine::Vec2;

namespace {

const SceneRegistration registration("LevelLayer6", [](const std::string&) { return LevelLayer6::scene(); });

const b2Vec2 kGravity(0, -100);
// The plate's top, above the visible bottom, and the plate's width in metres.
constexpr float kPlateHeight = 266;
constexpr float kPlateMetres = 20;
const b2Vec2 kPieceHalfSize(4.125f / 2, 1.09375f / 2);
constexpr Material kSushi{.density = 100, .friction = 0.5f, .restitution = 0};

constexpr float kSkyHome[3] = {1704, 2840, 3976};
constexpr float kSkyBelowScreen = -568;
constexpr float kSkyWrap = 2272;
constexpr float kScrollPoints = 37;
constexpr float kScrollSeconds = 0.4f;
// The stack stays put until it is this many pieces high.
constexpr int kPiecesBeforeScrolling = 3;

constexpr float kSlideHeight = 660;
constexpr float kPieceHeight = 35;
constexpr float kFirstPieceSeconds = 1.0f;
constexpr float kAfterFirstPiece = 0.5f;
constexpr float kSweepLeft = 50;
constexpr float kSweepRight = 590;
constexpr float kFirstSweep = 2.0f;
constexpr float kFastestSweep = 0.8f;
constexpr double kSweepSpeedUp = 0.05;
constexpr float kStartDelay = 2.0f;
constexpr float kNextPieceDelay = 0.4f;
constexpr float kLandingSoundDelay = 0.5f;
constexpr float kClockTick = 0.1f;
constexpr float kStillSlidingTolerance = 5;

constexpr float kTightLean = 15;
constexpr float kLooseLean = 30;
constexpr float kMostOffCentre = 120;
constexpr float kMiddle = 320;
// The pieces at the top of the stack that still move.
constexpr int kMovingPieces = 3;
// Metres a second under which a piece counts as resting; one still tumbling
// is held only once it has come to rest.
constexpr float kRestingSpeed = 0.5f;
constexpr float kTallyDelay = 2.0f;

void playEffect(const char* file) { engine::Audio::shared().playEffect(file); }

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer6::scene() { return engine::sceneWithLayer<LevelLayer6>(); }

LevelLayer6::LevelLayer6() {
  // The sliding piece is the highest the play reaches.
  playField = addPlayField(kSlideHeight + kPieceHeight / 2);
  placeBackground();
  initPhysics();
  timeValue = kDropClockSeconds;
  // The sky stands on the background, which is pinned to the visible bottom.
  for (size_t tile = 0; tile < skySprites.size(); ++tile) {
    skySprites[tile] = addSprite(*this, {.file = "level_6_bg_sky.png", .position = {320, visible::bottom() + kSkyHome[tile]}});
  }
  for (auto& action : scrollActions) action = engine::MoveBy::create(kScrollSeconds, {0, -kScrollPoints});
}

LevelLayer6::~LevelLayer6() = default;

// The plate is drawn in the background, which stays at full size and centred
// under the field: the stack stands where the plate's top shows.
void LevelLayer6::placeBackground() {
  backgroundSprite->setAnchorPoint({0.5f, 0});
  backgroundSprite->setPosition(320, visible::bottom());
}

void LevelLayer6::initPhysics() {
  world = std::make_unique<PhysicsWorld>(kGravity, kPointsPerMetre);
  groundBody = world->addStaticBody({0, 0});
  const float plate = playField->convertToNodeSpace({0, visible::bottom() + kPlateHeight}).y / kPointsPerMetre;
  PhysicsWorld::addEdge(groundBody, {0, plate}, {kPlateMetres, plate});
  pieceBody = nullptr;
}

void LevelLayer6::startGame() {
  LevelLayer::startGame();
  timeValue = kDropClockSeconds;
  score = 0;
  pieceCount = 0;
  slideTime = kFirstSweep;
  pieceSliding = false;
  stillAlive = true;

  timeLabel->setVisible(true);
  timeLabel->setString(engine::format("%.1f", timeValue));
  usePointsBoard();

  // The old bodies carry the old pieces: the world goes before them.
  initPhysics();

  stopAllActions();
  backgroundSprite->stopAllActions();
  placeBackground();
  for (size_t tile = 0; tile < skySprites.size(); ++tile) {
    skySprites[tile]->stopAllActions();
    skySprites[tile]->setPosition(320, visible::bottom() + kSkyHome[tile]);
  }

  std::vector<engine::Node*> oldPieces;
  for (const auto& child : playField->getChildren()) {
    if (child->getTag() > kPieceTag) oldPieces.push_back(child.get());
  }
  for (engine::Node* old : oldPieces) playField->removeChild(old);

  schedule("sushiFly", [this](float) { sushiFly(); }, 0, 0, kStartDelay);
  scheduleUpdate();
  startBot();
}

engine::Sprite* LevelLayer6::piece(int n) const {
  return dynamic_cast<engine::Sprite*>(playField->getChildByTag(kPieceTag + n));
}

void LevelLayer6::scrollDown() {
  for (engine::Sprite* tile : skySprites) {
    if (tile->getPositionY() < kSkyBelowScreen) {
      tile->setPositionY(tile->getPositionY() + kSkyWrap);
      break;
    }
  }
  engine::Node* scrolled[4] = {skySprites[2], skySprites[1], skySprites[0], backgroundSprite};
  for (size_t index = 0; index < scrollActions.size(); ++index) {
    scrolled[index]->stopAction(scrollActions[index].get());
    scrolled[index]->runAction(scrollActions[index]);
  }
}

// The plate is drawn in the background: the whole world goes down with it, a
// little every step, so the stack stays on the plate. Moving the plate alone
// would drop the stack onto it with a jolt that shears it apart. The
// background moves in screen points, the world in the field's.
void LevelLayer6::followBackground() {
  const float drop = (backgroundSprite->getPositionY() - visible::bottom()) / playField->getScale() / kPointsPerMetre;
  const float moved = drop - groundBody->GetPosition().y;
  if (moved != 0) world->shift({0, moved});
}

// Pieces buried deep in the stack no longer move: Box2D cannot hold a tall
// column of these heavy, flat boxes steady, and only the top of the stack
// decides the game.
void LevelLayer6::freezeBuriedPieces() {
  for (b2Body* body = world->world().GetBodyList(); body != nullptr; body = body->GetNext()) {
    const engine::Sprite* sprite = PhysicsWorld::spriteOf(body);
    const bool buried = sprite != nullptr && sprite->getTag() <= kPieceTag + pieceCount - kMovingPieces;
    if (buried && body->GetLinearVelocity().Length() < kRestingSpeed) body->SetType(b2_staticBody);
  }
}

void LevelLayer6::sushiFly() {
  if (pieceCount > kPiecesBeforeScrolling) scrollDown();
  pieceCount += 1;
  if (slideTime > kFastestSweep) slideTime = static_cast<float>(static_cast<double>(slideTime) - kSweepSpeedUp);

  const float height = visible::bottom() + kSlideHeight;
  engine::Sprite* sushi =
      addSprite(*playField, {.file = "level_6_sushi.png", .position = {0, height}, .tag = kPieceTag + pieceCount});

  if (pieceCount == 1) {
    sushi->runAction(engine::Sequence::create({
        engine::MoveTo::create(kFirstPieceSeconds, {kMiddle, height}),
        engine::CallFunc::create([this] { sushiDrop(); }),
        engine::DelayTime::create(kAfterFirstPiece),
        engine::CallFunc::create([this] { sushiFly(); }),
    }));
    schedule("playDropSound", [this](float) { playDropSound(); }, 0, 0, kFirstPieceSeconds);
    return;
  }

  timeValue = kDropClockSeconds;
  schedule("refreshTimeLabel", [this](float) { refreshTimeLabel(); }, kClockTick);
  pieceSliding = true;
  sushi->runAction(engine::RepeatForever::create(engine::Sequence::create({
      engine::MoveTo::create(slideTime, {kSweepRight, height}),
      engine::MoveTo::create(slideTime, {kSweepLeft, height}),
  })));
  sushi->runAction(engine::Sequence::create({
      engine::DelayTime::create(kDropClockSeconds),
      engine::CallFunc::create([this, sushi] { timeOut(sushi); }),
  }));
}

void LevelLayer6::refreshTimeLabel() {
  timeValue = std::fmax(0.0f, static_cast<float>(static_cast<double>(timeValue) - 0.1));
  timeLabel->setString(engine::format("%.1f", timeValue));
}

void LevelLayer6::bottomButtonClicked(engine::Sprite*) {
  if (!pieceSliding) return;
  pieceSliding = false;
  refreshScoreLabel();
  piece(pieceCount)->stopAllActions();
  playEffect("level_6_down.mp3");
  schedule("playOn", [this](float) { playOn(); }, 0, 0, kLandingSoundDelay);
  sushiDrop();
  freezeBuriedPieces();
  schedule("sushiFly", [this](float) { sushiFly(); }, 0, 0, kNextPieceDelay);
}

void LevelLayer6::sushiDrop() {
  unschedule("refreshTimeLabel");
  pieceBody = world->addDynamicBody(piece(pieceCount));
  PhysicsWorld::addBox(pieceBody, kPieceHalfSize, kSushi);
}

void LevelLayer6::playDropSound() {
  playEffect("level_6_down.mp3");
  schedule("playOn", [this](float) { playOn(); }, 0, 0, kLandingSoundDelay);
}

void LevelLayer6::playOn() { playEffect("level_6_on.mp3"); }

void LevelLayer6::refreshScoreLabel() {
  score += 1;
  showPoints(score);
}

void LevelLayer6::update(float dt) {
  followBackground();
  world->step(dt);
  if (pieceCount < 2) return;
  const engine::Sprite* top = piece(pieceCount);
  const engine::Sprite* below = piece(pieceCount - 1);
  const float limit = pieceCount <= kPiecesBeforeScrolling ? kTightLean : kLooseLean;
  const bool leaning = std::fabs(top->getRotation()) > limit || std::fabs(below->getRotation()) > limit;
  if (leaning || std::fabs(below->getPositionX() - kMiddle) > kMostOffCentre) loseOnce();
}

void LevelLayer6::timeOut(engine::Sprite* sushi) {
  if (std::fabs(sushi->getPositionY() - (visible::bottom() + kSlideHeight)) <= kStillSlidingTolerance) loseOnce();
}

void LevelLayer6::loseOnce() {
  setTouchEnabled(false);
  schedule("playWorng", [this](float) { playWorng(); }, 0, 0, 0);
}

void LevelLayer6::playWorng() {
  if (!stillAlive) return;
  playEffect("level_6_wrong.mp3");
  schedule("gameOver", [this](float) { gameOver(); }, 0, 0, kTallyDelay);
  stillAlive = false;
}

void LevelLayer6::gameOver() { showTally(engine::format("%d", score)); }

void LevelLayer6::resetBot() { bot.reset(); }

void LevelLayer6::botStep(float dt) {
  const engine::Sprite* sliding = pieceSliding ? piece(pieceCount) : nullptr;
  const engine::Sprite* top = pieceCount >= 2 ? piece(pieceCount - 1) : nullptr;
  if (sliding == nullptr || top == nullptr || !isPlaying || !isTouchEnabled()) {
    bot.idle();
    return;
  }
  if (bot.step(dt, sliding->getPositionX(), top->getPositionX())) botTapButton(0);
}

}  // namespace quillop
