/*
 * Runs a whack-a-mole round as two chains that go on side by side. In the first, tryPopMouse picks
 * a hole and popMouse raises and lowers its mole, with a last step that calls tryPopMouse again
 * until popDelays is empty. The second is the clock, which hands the score over when it runs out.
 * A press ends in bottomButtonClicked, which judges a hit only by the mole's height at that
 * moment, so the chains and the presses share little beyond the moles themselves.
 */
#include "game/levels/LevelLayer1.h"

#include "engine/action/Animate.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Ease.h"
#include "engine/action/FadeOut.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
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

const SceneRegistration registration("LevelLayer1", [](const std::string&) { return LevelLayer1::scene(); });

constexpr float kHoleX[3] = {106, 320, 530};
constexpr float kRestingY = 100;
// The holes' picture, centred across, at this height over the bottom.
constexpr float kHolesHeight = 236;
constexpr float kRise = 280;
constexpr float kRiseSeconds = 0.2f;
constexpr float kRiseEasing = 3;
// The hammer's centre over each hole, above the visible bottom; the left two
// are mirrored.
constexpr Vec2 kHammerOverHole[3] = {{166, 555}, {380, 555}, {480, 555}};
const Vec2 kHammerIdle(0, -300);
constexpr float kStartDelay = 2.0f;
constexpr float kRoundSeconds = 15.0f;

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer1::scene() { return engine::sceneWithLayer<LevelLayer1>(); }

LevelLayer1::LevelLayer1() {
  auto& textures = engine::TextureCache::shared();
  moleTexture = textures.addImage("level_1_mouse1.png");
  hitMoleTexture = textures.addImage("level_1_mouse2.png");
  const float bottom = visible::bottom();
  auto hammer = KVAnimationTool::spriteFromPng("level_1_hammer", "level_1_hammer", 1);
  // The hammer over a hole is the highest the play reaches.
  playField = addPlayField(kHammerOverHole[0].y + hammer->getContentSize().height / 2);
  addSprite(*playField, {.file = "level_1_holes.png", .position = {320, bottom + kHolesHeight}});

  for (int hole = 0; hole < 3; ++hole) {
    moles[hole] = addSprite(*playField, engine::Sprite::createWithTexture(moleTexture),
                            {.position = {kHoleX[hole], bottom + kRestingY}});
  }

  hammerSprite = addSprite(*playField, hammer, {.position = kHammerIdle});
  hammerAnimation = KVAnimationTool::createAnimFormPng("level_1_hammer", "level_1_hammer", 1, 0.05f);

  // Drawn over the moles and the hammer because it is added after them, while level_1_holes.png,
  // added first, lies behind.
  addSprite(*playField, {.file = "level_1_hole.png", .position = {320, bottom + 160}});
  starSprite = addSprite(*playField, {.file = "level_1_star.png", .visible = false});
}

LevelLayer1::~LevelLayer1() {
  auto& textures = engine::TextureCache::shared();
  if (moleTexture) textures.removeTexture(moleTexture);
  if (hitMoleTexture) textures.removeTexture(hitMoleTexture);
}

void LevelLayer1::registerWithTouchDispatcher() {
  engine::Director::shared().touchDispatcher().addStandardDelegate(this, this, 0);
}

void LevelLayer1::startGame() {
  LevelLayer::startGame();
  timeValue = kRoundSeconds;
  score = 0;
  // -1 matches no hole, so the first draw of a round is never moved on.
  lastHole = -1;
  timeLabel->setVisible(true);
  timeLabel->setString(engine::format("%.1f", timeValue));
  subLabel->setString("PTS");

  // The stays add up to 11.5 s and ten rises and falls of 0.4 s to 4 s, so the pops take about
  // 15.5 s and outlast the 15 s clock. Changing one means checking the other.
  popDelays = {0.5f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f, 1.5f, 1.5f, 2.0f, 2.0f};

  const float bottom = visible::bottom();
  for (int hole = 0; hole < 3; ++hole) {
    // A restart can catch a mole in mid-pop. Left running, its sequence would end in tryPopMouse
    // and start a second chain beside the new one. The position is set afresh as well, because the
    // moves are relative and a cut one leaves the mole off its resting height.
    moles[hole]->stopAllActions();
    moles[hole]->setPosition(kHoleX[hole], bottom + kRestingY);
  }
  hammerSprite->setPosition(kHammerIdle);

  schedule("tryPopMouse", [this](float) { tryPopMouse(); }, 0, 0, kStartDelay);
  // 150 ticks empty the clock; the rest of the 201 are spare.
  schedule("refreshTimeLabel", [this](float) { refreshTimeLabel(); }, 0.1f, 200, kStartDelay);
  startBot();
}

// A hole never pops twice in a row: a repeat moves on to the next hole.
void LevelLayer1::tryPopMouse() {
  int hole = draw::belowDouble(3);
  // After hole 2 a repeated 2 becomes 0. The hole after the last one thus comes up two times in
  // three, the other one time in three.
  if (hole == lastHole) hole = (hole + 1) % 3;
  lastHole = hole;
  popMouse(moles[hole]);
}

