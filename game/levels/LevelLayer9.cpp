/*
 * Sends bears up three lanes at the player's bear, which two buttons shift sideways. startGame
 * clears the road and arms the timers; bearCome and bearCome1 take turns calling bearAppear at a
 * shrinking interval. Each bear runs for 20 s to the player's depth, where bearAway either ends
 * the round or adds a point, then shrinks towards the horizon until bearDisapper removes it. The
 * list bears holds those on the road, while coming holds just the ones not yet judged, which the
 * bot reads.
 */
#include "game/levels/LevelLayer9.h"

#include <algorithm>
#include <cmath>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/base/Format.h"
#include "engine/render/TextureCache.h"
#include "game/core/KVAnimationTool.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/RandomDraws.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/TallyHandOver.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

using engine::Vec2;

namespace {

const SceneRegistration registration("LevelLayer9", [](const std::string&) { return LevelLayer9::scene(); });

constexpr float kDepthY = 520;
constexpr float kHorizonY = 623;
constexpr float kLaneStep = 213;
constexpr float kLaneMoveSeconds = 0.3f;
constexpr float kShortestInterval = 3.0f;
constexpr Vec2 kLeftTreeStart(188, 552);
constexpr Vec2 kRightTreeStart(580, 450);
constexpr Vec2 kLeftTreeEnd(230, 623);
constexpr Vec2 kRightTreeEnd(380, 626);
// A coming bear's x at the player's depth and at the horizon, by lane.
constexpr float kDepthX[3] = {100, 320, 540};
constexpr float kHorizonX[3] = {270, 320, 370};

engine::RefPtr<engine::Action> scaleAndMove(float scaleSeconds, float scale, float moveSeconds, Vec2 to) {
  return engine::Spawn::create({engine::ScaleTo::create(scaleSeconds, scale), engine::MoveTo::create(moveSeconds, to)});
}

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer9::scene() { return engine::sceneWithLayer<LevelLayer9>(); }

LevelLayer9::LevelLayer9() {
  // Kept in a member because treeCome makes further tree sprites from it; the destructor takes it
  // out of the cache.
  treeTexture = engine::TextureCache::shared().addImage("level_9_tree.png");
  const float oy = visible::bottom();
  house = addSprite(*this, {.file = "level_9_house.png", .position = {320, oy + 640}});
  leftTree = addSprite(*this, engine::Sprite::createWithTexture(treeTexture),
                       {.position = {kLeftTreeStart.x, oy + kLeftTreeStart.y}, .anchor = {1, 0}});
  rightTree = addSprite(*this, engine::Sprite::createWithTexture(treeTexture),
                        {.position = {kRightTreeStart.x, oy + kRightTreeStart.y}, .anchor = {0, 0}});
  playerBear = addSprite(*this, {.file = "level_9_bear_2.png", .position = {320, oy + kDepthY}, .z = 1});
  timeLabel->setVisible(false);
}

LevelLayer9::~LevelLayer9() {
  if (treeTexture) engine::TextureCache::shared().removeTexture(treeTexture);
}

// A restart clears the road: the last round's bears would otherwise still
// catch the new one, and the scenery starts again from the near end.
void LevelLayer9::startGame() {
  LevelLayer::startGame();
  score = 0;
  spawnInterval = kFirstSpawnInterval;
  caught = false;
  usePointsBoard();
  // The sprites stay in the list while they leave the layer; both lists are then cleared together,
  // since coming points at bears held by the other.
  for (const auto& bear : bears) bear->removeFromParent();
  bears.clear();
  coming.clear();

  const float oy = visible::bottom();
  playerBear->stopAllActions();
  playerBear->setPosition(320, oy + kDepthY);
  house->stopAllActions();
  // prepare scales relative to the current size, and a house already shrunk to 0 would stay there,
  // so the size goes back to 1 first.
  house->setScale(1);
  leftTree->stopAllActions();
  leftTree->setScale(1);
  leftTree->setPosition(kLeftTreeStart.x, oy + kLeftTreeStart.y);
  rightTree->stopAllActions();
  rightTree->setScale(1);
  rightTree->setPosition(kRightTreeStart.x, oy + kRightTreeStart.y);

  schedule("prepare", [this](float) { prepare(); }, 0, 0, 2.0f);
  schedule("bearCome", [this](float) { bearCome(); }, 0, 0, 0.1f);
  schedule("treeCome", [this](float) { treeCome(); }, 8.0f);
  startBot();
}

void LevelLayer9::refreshTimeLabel() {}
void LevelLayer9::refreshScoreLabel() {}

void LevelLayer9::prepare() {
  const float oy = visible::bottom();
  playerBear->runAction(engine::RepeatForever::create(
      KVAnimationTool::createAnimFormPngCcz("level_9_bear", "level_9_bear", 1, 0.3f)));
  // The house shrinks to nothing in 30 s. The trees reach their end points after 20 s and go on
  // shrinking there for 10 s more, down to 0.3 of their size.
  house->runAction(engine::ScaleBy::create(30, 0));
  leftTree->runAction(engine::Spawn::create(
      {engine::ScaleBy::create(30, 0.3f), engine::MoveTo::create(20, {kLeftTreeEnd.x, oy + kLeftTreeEnd.y})}));
  rightTree->runAction(engine::Spawn::create(
      {engine::ScaleBy::create(30, 0.3f), engine::MoveTo::create(20, {kRightTreeEnd.x, oy + kRightTreeEnd.y})}));
}

void LevelLayer9::treeCome() {
  const float oy = visible::bottom();
  const struct {
    Vec2 anchor;
    Vec2 from;
    Vec2 to;
  } sides[] = {{{1, 0}, {-400, oy + 10}, {kLeftTreeEnd.x, oy + kLeftTreeEnd.y}},
               {{0, 0}, {1000, oy + 100}, {kRightTreeEnd.x, oy + kRightTreeEnd.y}}};
  for (const auto& side : sides) {
    engine::Sprite* tree =
        addSprite(*this, engine::Sprite::createWithTexture(treeTexture), {.position = side.from, .anchor = side.anchor});
    // The move takes 50 s but the shrinking 60, and the Spawn waits for the longer, so a tree
    // stands 10 s at its end point before it is removed.
    tree->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::ScaleBy::create(60, 0.3f), engine::MoveTo::create(50, side.to)}),
        engine::CallFunc::create([this, tree] { treeDisapper(tree); }),
    }));
  }
}

