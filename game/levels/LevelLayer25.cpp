/*
 * Plays a growing sequence of wiggles on three figures, then checks the player's taps against it
 * one by one. Timers drive the playback: `readyPi` draws the steps, `playPi` and `playPi1`
 * alternate until all have been shown, and the last call switches touch on. From there
 * `bottomButtonClicked` consumes `sequence` from the front; emptying it schedules `readyPi` again,
 * while a mismatch schedules `gameOver`. `launchPi` also copies each step into `remembered`, which
 * the bot consumes separately, so both queues must keep the same order.
 */
#include "game/levels/LevelLayer25.h"

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/RotateActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/PlayField.h"
#include "game/framework/RandomDraws.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/TallyHandOver.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

using engine::Vec2;

namespace {

const SceneRegistration registration("LevelLayer25", [](const std::string&) { return LevelLayer25::scene(); });

constexpr float kFigureX[3] = {106, 320, 533.3333f};
// The puffs and numbers of the right kid stand at 530, the strikes at 533.
constexpr float kPuffX[3] = {106, 320, 530};
constexpr float kStrikeX[3] = {106, 320, 533};
constexpr float kFigureY = 460;
constexpr float kPuffY = 400;
constexpr float kHiddenY = 200;
constexpr float kFirstTurnDelay = 2.0f;
constexpr float kFirstStepDelay = 0.5f;
constexpr float kStepSeconds = 1.0f;
constexpr float kNextTurnDelay = 1.0f;

// The sprite is placed only after the wait, so one still visible from an earlier run stays at its
// old spot until then. Callers stop the previous run first, since its pending `Hide` would
// otherwise cut the new showing short.
engine::RefPtr<engine::Action> showFor(float wait, Vec2 at, float seconds) {
  return engine::Sequence::create({engine::DelayTime::create(wait), engine::Place::create(at), engine::Show::create(),
                                   engine::DelayTime::create(seconds), engine::Hide::create()});
}

engine::Audio& audio() { return engine::Audio::shared(); }

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer25::scene() { return engine::sceneWithLayer<LevelLayer25>(); }

// Integer division pairs the turns: 1 and 2 give 2 steps, 3 and 4 give 3, 7 and 8 give 5, and from
// turn 9 on it stays at 6. `stepNumbers` has six sprites, so a longer turn would index past its
// end.
int LevelLayer25::lengthOfTurn(int turn) { return turn >= 9 ? 6 : 2 + (turn - 1) / 2; }

LevelLayer25::LevelLayer25() {
  const float oy = visible::bottom();
  engine::Node* field = addPlayField();
  for (int k = 0; k < 3; ++k) {
    figures[k] = addSprite(*field, {.file = "level_25_player_0.png", .position = {kFigureX[k], oy + kFigureY}});
  }
  for (int k = 0; k < 3; ++k) {
    // A second sprite over each figure at the same position; `launchPi` rotates just this one
    // while the figure underneath keeps still.
    targets[k] = addSprite(*field, {.file = "level_25_pigu.png", .position = {kFigureX[k], oy + kFigureY}});
  }
  const SpriteDef hidden{.position = {320, oy + kHiddenY}, .visible = false};
  const auto addHidden = [&](const char* file) {
    SpriteDef def = hidden;
    def.file = file;
    return addSprite(*field, def);
  };
  strikeTarget = addHidden("level_25_hit_pigu.png");
  strikeMark = addHidden("level_25_hit.png");
  paddle = addHidden("level_25_ban.png");
  paddle->setAnchorPoint({0.9f, 0.2f});
  puff = addHidden("level_25_pi.png");
  for (int n = 0; n < 6; ++n) stepNumbers[n] = addHidden(engine::format("level_25_%d.png", n + 1).c_str());
  badMark = addSprite(*this, {.file = "bad.png", .position = {320, oy + 500}, .z = 50, .scale = 0.8f, .visible = false});
}

void LevelLayer25::startGame() {
  LevelLayer::startGame();
  turn = 0;
  score = 0;
  usePointsBoard();
  paddle->setVisible(false);
  // Strikes wait for the first playback: until then there is nothing to repeat.
  setTouchEnabled(false);
  sequence.clear();
  badMark->stopAllActions();
  badMark->setVisible(false);
  // Drops timers left from an interrupted game. It has to come before `readyPi` is scheduled, or
  // it would cancel the new game's first turn too.
  unscheduleAllSelectors();
  schedule("readyPi", [this](float) { readyPi(); }, 0, 0, kFirstTurnDelay);
  startBot();
}

void LevelLayer25::readyPi() {
  setTouchEnabled(false);
  paddle->setVisible(false);
  turn += 1;
  notesPlayed = 0;
  sequence.clear();
  remembered.clear();
  for (int step = 0; step < lengthOfTurn(turn); ++step) sequence.push_back(draw::below(3));
  schedule("playPi", [this](float) { playPi(); }, 0, 0, kFirstStepDelay);
}

// The two take turns as the next timer's target.
void LevelLayer25::playPi() { playNext(&LevelLayer25::playPi1); }
void LevelLayer25::playPi1() { playNext(&LevelLayer25::playPi); }

void LevelLayer25::playNext(void (LevelLayer25::*then)()) {
  if (static_cast<size_t>(notesPlayed) < sequence.size()) {
    launchPi();
    // The next timer takes the name that is not running now, so a callback does not reschedule
    // itself. In turn 1 the steps play 0.5 s and 1.5 s after `readyPi`, and the call at 2.5 s
    // finds none left and hands over to the player.
    schedule(then == &LevelLayer25::playPi ? "playPi" : "playPi1", [this, then](float) { (this->*then)(); }, 0, 0,
             kStepSeconds);
    return;
  }
  setTouchEnabled(true);
  paddle->setPosition(420, visible::bottom() + 160);
  paddle->setVisible(true);
}

void LevelLayer25::launchPi() {
  audio().playEffect("level_25_pi.mp3");
  notesPlayed += 1;
  const int k = sequence[static_cast<size_t>(notesPlayed - 1)];
  remembered.push_back(k);
  // The rotations add up to 10 - 20 + 10 = 0 degrees within 0.2 s, so the sprite is upright again
  // before the next step, even if the same kid is drawn twice running.
  targets[static_cast<size_t>(k)]->runAction(engine::Sequence::create({
      engine::RotateBy::create(0.05f, 10),
      engine::RotateBy::create(0.1f, -20),
      engine::RotateBy::create(0.05f, 10),
  }));
  const Vec2 at(kPuffX[k], visible::bottom() + kPuffY);
  puff->stopAllActions();
  puff->runAction(showFor(0, at, 0.5f));
  engine::Sprite* number = stepNumbers[static_cast<size_t>(notesPlayed - 1)];
  number->stopAllActions();
  number->runAction(showFor(0, at, 0.5f));
}

void LevelLayer25::bottomButtonClicked(engine::Sprite* sender) {
  // While no steps are drawn the queue is empty, and `front` below would have nothing to read.
  if (sequence.empty()) return;
  audio().playEffect("level_25_hit.mp3");
  const int k = sender->getTag();
  const float x = kStrikeX[k];
  const float oy = visible::bottom();
  strikeTarget->stopAllActions();
  strikeTarget->runAction(showFor(0.3f, {x, oy + kFigureY}, 0.8f));
  strikeMark->stopAllActions();
  strikeMark->runAction(showFor(0.3f, {x, oy + kFigureY}, 0.2f));
  paddle->stopAllActions();
  // The swing has three parts of 0.1 s each, so the strike sprites, which wait 0.3 s, appear as it
  // ends.
  paddle->runAction(engine::Sequence::create({
      engine::MoveTo::create(0.1f, {x + 100, oy + 310}),
      engine::Spawn::create({engine::MoveTo::create(0.1f, {x + 100, oy + 300}), engine::RotateTo::create(0.1f, 160)}),
      engine::RotateTo::create(0.1f, 0),
  }));

  // With 2, 0 left to strike, a tap on 2 leaves 0 and returns with touch still on; a tap on 0 then
  // empties the queue. The point is for the whole turn, not for each strike.
  if (k == sequence.front()) {
    sequence.pop_front();
    if (!sequence.empty()) return;
    setTouchEnabled(false);
    score += 1;
    showPoints(score);
    schedule("readyPi", [this](float) { readyPi(); }, 0, 0, kNextTurnDelay);
    return;
  }
  disableTouch();
  badMark->runAction(engine::Sequence::create({engine::DelayTime::create(0.8f), engine::Show::create()}));
  schedule("gameOver", [this](float) { gameOver(); }, 0, 0, 1.5f);
}

void LevelLayer25::gameOver() { showTally(engine::format("%d", score)); }

void LevelLayer25::resetBot() { bot.reset(); }

// It strikes back what it saw played, in order, once the paddle is out;
// now and then its memory slips and it strikes the next kid along.
void LevelLayer25::botStep(float dt) {
  const bool asked = isPlaying && isTouchEnabled() && !remembered.empty();
  if (!bot.step(dt, asked)) return;
  // The modulo wraps a slip on the last kid round to the first: (2 + 1) % 3 = 0.
  const int kid = (remembered.front() + (bot.slips() ? 1 : 0)) % 3;
  remembered.pop_front();
  botTapButton(static_cast<size_t>(kid));
}

}  // namespace quillop