// Each of the round's ten stay-up times is used once, in random order.
void LevelLayer1::popMouse(engine::Sprite* mole) {
  // A hit mole keeps its struck picture on the way down; it is changed back only here, before the
  // next rise.
  mole->setTexture(moleTexture);
  // Returning without an action ends the chain, since only the sequence below calls tryPopMouse
  // again.
  if (popDelays.empty()) return;
  const size_t pick = static_cast<size_t>(draw::belowDouble(static_cast<int>(popDelays.size())));
  const float stayUp = popDelays[pick];
  popDelays.erase(popDelays.begin() + static_cast<long>(pick));

  mole->runAction(engine::Sequence::create({
      engine::EaseInOut::create(engine::MoveBy::create(kRiseSeconds, {0, kRise}), kRiseEasing),
      engine::DelayTime::create(stayUp),
      engine::EaseInOut::create(engine::MoveBy::create(kRiseSeconds, {0, -kRise}), kRiseEasing),
      engine::CallFunc::create([this] { tryPopMouse(); }),
  }));
}

// Two fingers in one event are one tap.
void LevelLayer1::touchesBegan(const engine::TouchSet& touches) {
  if (!isPlaying || touches.empty()) return;
  if (engine::Sprite* button = bottomButtonAt(touches.front()->locationInNode(*this))) bottomButtonClicked(button);
}

bool LevelLayer1::isUp(const engine::Sprite* mole) const {
  // The limit is the mole's own height, not the top of its rise, so it counts as up during part of
  // the way up and down. A mole 200 high, for instance, would count once its centre passes 200, on
  // its way from 100 to 380.
  return mole->getPositionY() - visible::bottom() > mole->getContentSize().height;
}

int LevelLayer1::raisedHole() const {
  for (int hole = 0; hole < 3; ++hole) {
    if (isUp(moles[hole])) return hole;
  }
  return -1;
}

void LevelLayer1::bottomButtonClicked(engine::Sprite* sender) {
  if (!isPlaying) return;
  // The tag indexes the hammer places and the moles unchecked, so it has to be 0, 1 or 2.
  const int hole = sender->getTag();
  const Vec2 hammerAt = kHammerOverHole[hole] + Vec2(0, visible::bottom());
  // One action object serves every blow, so its last run must end before it is started again.
  hammerSprite->stopAllActions();
  hammerSprite->setFlipX(hole != 2);
  hammerSprite->setPosition(hammerAt);
  hammerSprite->runAction(hammerAnimation);

  engine::Sprite* mole = moles[hole];
  if (!isUp(mole)) {
    engine::Audio::shared().playEffect("level_1_no_hit.mp3");
    engine::Sprite* miss =
        addSprite(*playField, engine::Sprite::createWithTexture(missTexture), {.position = hammerAt + Vec2(0, 100)});
    miss->runAction(engine::Sequence::create({
        engine::Spawn::create({engine::MoveBy::create(0.5f, {0, 300}), engine::FadeOut::create(0.5f)}),
        engine::CallFunc::create([miss] { miss->removeFromParent(); }),
    }));
    return;
  }

  engine::Audio::shared().playEffect("level_1_hit.mp3");
  // Nothing notes that a mole has been hit, so several taps during one stay each score.
  refreshScoreLabel();
  mole->setTexture(hitMoleTexture);
  mole->runAction(engine::Sequence::create({engine::MoveBy::create(0.05f, {0, 5}), engine::MoveBy::create(0.05f, {0, -5})}));
  starSprite->stopAllActions();
  // The offset turns with the mirrored hammer and brings the star close to the mole: x is 116, 330
  // and 530 for moles at 106, 320 and 530.
  starSprite->setPosition(hammerAt + Vec2(hole == 2 ? 50 : -50, -100));
  starSprite->runAction(
      engine::Sequence::create({engine::Show::create(), engine::DelayTime::create(0.3f), engine::Hide::create()}));
}

void LevelLayer1::refreshScoreLabel() {
  score += 1;
  scoreLabel->setString(engine::format("%03d", score));
}

void LevelLayer1::refreshTimeLabel() {
  timeValue = static_cast<float>(static_cast<double>(timeValue) - 0.1);
  if (timeValue <= 0) {
    timeLabel->setString("0.0");
    // Stops the spare ticks, which would otherwise call showTally again.
    unschedule("refreshTimeLabel");
    showTally(engine::format("%d", score));
    return;
  }
  timeLabel->setString(engine::format("%.1f", timeValue));
}

void LevelLayer1::resetBot() { bot.reset(); }

void LevelLayer1::botStep(float dt) {
  if (!isPlaying) return;
  const int hole = bot.step(dt, raisedHole());
  if (hole < 0) return;
  botTapButton(static_cast<size_t>(hole));
}

}  // namespace quillop