// The two alternate so that a one-shot timer is never armed again from inside itself.
void LevelLayer9::bearCome() {
  // The bear comes first because bearAppear also shortens the interval that the next timer uses.
  bearAppear();
  schedule("bearCome1", [this](float) { bearCome1(); }, 0, 0, spawnInterval);
}

void LevelLayer9::bearCome1() {
  bearAppear();
  schedule("bearCome", [this](float) { bearCome(); }, 0, 0, spawnInterval);
}

void LevelLayer9::bearAppear() {
  const int lane = draw::below(3);
  const float oy = visible::bottom();
  const float startX[3] = {visible::left() - 400, 320, visible::width() + 400};

  auto bear = engine::Sprite::create();
  bear->setPosition(startX[lane], oy - 200);
  // The tag carries the lane, which botStep reads back.
  bear->setTag(lane);
  addChild(bear, 1);
  bears.push_back(bear);
  coming.push_back(bear.get());
  bear->runAction(KVAnimationTool::createRFAnimFormPng("level_9_a_bear", "level_9_a_bear", 1, 0.3f));
  engine::Sprite* running = bear.get();
  bear->runAction(engine::Sequence::create({
      scaleAndMove(20, 0.6f, 20, {kDepthX[lane], oy + kDepthY}),
      engine::CallFunc::create([this, running] { bearAway(running); }),
      scaleAndMove(50, 0, 50, {kHorizonX[lane], oy + kHorizonY}),
      engine::CallFunc::create([this, running] { bearDisapper(running); }),
  }));

  // Each bear brings the next one 0.1 s sooner until the interval is no longer above 3 s.
  if (spawnInterval > kShortestInterval) spawnInterval = static_cast<float>(static_cast<double>(spawnInterval) - 0.1);
}

// Every bear that goes past without catching the player's bear counts.
void LevelLayer9::bearAway(engine::Sprite* bear) {
  coming.erase(std::remove(coming.begin(), coming.end(), bear), coming.end());
  // The player's bear is at z 1, so going down to 0 draws a bear that has gone past behind it.
  reorderChild(bear, 0);
  // After a catch the bears still on their way neither score nor end the round again.
  if (caught) return;
  // The fraction is cut off before the comparison. With the player a lane to the left, at 320 -
  // 213 = 107, a bear in that lane at 100 is 7 away and one in the middle 213.
  const int distance = static_cast<int>(std::fabs(bear->getPositionX() - playerBear->getPositionX()));
  if (distance <= kCatchDistance) {
    caught = true;
    showTally(engine::format("%d", score));
    return;
  }
  score += 1;
  showPoints(score);
}

void LevelLayer9::bearDisapper(engine::Node* node) {
  // The layer still holds the bear as its child after the list lets go of it, so node stays valid
  // for the call that follows.
  bears.erase(std::remove_if(bears.begin(), bears.end(), [node](const auto& bear) { return bear.get() == node; }),
              bears.end());
  node->removeFromParent();
}

void LevelLayer9::treeDisapper(engine::Node* node) { node->removeFromParent(); }

// Moves add up: a second tap during a move still sees the bear on its side
// of the middle and carries it a lane further.
void LevelLayer9::bottomButtonClicked(engine::Sprite* sender) {
  const float x = playerBear->getPositionX();
  // A nonzero tag steps right, tag 0 left. One step right of the middle is 533, where x <= 320
  // fails and a further step right is refused; 107 on the left mirrors this.
  if (sender->getTag() != 0) {
    if (x <= 320) playerBear->runAction(engine::MoveBy::create(kLaneMoveSeconds, {kLaneStep, 0}));
    return;
  }
  if (x >= 320) playerBear->runAction(engine::MoveBy::create(kLaneMoveSeconds, {-kLaneStep, 0}));
}

void LevelLayer9::resetBot() { bot.reset(); }

void LevelLayer9::botStep(float dt) {
  if (!isPlaying) return;
  std::vector<int> lanes;
  for (const engine::Sprite* bear : coming) lanes.push_back(bear->getTag());
  // A negative answer means no press; any other is the index of the button to tap.
  const int press = bot.step(dt, lanes, score);
  if (press >= 0) botTapButton(static_cast<size_t>(press));
}

}  // namespace quillop
