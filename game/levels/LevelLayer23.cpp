/*
 * Runs a five-turn reaction game on timers. startGame schedules mouseReady, which resets the three
 * mice and schedules their bolts; each bolt starts the clock and a press stops it. The third catch
 * of a turn adds the clock to the score and schedules the grade and the next mouseReady, which
 * after the fifth turn shows the average instead. An early press or a finished run goes through
 * lose, which halts the mice and the bolts still to come.
 */
#include "game/levels/LevelLayer23.h"

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/ScaleActions.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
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

const SceneRegistration registration("LevelLayer23", [](const std::string&) { return LevelLayer23::scene(); });

constexpr float kMouseX[3] = {106, 320, 530};
constexpr float kMouseY = 120;
constexpr float kFrameSeconds[3] = {0.15f, 0.2f, 0.1f};
constexpr const char* kSpots[3] = {"level_23_bg0.png", "level_23_bg1.png", "level_23_bg2.png"};
constexpr float kFirstTurnDelay = 2.0f;
// The first mouse bolts this long after a turn begins, the others 2 s apart.
constexpr float kFirstBolt = 4.0f;
// The gap must stay above kRunSeconds (0.7): a mouse is then caught or has ended the round before
// the next one bolts, and the single clock times one mouse at a time.
constexpr float kBoltGap = 2.0f;
constexpr float kFlashBelow = 200;
constexpr float kFlashSeconds = 0.7f;
constexpr float kGradeDelay = 0.2f;
constexpr float kNextTurnDelay = 1.0f;
// Limits in milliseconds for a whole turn, so 900 means an average of 300 for each of its three
// mice.
constexpr RatingLimits kTurnRatings{.perfect = 900, .great = 1000, .good = 1100};

std::string boltTimer(int mouse) { return "mouseMove" + std::to_string(mouse); }

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer23::scene() { return engine::sceneWithLayer<LevelLayer23>(); }

Rating LevelLayer23::ratingFor(int turnMs) { return quillop::ratingFor(turnMs, kTurnRatings); }

LevelLayer23::LevelLayer23() {
  const float oy = visible::bottom();
  playField = addPlayField();
  for (int m = 0; m < 3; ++m) {
    mice[m].spot = addSprite(*playField, {.file = kSpots[m], .anchor = {0.5f, 1.15f}, .visible = false});
  }
  for (Mouse& m : mice) m.caughtMouse = addSprite(*playField, {.file = "level_23_hit_mouse.png", .visible = false});
  for (Mouse& m : mice) m.trap = addSprite(*playField, {.file = "level_23_cz.png", .anchor = {0.6f, 1}, .visible = false});
  for (int m = 0; m < 3; ++m) {
    mice[m].mouse = addSprite(*playField, KVAnimationTool::spriteFromCcz("level_23_mouse", ImageTypePng, 0),
                              {.position = {kMouseX[m], oy + kMouseY}});
    // Built once and kept by a counted reference, so the same action can run again each turn after
    // stopAllActions has taken it off the sprite.
    mice[m].runAnimation = engine::RepeatForever::create(
        KVAnimationTool::createAnimFormCcz("level_23_mouse", ImageTypePng, kFrameSeconds[m], false));
  }
  trapFlash = addSprite(*playField, {.file = "level_23_ka.png", .visible = false});
  ratingMarks.build(*this, {.withBad = true});
}

void LevelLayer23::startGame() {
  LevelLayer::startGame();
  score = 0;
  runClock = 0;
  turnCount = 0;
  lost = false;
  subLabel->setString("MS");
  // Clears what an earlier round may have left: a pending run would end in instantOut, and a
  // pending bolt timer would start a mouse early.
  for (Mouse& m : mice) m.mouse->stopAllActions();
  unscheduleUpdate();
  for (int m = 0; m < 3; ++m) unschedule(boltTimer(m));
  schedule("mouseReady", [this](float) { mouseReady(); }, 0, 0, kFirstTurnDelay);
  startBot();
}

void LevelLayer23::mouseReady() {
  // Checked on entry, so the call after the fifth turn ends the game. The division drops the
  // remainder: a total of 4703 shows as 940.
  if (turnCount == kTurns) {
    showTally(engine::format("%d", score / kTurns));
    return;
  }
  turnCount += 1;
  runClock = 0;
  scoreLabel->setString("000");
  const float oy = visible::bottom();
  for (int m = 0; m < 3; ++m) {
    Mouse& each = mice[m];
    each.running = false;
    each.mouse->stopAllActions();
    each.mouse->setPosition(kMouseX[m], oy + kMouseY);
    each.mouse->setVisible(true);
    each.mouse->runAction(each.runAnimation);
    each.spot->setVisible(false);
    each.caughtMouse->setVisible(false);
    each.trap->setVisible(false);
  }

  // The first to bolt, then which of the other two goes before the other.
  const int first = draw::below(3);
  // The two mice left over, in rising order. With first = 2 they are 0 and 1; if lowerFirst is
  // then false, order is {2, 1, 0}, and these bolt 4, 6 and 8 s into the turn. Each of the six
  // orders comes from exactly one pair of draws.
  const int lower = first == 0 ? 1 : 0;
  const int higher = first == 2 ? 1 : 2;
  const bool lowerFirst = draw::below(2) == 0;
  const int order[3] = {first, lowerFirst ? lower : higher, lowerFirst ? higher : lower};
  for (int k = 0; k < 3; ++k) {
    const int mouse = order[k];
    static constexpr void (LevelLayer23::*kMoves[3])() = {&LevelLayer23::mouseMove0, &LevelLayer23::mouseMove1,
                                                          &LevelLayer23::mouseMove2};
    schedule(boltTimer(mouse), [this, mouse](float) { (this->*kMoves[mouse])(); }, 0, 0,
             kFirstBolt + kBoltGap * static_cast<float>(k));
  }
}

