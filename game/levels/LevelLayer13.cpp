#include "game/levels/LevelLayer13.h"

#include <cmath>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/render/TextureCache.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/RandomDraws.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/PlayField.h"
#include "game/framework/TallyHandOver.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

using engine::Vec2;

namespace {

const SceneRegistration registration("LevelLayer13", [](const std::string&) { return LevelLayer13::scene(); });

constexpr const char* kCupArt[3] = {"level_13_cup_1.png", "level_13_cup_2.png", "level_13_cup_3.png"};
constexpr const char* kShotCupArt[3] = {"level_13_s_cup_1.png", "level_13_s_cup_2.png", "level_13_s_cup_3.png"};
// Shelf tags, lower to upper; every tag above 100 is a cup of this game.
constexpr int kCupTag[3] = {101, 102, 103};
constexpr int kLastNonCupTag = 100;
constexpr float kShelfHeight[3] = {72, 216, 360};
constexpr float kShelfBase = 250;
constexpr float kShelfTolerance = 10;
constexpr int kStandingDepth = 10;
constexpr int kFallenDepth = 0;

constexpr float kFirstWaveDelay = 2.0f;
constexpr float kScoreTick = 0.017f;
constexpr int kUnitsPerSecond = 1000;
constexpr float kNextWaveDelay = 1.0f;
constexpr float kRatingDelay = 0.5f;
constexpr float kInstantOutDelay = 0.6f;

constexpr RatingLimits kWaveRatings{.perfect = 800, .great = 1000, .good = 1200};

const b2Vec2 kGravity(-5, -200);
constexpr float kLedgeHeight = 450;
constexpr float kCupRadiusMetres = 1;
// Metres a second below which a cup lands without bouncing. Under this
// gravity Box2D's 1 m/s kept every cup on the ledge hopping on each step, each
// hop a sub-step of continuous collision; a 5 m/s bounce would rise 2 points.
constexpr float kBounceThreshold = 5;

float shelfY(int shelf) { return visible::bottom() + kShelfBase + kShelfHeight[shelf]; }

// The shelf a cup point stands on, by its height.
int shelfOf(Vec2 point) {
  if (std::fabs(point.y - shelfY(0)) <= kShelfTolerance) return 0;
  if (std::fabs(point.y - shelfY(1)) <= kShelfTolerance) return 1;
  return 2;
}

int shelfOfTag(int tag) {
  if (tag == kCupTag[0]) return 0;
  if (tag == kCupTag[1]) return 1;
  return 2;
}

struct WaveRows {
  std::vector<float> lower, middle, upper;
};

// The twelve waves; on a shelf the cups stand 114 points apart.
const WaveRows kWaves[12] = {
    {{149, 263, 377, 491}, {149, 263, 377, 491}, {149}},
    {{149, 263, 377, 491}, {}, {}},
    {{149, 263, 377, 491}, {149, 263, 377, 491}, {}},
    {{92, 206, 320, 434, 548}, {}, {}},
    {{263, 377}, {}, {}},
    {{206, 320, 434}, {149, 263}, {}},
    {{92, 206, 320, 434, 548}, {206, 320, 434, 548}, {434, 548}},
    {{206, 320, 434}, {149, 263, 377, 491}, {}},
    {{206, 320, 434}, {149, 263, 377, 491}, {92, 206, 320}},
    {{149, 263, 377, 491}, {149, 263}, {}},
    {{206, 320, 434}, {149}, {}},
    {{92, 206, 320, 434, 548}, {206, 320, 434, 548}, {434, 548}},
};

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer13::scene() { return engine::sceneWithLayer<LevelLayer13>(); }

LevelLayer13::LevelLayer13() {
  auto& textures = engine::TextureCache::shared();
  for (int shelf = 0; shelf < 3; ++shelf) shotCupTextures[shelf] = textures.addImage(kShotCupArt[shelf]);
  playField = addPlayField();

  ratingMarks.build(*this, {});
}

LevelLayer13::~LevelLayer13() {
  auto& textures = engine::TextureCache::shared();
  for (auto& texture : shotCupTextures) {
    if (texture) textures.removeTexture(texture);
  }
}

void LevelLayer13::initPhysics() {
  world = std::make_unique<PhysicsWorld>(kGravity, kPointsPerMetre);

  b2BodyDef groundDef;
  groundDef.position.Set(0, 0);
  b2Body* ground = world->world().CreateBody(&groundDef);
  const float ledge = (visible::bottom() + kLedgeHeight) / kPointsPerMetre;
  b2EdgeShape edge;
  edge.SetTwoSided(b2Vec2(-15, ledge), b2Vec2(35, ledge));
  b2FixtureDef ledgeFixture;
  ledgeFixture.shape = &edge;
  ledgeFixture.restitutionThreshold = kBounceThreshold;
  ground->CreateFixture(&ledgeFixture);
}

void LevelLayer13::initCup() {
  cupWaves.clear();
  for (const WaveRows& rows : kWaves) {
    std::vector<Vec2> wave;
    for (float x : rows.lower) wave.emplace_back(x, shelfY(0));
    for (float x : rows.middle) wave.emplace_back(x, shelfY(1));
    for (float x : rows.upper) wave.emplace_back(x, shelfY(2));
    cupWaves.push_back(std::move(wave));
  }
}

void LevelLayer13::startGame() {
  LevelLayer::startGame();
  // The old bodies carry the old cups: the world goes before them.
  initPhysics();
  std::vector<engine::Node*> oldCups;
  for (const auto& child : playField->getChildren()) {
    if (child->getTag() > kLastNonCupTag) oldCups.push_back(child.get());
  }
  for (engine::Node* cup : oldCups) playField->removeChild(cup);
  standingCups.clear();
  initCup();
  gameStopped = false;
  // A restart in the moment between a cleared wave and the next leaves no
  // cleared flag behind: a tap before the first wave is a miss-fire.
  waveCleared = false;

  useStopwatchBoard();

  schedule("showCup", [this](float) { showCup(); }, 0, 0, kFirstWaveDelay);
  scheduleUpdate();
  startBot();
}

void LevelLayer13::showCup() {
  waveCleared = false;
  waveTime = 0;
  standingCups.clear();
  if (gameStopped) return;
  if (cupWaves.empty()) {
    showTally(engine::format("%d", score / kUnitsPerSecond));
    return;
  }

  const auto pick = static_cast<size_t>(draw::below(static_cast<int>(cupWaves.size())));
  for (const Vec2& point : cupWaves[pick]) {
    const int shelf = shelfOf(point);
    standingCups.push_back(addSprite(
        *playField, {.file = kCupArt[shelf], .position = point, .z = kStandingDepth, .tag = kCupTag[shelf]}));
  }
  cupWaves.erase(cupWaves.begin() + static_cast<long>(pick));

  schedule("refreshScoreLabel", [this](float) { refreshScoreLabel(); }, kScoreTick);
}

void LevelLayer13::refreshScoreLabel() {
  waveTime += kUnitsPerTick;
  score += kUnitsPerTick;
  showStopwatch(score);
}

void LevelLayer13::refreshTimeLabel() {}

// Every bottom button fires; each finger of a multi-touch is its own shot.
void LevelLayer13::bottomButtonClicked(engine::Sprite*) {
  // After a miss-fire nothing fires again, however the tap arrives.
  if (waveCleared || gameStopped) return;
  engine::Audio::shared().playEffect("level_13_gun.mp3");

  if (!standingCups.empty()) {
    engine::Sprite* cup = standingCups.back();
    standingCups.pop_back();
    if (standingCups.empty()) unschedule("refreshScoreLabel");

    const Vec2 middle(cup->getContentSize().width / 2, cup->getContentSize().height / 2);
    addSprite(*cup, {.file = "level_13_holes.png", .position = middle});
    engine::Sprite* light = addSprite(*cup, {.file = "level_13_light.png", .position = middle});
    light->runAction(engine::Sequence::create({engine::DelayTime::create(0.1f), engine::Hide::create()}));

    cup->setTexture(shotCupTextures[shelfOfTag(cup->getTag())]);
    playField->reorderChild(cup, kFallenDepth);
    shootCup(cup);

    if (standingCups.empty()) {
      schedule("showCup", [this](float) { showCup(); }, 0, 0, kNextWaveDelay);
      schedule("playGoodSound", [this](float) { playGoodSound(); }, 0, 0, kRatingDelay);
    }
    return;
  }

  // Nothing stands: a miss-fire.
  unschedule("playGoodSound");
  disableTouch();
  gameStopped = true;
  const float a = std::trunc(draw::unit() * 300 - 100);
  addSprite(*this, {.file = "level_13_light.png", .position = {320 + a, 568 + a}});
  schedule("instantOut", [this](float) { instantOut(); }, 0, 0, kInstantOutDelay);
}

// The cup jumps up out of its row, then falls as a body.
void LevelLayer13::shootCup(engine::Sprite* cup) {
  cup->runAction(engine::Sequence::create({
      engine::DelayTime::create(0.1f),
      engine::Spawn::create({engine::ScaleTo::create(0.05f, 0.8f), engine::MoveBy::create(0.05f, {0, 300})}),
      engine::CallFunc::create([this, cup] { cupFly(cup); }),
      engine::DelayTime::create(0.3f),
      engine::CallFunc::create([this] { playDownSound(); }),
  }));
}

void LevelLayer13::cupFly(engine::Sprite* cup) {
  b2Body* body = world->addDynamicBody(cup);

  b2CircleShape circle;
  circle.m_radius = kCupRadiusMetres;
  b2FixtureDef fixture;
  fixture.shape = &circle;
  fixture.density = 100;
  fixture.friction = 0.05f;
  fixture.restitution = 0.5f;
  fixture.restitutionThreshold = kBounceThreshold;
  fixture.isSensor = false;
  fixture.filter.categoryBits = 1;
  fixture.filter.maskBits = 0xFFFF;
  fixture.filter.groupIndex = 0;
  body->CreateFixture(&fixture);
}

void LevelLayer13::playDownSound() { engine::Audio::shared().playEffect("level_13_down.mp3"); }

Rating LevelLayer13::ratingFor(int waveTime) { return quillop::ratingFor(waveTime, kWaveRatings); }

void LevelLayer13::playGoodSound() {
  waveCleared = true;
  ratingMarks.flash(ratingFor(waveTime));
}

void LevelLayer13::instantOut() { instantOutAnimate(); }

void LevelLayer13::update(float dt) {
  if (!world) return;
  world->step(dt);
  // Cups only ever roll left, off the screen and over the ledge's far end,
  // then fall for ever: one out of sight, beyond touching any cup in sight,
  // is taken out.
  const float cupWidth = 2 * kCupRadiusMetres * kPointsPerMetre;
  const float left = visible::left() - 2 * cupWidth;
  const float bottom = visible::bottom() - cupWidth;
  world->removeBodiesWhere([left, bottom](Vec2 cup) { return cup.x < left || cup.y < bottom; });
}

// The bot taps through the touch dispatcher with two alternating fingers.
void LevelLayer13::resetBot() { bot.reset(); }

void LevelLayer13::botStep(float dt) {
  if (!isPlaying || !bot.step(dt, standingCups.size())) return;
  botTapButton(static_cast<size_t>(botShots++) % bottomButtons.size());
}

}  // namespace quillop
