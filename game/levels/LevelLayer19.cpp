/*
 * Lets Box2D move the monster and judges the play from the sprites after each step. onEnter builds
 * the world once; startGame swaps in a fresh monster body, held disabled, and sets the timers that
 * release it, run the clock and change the gravity. update then steps the world and either ends
 * the round through monsterDown or shows the bounce face. Touches, the bot's included, only set
 * the figure's x; as a static body it is never pushed by the monster. Bodies are placed in metres
 * and sprites in points, 32 points to the metre.
 */
#include "game/levels/LevelLayer19.h"

#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/render/TextureCache.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/RandomDraws.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/TallyHandOver.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

using engine::Vec2;

namespace {

const SceneRegistration registration("LevelLayer19", [](const std::string&) { return LevelLayer19::scene(); });

const b2Vec2 kFirstGravity(-10, -50);
// In points the side walls stand at -32 and 672, one metre outside 0 and 640, with the middle at
// 10 m or 320 points.
constexpr float kWorldLeft = -1;
constexpr float kWorldRight = 21;
// Resting on the floor, the monster's centre would be at 134 + 64 = 198 over the visible bottom,
// already under the 260 of kDownBelow, so the round ends before it comes to rest there.
constexpr float kFloorHeight = 134;
// Above the visible top: the ceiling, and how high the side walls reach.
constexpr float kCeilingAboveTop = 180;
constexpr float kWallsAboveTop = 60;

constexpr float kPlayerHeight = 230;
const b2Vec2 kPlayerHalfSize(2, 2);
constexpr Material kPlayerMaterial{.density = 25, .friction = 1.0f, .restitution = 1.0f};
constexpr float kMonsterRadius = 2;
constexpr Material kFirstMonsterMaterial{.density = 10, .friction = 1.0f, .restitution = 1.0f};
// Box2D by default takes the larger restitution of two touching shapes, so 1.03 wins over the
// figure's 1.0 and a bounce gives back more speed than it took: 20 m/s comes back as about 20.6.
constexpr Material kMonsterMaterial{.density = 30, .friction = 0.01f, .restitution = 1.03f};
constexpr float kMiddleMetres = 10;

constexpr float kStartDelay = 2.0f;
constexpr float kScoreTick = 0.017f;
constexpr float kGravityInterval = 2.0f;
constexpr float kFirstGravityChange = 3.0f;
constexpr float kFirstPullDown = -60;
constexpr float kStrongestPullDown = -150;
constexpr float kPullDownStep = 5;

// The monster is down once its centre is this far above the visible bottom
// (30 over the figure's centre line); within kTouching of the figure's
// centre height the figure reacts.
constexpr float kDownBelow = kPlayerHeight + 30;
// With a radius and a half-height of 2 m, 64 points each, the monster on top of the figure has its
// centre 128 points above the figure's. 145 therefore catches it 17 points before contact.
constexpr float kTouching = 145;
constexpr float kTrippedHeight = 295;
constexpr float kSmileSeconds = 0.3f;
constexpr float kTallyDelay = 1.0f;

void playEffect(const char* file) { engine::Audio::shared().playEffect(file); }

float playerMetresY() { return (visible::bottom() + kPlayerHeight) / LevelLayer19::kPointsPerMetre; }

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer19::scene() { return engine::sceneWithLayer<LevelLayer19>(); }

LevelLayer19::LevelLayer19() {
  auto& textures = engine::TextureCache::shared();
  monsterTripTexture = textures.addImage("level_19_monster_trip.png");
  playerTextureA = textures.addImage("level_19_player_a.png");
  playerTextureB = textures.addImage("level_19_player_b.png");
  playerTextureC = textures.addImage("level_19_player_c.png");

  const float bottom = visible::bottom();
  // The monster bounces up to the top of the screen, behind the HUD.
  playField = addPlayField();
  monster = addSprite(*playField, {.file = "level_19_monster.png", .position = {320, playField->topOfScreen()}});
  player = addSprite(*playField, engine::Sprite::createWithTexture(playerTextureA),
                     {.position = {320, bottom + kPlayerHeight}, .z = 200});
  hint = addSlideHint(*playField);
  engine::Audio::shared().preloadEffect("level_19_pushup.mp3");
}

LevelLayer19::~LevelLayer19() {
  auto& textures = engine::TextureCache::shared();
  for (auto* texture : {&monsterTripTexture, &playerTextureA, &playerTextureB, &playerTextureC}) {
    // Takes the level's own pictures out of the shared cache; the check skips a texture that was
    // not loaded.
    if (*texture) textures.removeTexture(*texture);
  }
}

void LevelLayer19::onEnter() {
  // startGame uses the world and the monster's body without a check, so both must exist before the
  // base class goes on. Entering again keeps the world already built.
  if (!world) initPhysics();
  LevelLayer::onEnter();
}

void LevelLayer19::initPhysics() {
  world = std::make_unique<PhysicsWorld>(kFirstGravity, kPointsPerMetre);
  const float bottom = visible::bottom();
  const float top = playField->topOfScreen();
  const auto metres = [](float points) { return points / kPointsPerMetre; };
  b2Body* boundary = world->addStaticBody({0, 0});
  PhysicsWorld::addEdge(boundary, {kWorldLeft, metres(bottom + kFloorHeight)}, {kWorldRight, metres(bottom + kFloorHeight)});
  PhysicsWorld::addEdge(boundary, {kWorldLeft, metres(top + kCeilingAboveTop)}, {kWorldRight, metres(top + kCeilingAboveTop)});
  PhysicsWorld::addEdge(boundary, {kWorldLeft, metres(top + kWallsAboveTop)}, {kWorldLeft, 0});
  PhysicsWorld::addEdge(boundary, {kWorldRight, metres(top + kWallsAboveTop)}, {kWorldRight, 0});

  playerBody = world->addStaticBody({kMiddleMetres, playerMetresY()}, player);
  PhysicsWorld::addBox(playerBody, kPlayerHalfSize, kPlayerMaterial);
  figureTouch.figure = playerBody;
  world->world().SetContactListener(&figureTouch);

  monsterBody = world->addDynamicBody(monster, monsterHome());
  // Disabled bodies take no part in the simulation, so the monster hangs at the top until
  // monsterMove enables it.
  monsterBody->SetEnabled(false);
  PhysicsWorld::addCircle(monsterBody, kMonsterRadius, kFirstMonsterMaterial);
}

void LevelLayer19::startGame() {
  LevelLayer::startGame();
  score = 0;
  gravityY = kFirstPullDown;
  useStopwatchBoard();

  // A new body carries no speed or spin over from the last round, and it gets the livelier
  // kMonsterMaterial in place of the one from initPhysics.
  world->removeBody(monsterBody);
  monster->stopAllActions();
  monster->setPosition(320, 1136);
  monster->setRotation(0);
  // A restart in the middle of a bounce would otherwise keep the bounce face.
  player->setTexture(playerTextureA);

  monsterBody = world->addDynamicBody(monster, monsterHome());
  monsterBody->SetEnabled(false);
  PhysicsWorld::addCircle(monsterBody, kMonsterRadius, kMonsterMaterial);
  monsterBody->SetTransform(monsterHome(), 0);
  playerBody->SetTransform({kMiddleMetres, playerMetresY()}, 0);

  schedule("refreshScoreLabel", [this](float) { refreshScoreLabel(); }, kScoreTick, engine::kRepeatForever, kStartDelay);
  schedule("monsterMove", [this](float) { monsterMove(); }, 0, 0, kStartDelay);
  // First runs at 3 s, one second after the monster is let go, and then every 2 s.
  schedule("changeGravity", [this](float) { changeGravity(); }, kGravityInterval, engine::kRepeatForever, kFirstGravityChange);
  scheduleUpdate();
  startBot();
}

void LevelLayer19::bottomButtonClicked(engine::Sprite*) {}
void LevelLayer19::refreshTimeLabel() {}

void LevelLayer19::moveFigure(Vec2 touch) {
  // Only touches below the figure's centre line steer it; a drag that strays higher leaves it
  // where it was.
  if (touch.y >= visible::bottom() + kPlayerHeight) return;
  playerBody->SetTransform({touch.x / kPointsPerMetre, playerMetresY()}, 0);
}

b2Vec2 LevelLayer19::monsterHome() const { return {kMiddleMetres, playField->topOfScreen() / kPointsPerMetre}; }

bool LevelLayer19::touchBegan(engine::Touch* touch) {
  const Vec2 at = touch->locationInNode(*playField);
  moveFigure(at);
  return at.y < visible::bottom() + kPlayerHeight;
}

void LevelLayer19::touchMoved(engine::Touch* touch) {
  hint.hide();
  moveFigure(touch->locationInNode(*playField));
}

void LevelLayer19::monsterMove() {
  monsterBody->SetEnabled(true);
  playerBody->SetEnabled(true);
}

void LevelLayer19::changeGravity() {
  const int n = draw::belowDouble(10);
  // An n of 0 to 4 pulls right with 5 to 9, and from 5 up it pulls left with 10 or more: 2 gives
  // 7, 7 gives -12.
  const float sideways = n + 5 <= 9 ? static_cast<float>(n + 5) : -static_cast<float>(n + 5);
  // From -60 the first change gives -65, and the eighteenth reaches -150, where the pull stays.
  if (gravityY > kStrongestPullDown) gravityY -= kPullDownStep;
  world->world().SetGravity({sideways, gravityY});
}

void LevelLayer19::FigureTouch::BeginContact(b2Contact* contact) {
  // The monster is the only dynamic body, and Box2D makes no contacts between static ones, so a
  // contact with the figure is the monster's. Only a flag is set because Box2D locks the world
  // during a step; update acts on it afterwards.
  if (contact->GetFixtureA()->GetBody() == figure || contact->GetFixtureB()->GetBody() == figure) touched = true;
}

// A fast monster meets the figure and leaves again within one step, never
// seen near it: the touch itself counts as a bounce too.
void LevelLayer19::update(float dt) {
  // Cleared before the step, since BeginContact is called from inside it; clearing afterwards
  // would lose the touch.
  figureTouch.touched = false;
  world->step(dt);
  const float monsterY = monster->getPositionY();
  // Tested first, so a monster that slips past close to the figure counts as down and not as a
  // bounce.
  if (monsterY < visible::bottom() + kDownBelow) {
    monsterDown();
    return;
  }
  if (monsterY - player->getPositionY() < kTouching || figureTouch.touched) playerSmile();
}

void LevelLayer19::monsterDown() {
  // No pause or restart may come between the fall and the tally a second later. botStep also reads
  // the disabled pause item as the end of play.
  pauseItem->setEnabled(false);
  refreshItem->setEnabled(false);
  monsterBody->SetEnabled(false);
  unscheduleUpdate();
  playEffect("level_19_cry.mp3");
  playEffect("level_19_fall.mp3");
  monster->stopAllActions();
  monster->setTexture(monsterTripTexture);
  monster->setRotation(0);
  monster->setPosition(monster->getPositionX(), visible::bottom() + kTrippedHeight);
  // A bounce face still on its 0.3 s would otherwise come back over this one.
  unschedule("playerNormal");
  player->setTexture(playerTextureC);
  schedule("gameOver", [this](float) { gameOver(); }, 0, 0, kTallyDelay);
}

void LevelLayer19::playerSmile() {
  playEffect("level_19_pushup.mp3");
  player->setTexture(playerTextureB);
  schedule("playerNormal", [this](float) { playerNormal(); }, 0, 0, kSmileSeconds);
}

void LevelLayer19::playerNormal() { player->setTexture(playerTextureA); }

void LevelLayer19::refreshScoreLabel() {
  // Shown before it is added to, so the first tick shows 0 and the second 31.
  showStopwatch(score);
  score += kUnitsPerTick;
}

// Whole thousands only: 401 ticks make 12431 units, which are tallied as 12.
void LevelLayer19::gameOver() { showTally(engine::format("%d", score / 1000)); }

void LevelLayer19::resetBot() {
  bot.reset();
  botFinger.lift();
}

void LevelLayer19::botStep(float dt) {
  // Keeps the bot still until the monster is released, and again once it is down.
  if (!monsterBody->IsEnabled() || !pauseItem->isEnabled()) return;
  const float contactY = player->getPositionY() + BounceBot::kContactAbovePlayer;
  const float x = bot.step(dt, monster->getPosition(), player->getPositionX(), contactY);
  // A height of 100 lies under the 230 that moveFigure accepts. The point is turned into world
  // space because the touch handlers convert it back into the play field's.
  botFinger.moveTo(playField->convertToWorldSpace({x, visible::bottom() + 100}));
}

}  // namespace quillop
