/*
 * Runs the round as two independent action chains, one per side, that bring a salesman to the door
 * and restart themselves from their own last callback. A strike cuts a chain short and begins it
 * again after a pause, while reaching the door goes through minusScore. Each side's active flag
 * says whether the current approach can still be struck, so one approach gives a point or costs
 * one, not both. The first clock tick opens the buttons; timeUp closes them and lets no new
 * approach start.
 */
#include "game/levels/LevelLayer20.h"

#include <functional>
#include <utility>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/input/TouchDispatcher.h"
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
using ActionPtr = engine::RefPtr<engine::Action>;

namespace {

const SceneRegistration registration("LevelLayer20", [](const std::string&) { return LevelLayer20::scene(); });

constexpr float kClockTick = 0.1f;
constexpr float kPlayStart = 4.0f;
constexpr float kTallyDelay = 2.0f;
constexpr float kSalerY = 370;
// Where each side's salesman sets off, stops at the door, and waits off
// screen before the first approach.
constexpr float kSetOffX[2] = {-100, 740};
// Both walks cover 290 in 0.5 s, or 580 a second. The left one passes kLeftReach after 190 / 580,
// about 0.33 s, and the right one mirrors it.
constexpr float kDoorX[2] = {190, 450};
constexpr float kParkedX[2] = {-500, 1140};

ActionPtr frames(const char* sheet, int first, int last, float delay, bool loop = false) {
  return KVAnimationTool::createAnimFormCcz(sheet, ImageTypePng, delay, loop, first, last);
}
ActionPtr call(std::function<void()> fn) { return engine::CallFunc::create(std::move(fn)); }
engine::Audio& audio() { return engine::Audio::shared(); }

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer20::scene() { return engine::sceneWithLayer<LevelLayer20>(); }

LevelLayer20::LevelLayer20() {
  startAnimation = frames("level_20_start", 0, 16, 0.1f);
  playerEnter = frames("level_20_player", 0, 10, 0.1f);
  playerIdle = frames("level_20_player", 11, 12, 0.2f, true);
  playerHitLeft = frames("level_20_player", 13, 14, 0.1f);
  playerHitRight = frames("level_20_player", 15, 16, 0.1f);
  leftMissAnimation = frames("level_20_left_miss", 0, 1, 0.1f);
  rightMissAnimation = frames("level_20_right_miss", 0, 1, 0.1f);
  for (SalerMoves& moves : salerMoves) {
    moves = {frames("level_20_saler", 0, 2, 0.2f), frames("level_20_saler", 3, 3, 0.1f),
             frames("level_20_saler", 4, 6, 0.1f), frames("level_20_saler", 7, 12, 0.1f)};
  }

  const float oy = visible::bottom();
  playField = addPlayField();
  // Gives startGame a sprite to remove in the first round, before playStartAction has made one.
  startEffect = addSprite(*playField, {.position = {320, oy + 300}});
  leftSaler = addSprite(*playField, {.position = {kSetOffX[Left], oy + kSalerY}, .z = 10});
  rightSaler = addSprite(*playField, {.position = {kSetOffX[Right], oy + kSalerY}, .z = 10});
  rightSaler->setFlipX(true);
  player = addSprite(*playField, {.position = {320, oy + 400}, .z = 10});
}

void LevelLayer20::registerWithTouchDispatcher() {
  engine::Director::shared().touchDispatcher().addStandardDelegate(this, this, 0);
}

// Fingers that land together are one strike: the first one's button.
void LevelLayer20::touchesBegan(const engine::TouchSet& touches) {
  if (!isPlaying || touches.empty()) return;
  if (engine::Sprite* button = bottomButtonAt(touches.front()->locationInNode(*this))) bottomButtonClicked(button);
}

// The start picture comes at 2 s, the figure at 2.5 s, the left salesman and the clock at 4 s and
// the right salesman at 4.3 s, so the two sides begin out of step.
void LevelLayer20::startGame() {
  LevelLayer::startGame();
  score = 0;
  subLabel->setString("PTS");
  timeValue = kRoundSeconds;
  timeLabel->setString("15.0");
  timeLabel->setVisible(true);

  leftActive = true;
  rightActive = true;
  // Stays false until the first refreshTimeLabel, which keeps strikes and the bot out of the
  // lead-in.
  clockRunning = false;
  timeUp = false;

  scoreLabel->setString("00");
  scoreLabel->setPositionX(210);
  slideScoreBoard(110);

  startEffect->removeFromParent();
  player->setVisible(false);
  player->stopAllActions();
  // Stopping the sprites ends their chains too: the callbacks that restart an approach are steps
  // of these actions.
  leftSaler->stopAllActions();
  rightSaler->stopAllActions();
  leftSaler->setPosition(kParkedX[Left], kSalerY);
  rightSaler->setPosition(kParkedX[Right], kSalerY);

  schedule("playStartAction", [this](float) { playStartAction(); }, 0, 0, 2.0f);
  schedule("playPlayerAction", [this](float) { playPlayerAction(); }, 0, 0, 2.5f);
  schedule("leftSalerComing", [this](float) { leftSalerComing(); }, 0, 0, kPlayStart);
  schedule("rightSalerComing", [this](float) { rightSalerComing(); }, 0, 0, 4.3f);
  schedule("refreshTimeLabel", [this](float) { refreshTimeLabel(); }, kClockTick, engine::kRepeatForever,
           kPlayStart);
  startBot();
}

void LevelLayer20::playStartAction() {
  startEffect = engine::Sprite::create();
  startEffect->setPosition(320, visible::bottom() + 310);
  playField->addChild(startEffect);
  startEffect->runAction(startAnimation);
}

void LevelLayer20::playPlayerAction() {
  audio().playEffect("level_20_start.mp3");
  player->setVisible(true);
  // The idle loop starts from a callback because an endless action would not finish as a step of
  // the sequence.
  player->runAction(engine::Sequence::create({playerEnter, call([this] { player->runAction(playerIdle); })}));
}

// The clock keeps ticking after it reaches 0; asking again for the tally
// while it is pending leaves its time as it was.
void LevelLayer20::refreshTimeLabel() {
  clockRunning = true;
  // Stored as a float, the value drifts a little from exact tenths. The test for 0 or less and the
  // clamp absorb that, so the label shows no negative time.
  timeValue = static_cast<float>(static_cast<double>(timeValue) - 0.1);
  if (timeValue <= 0) {
    timeValue = 0;
    // From here no approach starts and no strike counts, but a walk already under way goes on and
    // can still cost a point before the tally reads the score.
    timeUp = true;
    schedule("gameOver", [this](float) { gameOver(); }, 0, 0, kTallyDelay);
  }
  timeLabel->setString(engine::format("%.1f", static_cast<double>(timeValue)));
}

void LevelLayer20::refreshScoreLabel() { scoreLabel->setString(engine::format("%02d", score)); }

void LevelLayer20::leftSalerComing() { salerComing(Left); }
void LevelLayer20::rightSalerComing() { salerComing(Right); }

void LevelLayer20::salerComing(Side side) {
  // A chain ends here: an approach finishes by calling back into this method, which starts nothing
  // more once time is up.
  if (timeUp) return;
  (side == Left ? leftActive : rightActive) = true;
  const float oy = visible::bottom();
  const SalerMoves& moves = salerMoves[side];
  const Vec2 setOff(kSetOffX[side], oy + kSalerY);
  engine::Sprite* saler = side == Left ? leftSaler : rightSaler;
  // The callback after the walk in takes the point and clears the active flag, so the salesman
  // can't be struck at the door or on the way out, though he is still in reach. The last callback
  // starts the next approach, which sets the flag again.
  saler->runAction(engine::Sequence::create({
      engine::Place::create(setOff),
      engine::Spawn::create({engine::MoveTo::create(0.5f, {kDoorX[side], oy + kSalerY}), moves.walkIn}),
      call([this, side] { side == Left ? leftMinusScore() : rightMinusScore(); }),
      moves.arrive,
      engine::DelayTime::create(0.2f),
      engine::Spawn::create({engine::MoveTo::create(0.5f, setOff), moves.walkOut}),
      call([this, side] { side == Left ? leftSalerComing() : rightSalerComing(); }),
  }));
}

void LevelLayer20::leftMinusScore() { minusScore(Left); }
void LevelLayer20::rightMinusScore() { minusScore(Right); }

// The figure stops waiting to show the hurt, so two frame loops never fight
// over its picture.
void LevelLayer20::minusScore(Side side) {
  audio().playEffect("level_20_miss.mp3");
  (side == Left ? leftActive : rightActive) = false;
  if (score > 0) {
    score -= 1;
    refreshScoreLabel();
  }
  player->stopAllActions();
  player->runAction(side == Left ? leftMissAnimation : rightMissAnimation);
}

void LevelLayer20::bottomButtonClicked(engine::Sprite* sender) {
  if (timeUp || !clockRunning) return;
  strike(sender->getTag() == Left ? Left : Right);
}

bool LevelLayer20::inReach(Side side) const {
  // Only x is looked at, and the limits are exclusive: a left salesman at 90 is out of reach, at
  // 91 within it. This also holds on the way out, so strike checks the active flag as well.
  return side == Left ? leftSaler->getPositionX() > kLeftReach : rightSaler->getPositionX() < kRightReach;
}

void LevelLayer20::strike(Side side) {
  // The sound and the swing play even when nobody is hit; such a tap changes no score.
  audio().playEffect("level_20_hit.mp3");
  player->stopAllActions();
  player->runAction(side == Left ? playerHitLeft : playerHitRight);
  bool& sideActive = side == Left ? leftActive : rightActive;
  if (!inReach(side) || !sideActive) return;
  // Cleared at once, so a second tap during the knock-back can't score again.
  sideActive = false;
  engine::Sprite* saler = side == Left ? leftSaler : rightSaler;
  // Without this the interrupted walk would go on to the door, take a point and start a second
  // chain on the same sprite.
  saler->stopAllActions();
  // The draw counts tenths of a second: 3 gives a pause of 0.3 s.
  const float pause = static_cast<float>(draw::belowDouble(6)) / 10.0f;
  saler->runAction(engine::Sequence::create({
      salerMoves[side].knocked,
      engine::DelayTime::create(pause),
      call([this, side] { side == Left ? leftSalerComing() : rightSalerComing(); }),
  }));
  score += 1;
  refreshScoreLabel();
}

void LevelLayer20::gameOver() { showTally(engine::format("%d", score)); }

void LevelLayer20::resetBot() { bot.reset(); }

void LevelLayer20::botStep(float dt) {
  if (!clockRunning || timeUp) return;
  // The bot gets the active flags, not the positions. Its answer doubles as the button's index,
  // and a negative one means no tap.
  const int side = bot.step(dt, {leftActive, rightActive});
  if (side >= 0) botTapButton(static_cast<size_t>(side));
}

}  // namespace quillop