void LevelLayer23::mouseMove0() { bolt(0); }
void LevelLayer23::mouseMove1() { bolt(1); }
void LevelLayer23::mouseMove2() { bolt(2); }

// The run goes off the top of the screen, whatever the field's scale.
void LevelLayer23::bolt(int mouse) {
  // The clock goes on from where the last catch left it, as runClock is not zeroed here: catches
  // after 250, 300 and 350 ms make 900 for the turn.
  scheduleUpdate();
  Mouse& m = mice[static_cast<size_t>(mouse)];
  const float run = visible::height() / playField->getScale();
  m.mouse->runAction(engine::Sequence::create({
      engine::MoveBy::create(kRunSeconds, {0, run}),
      engine::CallFunc::create([this] { instantOut(); }),
  }));
  m.running = true;
}

void LevelLayer23::update(float dt) {
  runClock = static_cast<int>(static_cast<float>(runClock) + dt * 1000.0f);
  scoreLabel->setString(engine::format("%03d", runClock));
}

void LevelLayer23::instantOut() { lose(InstantOutTimeout); }

void LevelLayer23::lose(int type) {
  unscheduleUpdate();
  if (lost) return;
  lost = true;
  // Stopping the mice also drops the instantOut call waiting at the end of a run; unscheduling
  // keeps the mice that have not bolted from starting.
  for (Mouse& m : mice) m.mouse->stopAllActions();
  for (int m = 0; m < 3; ++m) unschedule(boltTimer(m));
  instantOutType = type;
  instantOutAnimate();
}

void LevelLayer23::bottomButtonClicked(engine::Sprite* sender) {
  unscheduleUpdate();
  if (lost) return;
  // The tag is used directly as the index into mice, so it must be 0 to 2.
  const int mouse = sender->getTag();
  Mouse& m = mice[static_cast<size_t>(mouse)];
  if (!m.mouse->isVisible()) return;
  if (!m.running) {
    lose(InstantOutMistake);
    return;
  }
  catchMouse(mouse);
  for (const Mouse& each : mice) {
    if (!each.trap->isVisible()) return;
  }
  // The turn is complete once, on its third catch; a press after it finds
  // every mouse caught and does nothing.
  score += runClock;
  // The grade reads runClock, so it has to come before mouseReady zeroes it: 0.2 s against 1 s.
  schedule("playGoodSound", [this](float) { playGoodSound(); }, 0, 0, kGradeDelay);
  schedule("mouseReady", [this](float) { mouseReady(); }, 0, 0, kNextTurnDelay);
}

void LevelLayer23::catchMouse(int mouse) {
  Mouse& m = mice[static_cast<size_t>(mouse)];
  // This also cancels the instantOut call that closes the run; without it a caught mouse would
  // still lose the round.
  m.mouse->stopAllActions();
  m.mouse->setVisible(false);
  const Vec2 at = m.mouse->getPosition();
  m.spot->setPosition(at + Vec2(mouse == 2 ? 3.0f : 0.0f, 0));
  m.spot->setVisible(true);
  m.caughtMouse->setPosition(at);
  m.caughtMouse->setVisible(true);
  m.trap->setPosition(at);
  m.trap->setVisible(true);
  m.trap->setScale(2.0f);
  m.trap->runAction(engine::ScaleTo::create(0.07f, 1.0f));
  trapFlash->stopAllActions();
  trapFlash->setPosition(at - Vec2(0, kFlashBelow));
  trapFlash->runAction(engine::Sequence::create(
      {engine::Show::create(), engine::DelayTime::create(kFlashSeconds), engine::Hide::create()}));
  hitSound();
}

void LevelLayer23::hitSound() {
  engine::Audio::shared().playEffect("level_23_hit.mp3");
  schedule("crySound", [](float) { engine::Audio::shared().playEffect("level_23_cry.mp3"); }, 0, 0, 0.5f);
}

void LevelLayer23::playGoodSound() { ratingMarks.flash(ratingFor(runClock)); }

void LevelLayer23::resetBot() { bot.reset(); }

// It watches for the mouse that is running and traps it.
void LevelLayer23::botStep(float dt) {
  int runner = -1;
  for (int m = 0; m < 3; ++m) {
    // running stays true after a catch until the next turn, so visibility is what rules out the
    // mice already trapped.
    if (mice[static_cast<size_t>(m)].running && mice[static_cast<size_t>(m)].mouse->isVisible()) runner = m;
  }
  if (bot.step(dt, isPlaying && runner >= 0) && runner >= 0) botTapButton(static_cast<size_t>(runner));
}

}  // namespace quillop
