/*
 * Runs waves of three bombs whose clocks the player must stop as late as possible without letting
 * one reach zero. prepareBomb() draws the times and drops the bombs, refreshScoreLabel() starts
 * countDown() on the frame updates, and taps reach stopBomb() through bottomButtonClicked(). When
 * all three are stopped, the time left on them is added to score and the next wave or the tally is
 * scheduled. A clock that runs out goes through explode() and gameOverAt() to the loss. The sides
 * array holds the state these steps share.
 */
#include "game/levels/LevelLayer17.h"

#include <algorithm>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "game/core/KVAnimationTool.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/RandomDraws.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/PlayField.h"
#include "game/framework/TallyHandOver.h"
#include "game/framework/VisibleArea.h"
#include "game/levels/BombBot.h"

namespace quillop {

using engine::Vec2;

namespace {

const SceneRegistration registration("LevelLayer17", [](const std::string&) { return LevelLayer17::scene(); });

constexpr float kBombX[3] = {106, 320, 530};
// The hover overlays and the death mark sit a little right on the right bomb.
// The right overlay is as wide as the others: it ends at the screen's edge.
constexpr float kHoverX[3] = {106, 320, 530};
constexpr float kHoverY = 691;
// The bombs wait above the screen, higher where the field is shrunk and
// shows more of its height.
constexpr float kBombsAboveScreenY = 1336;
constexpr float kBombsWaitAbove = 200;
constexpr float kBombRestY = 550;
constexpr float kBombsLeaveY = -200;
const char* const kHoverImage[3] = {"level_17_left_hover.png", "level_17_middle_hover.png",
                                    "level_17_right_hover.png"};
constexpr int kWaves = 4;
constexpr int kBombsPerGame = 3 * kWaves;
// Each clock starts at its base plus up to a second; from wave 4 on the
// last row holds.
constexpr int kWaveBaseMs[kWaves][3] = {
    {7000, 5000, 3000},
    {5000, 2000, 3000},
    {2000, 3000, 2000},
    {1000, 2000, 1000},
};
// The last second shows in red.
constexpr int kRedBelowMs = 1000;
// The less left on a stopped clock, the better its mark.
constexpr RatingLimits kStopRatings{.perfect = 200, .great = 300, .good = 400};

// A start time: the base plus u seconds, in single precision and truncated.
int drawClock(int baseMs) { return static_cast<int>(static_cast<float>(baseMs) + draw::unit() * 1000.0f); }

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer17::scene() { return engine::sceneWithLayer<LevelLayer17>(); }

// Hundredths are cut, not rounded: 7439 gives 07:43. With 9 ms left the clock reads 00:00 although
// it hasn't run out yet.
std::string LevelLayer17::timeFormat(int ms) { return engine::format("%02d:%02d", ms / 1000, (ms % 1000) / 10); }

std::string LevelLayer17::scoreFormat(int ms) { return engine::format("%d.%02d", ms / 1000, (ms % 1000) / 10); }

Rating LevelLayer17::stopRating(int msLeft) { return ratingFor(msLeft, kStopRatings); }

// Needs playField, so the field has to exist before the first addBomb(). A stage top of 1136 gives
// 1336, one of 1300 gives 1500.
float LevelLayer17::bombsWaitY() const {
  return std::max(kBombsAboveScreenY, playField->topOfStage() + kBombsWaitAbove);
}

LevelLayer17::LevelLayer17() {
  const float bottom = visible::bottom();
  // The hovers' tops are the highest the play reaches.
  playField = addPlayField(kHoverY + engine::Sprite::create(kHoverImage[0])->getContentSize().height / 2);
  for (int side = 0; side < 3; ++side) {
    sides[side].hover =
        addSprite(*playField, {.file = kHoverImage[side], .position = {kHoverX[side], bottom + kHoverY}, .visible = false});
  }
  for (int side = 0; side < 3; ++side) addBomb(side);

  addSprite(*playField, {.file = "level_17_line.png", .position = {320, bottom + 230}});
  deathSprite = addSprite(*playField, {.file = "level_17_death.png", .visible = false});

  for (int side = 0; side < 3; ++side) {
    sides[side].explosion = addSprite(*playField, {.position = {kBombX[side], bottom + kBombRestY}});
  }
  for (int side = 0; side < 3; ++side) {
    auto text = engine::LabelTTF::create("0:00", "AvenirNextCondensed-Heavy", 80);
    text->setPosition(kBombX[side], bottom + 300);
    text->setVisible(false);
    playField->addChild(text);
    // A plain pointer is enough here, because the field keeps the label alive as its child after
    // the local reference ends.
    sides[side].resultText = text.get();
  }
  for (int side = 0; side < 3; ++side) {
    RatingMarks& marks = sides[side].marks;
    marks.build(*playField, {.position = {kBombX[side], bottom + 370}, .scale = 0.3f, .withCircle = false});
    marks.word(Rating::Perfect)->setScale(0.2f);
  }

  scoreBoard->setVisible(false);
  auto& audio = engine::Audio::shared();
  audio.preloadEffect("level_17_beforeExplod.mp3");
  audio.preloadEffect("level_17_count.mp3");
}

// The fuse fire and both clocks are children of the bomb, so they fall, leave and vanish with it.
// The two clocks share one spot, and showClocks() and prepareBomb() decide which of them is
// visible.
void LevelLayer17::addBomb(int side) {
  engine::Sprite* bomb = addSprite(*playField, {.file = "level_17_bomb.png", .position = {kBombX[side], bombsWaitY()}});
  engine::Sprite* fire = addSprite(*bomb, {.position = {125, 305}});
  fire->runAction(KVAnimationTool::createAnimFormCcz("level_17_fire", ImageTypePng, 0.1f, true));

  auto green = engine::LabelBMFont::create("0:00", "lcd_green.fnt");
  green->setPosition(105, 102);
  green->setScale(0.9f);
  bomb->addChild(green);

  auto red = engine::LabelBMFont::create("0:00", "lcd_red.fnt");
  red->setPosition(105, 102);
  red->setScale(0.9f);
  red->setVisible(false);
  bomb->addChild(red);

  sides[side].bomb = bomb;
  sides[side].greenClock = green.get();
  sides[side].redClock = red.get();
}

void LevelLayer17::startGame() {
  LevelLayer::startGame();
  score = 0;
  wave = 0;
  isCounting = false;
  // A restart forgets the wave it cut short, so no stale clock takes a tap
  // and no old mark stays up.
  for (Side& s : sides) {
    s.remaining = 0;
    s.stopped = false;
  }
  hideScore();
  resetBombs();
  schedule("prepareBomb", [this](float) { prepareBomb(); }, 0, 0, 2.0f);
  startBot();
}

void LevelLayer17::resetBombs() {
  for (int side = 0; side < 3; ++side) {
    sides[side].hover->setVisible(false);
    sides[side].bomb->stopAllActions();
    sides[side].bomb->setPosition(kBombX[side], bombsWaitY());
  }
}

void LevelLayer17::prepareBomb() {
  engine::Audio::shared().stopAllEffects();
  schedule("playCountSound", [this](float) { playCountSound(); }, 0.7f);

  wave += 1;
  // Wave 1 reads row 0 and wave 4 row 3; the cap keeps a later wave from reading past the table.
  const int row = (wave < kWaves ? wave : kWaves) - 1;
  const float bottom = visible::bottom();
  for (int side = 0; side < 3; ++side) {
    Side& s = sides[side];
    s.stopped = false;
    s.hover->setVisible(false);
    // showClocks() switches to red but never back, so green has to be restored here for each wave.
    s.redClock->setVisible(false);
    s.greenClock->setVisible(true);
    s.remaining = drawClock(kWaveBaseMs[row][side]);
    s.greenClock->setString(timeFormat(s.remaining));
    s.bomb->setPosition(kBombX[side], bombsWaitY());
    // The 0.3 s fall matches the delay of startCounting below; change them together. Taps already
    // count during the fall, since the clocks are above zero by now.
    s.bomb->runAction(engine::MoveTo::create(0.3f, {kBombX[side], bottom + kBombRestY}));
  }
  // The clocks stand still while the bombs fall.
  schedule("startCounting", [this](float) { refreshScoreLabel(); }, 0, 0, 0.3f);
}

void LevelLayer17::refreshTimeLabel() {}

void LevelLayer17::refreshScoreLabel() {
  isCounting = true;
  schedule("countDown", [this](float dt) { countDown(dt); });
}

// Also true before the first wave, because startGame() sets the clocks to 0. That is how taps are
// ignored until prepareBomb() has drawn times, and again after an explosion.
bool LevelLayer17::anyClockOut() const {
  for (const Side& s : sides) {
    if (s.remaining <= 0) return true;
  }
  return false;
}

void LevelLayer17::countDown(float dt) {
  if (anyClockOut()) return;
  // Cut to whole milliseconds: a frame of 0.0167 s takes 16 ms off each running clock.
  const int elapsed = static_cast<int>(dt * 1000);
  for (Side& s : sides) {
    if (s.stopped) continue;
    // Held at 0, because the search below tests for exactly 0. A stopped clock can't be found
    // there: it was above zero when tapped and is skipped here.
    s.remaining = s.remaining - elapsed < 0 ? 0 : s.remaining - elapsed;
  }
  showClocks();
  // Only one bomb goes off, the leftmost of those out.
  for (int side = 0; side < 3; ++side) {
    if (sides[side].remaining == 0) {
      explode(side);
      return;
    }
  }
}

void LevelLayer17::showClocks() {
  for (Side& s : sides) {
    const std::string shown = timeFormat(s.remaining);
    // Both labels get the text, so the red one is already right when it takes over below 1000 ms.
    s.greenClock->setString(shown);
    if (s.remaining < kRedBelowMs) {
      s.redClock->setVisible(true);
      s.greenClock->setVisible(false);
    }
    s.redClock->setString(shown);
  }
}

// Values should be above 0. With a 0 in place anyClockOut() is true, and countDown() and taps then
// return without doing anything, so no bomb would go off.
void LevelLayer17::setRemaining(const std::array<int, 3>& ms) {
  for (int side = 0; side < 3; ++side) sides[side].remaining = ms[side];
  showClocks();
}

// From here the loss runs on timers: at 0.5 s the bomb vanishes, the explosion starts and its
// sound plays, at 0.8 s the death mark appears, and 1.5 s after that, at 2.3 s, instantOut() ends
// the game. Touch goes off first so that no tap falls in between.
void LevelLayer17::explode(int side) {
  Side& s = sides[side];
  disableTouch();
  isCounting = false;
  unschedule("countDown");
  schedule("deathMark", [this, side](float) { gameOverAt(side); }, 0, 0, 0.8f);
  unschedule("playCountSound");

  engine::Audio::shared().playEffect("level_17_beforeExplod.mp3", true);
  s.bomb->runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), engine::Hide::create()}));
  // One round is hide, 0.1 s, show, 0.1 s, hide, so three rounds blink for 0.6 s. The red clock is
  // the visible one, as a clock at zero is below kRedBelowMs.
  s.redClock->runAction(engine::Repeat::create(
      engine::Sequence::create({engine::Hide::create(), engine::DelayTime::create(0.1f), engine::Show::create(),
                                engine::DelayTime::create(0.1f), engine::Hide::create()}),
      3));
  s.explosion->runAction(engine::Sequence::create({
      engine::DelayTime::create(0.5f),
      KVAnimationTool::createAnimFormCcz("level_17_explosion", ImageTypePng, 0.04f, false),
      engine::Hide::create(),
  }));
  schedule("playBombSound", [this](float) { playBombSound(); }, 0, 0, 0.5f);
}

void LevelLayer17::gameOverLeft() { gameOverAt(kLeft); }
void LevelLayer17::gameOverMiddle() { gameOverAt(kMiddle); }
void LevelLayer17::gameOverRight() { gameOverAt(kRight); }

void LevelLayer17::gameOverAt(int side) {
  deathSprite->setPosition(sides[side].hover->getPosition());
  deathSprite->setVisible(true);
  schedule("instantOut", [this](float) { instantOut(); }, 0, 0, 1.5f);
}

void LevelLayer17::instantOut() { instantOutAnimate(); }

void LevelLayer17::bottomButtonClicked(engine::Sprite* sender) {
  if (anyClockOut()) return;
  const int side = sender->getTag();
  // A bomb stops once a wave; tapping it again changes nothing.
  if (sides[side].stopped) return;
  stopBomb(side);
  engine::Audio::shared().playEffect("level_17_click_bomb.mp3");

  // The wave goes on until the third bomb is stopped; what follows runs once per wave.
  for (const Side& s : sides) {
    if (!s.stopped) return;
  }
  // A wave stopped while its bombs still fall must not start counting later.
  unschedule("startCounting");
  isCounting = false;
  unschedule("countDown");
  for (const Side& s : sides) score += s.remaining;
  if (wave >= kWaves) {
    schedule("gameOver", [this](float) { gameOver(); }, 0, 0, 1.0f);
    return;
  }
  for (int each = 0; each < 3; ++each) {
    auto leave = engine::MoveTo::create(0.4f, {kBombX[each], kBombsLeaveY});
    // One bomb carries the hideScore() call for all three sides, so it runs once, as the bombs
    // begin to leave. They are gone after 0.3 + 0.4 = 0.7 s, before prepareBomb() at 1.0 s puts
    // them back above the screen.
    if (each == kLeft) {
      sides[each].bomb->runAction(engine::Sequence::create(
          {engine::DelayTime::create(0.3f), engine::CallFunc::create([this] { hideScore(); }), leave}));
    } else {
      sides[each].bomb->runAction(engine::Sequence::create({engine::DelayTime::create(0.3f), leave}));
    }
  }
  schedule("prepareBomb", [this](float) { prepareBomb(); }, 0, 0, 1.0f);
}

void LevelLayer17::stopBomb(int side) {
  Side& s = sides[side];
  // countDown() skips a stopped side, so remaining keeps the time at the tap for the text, the
  // mark and the sum.
  s.stopped = true;
  s.hover->setVisible(true);
  s.resultText->setString(scoreFormat(s.remaining));
  s.resultText->setVisible(true);
  s.marks.show(stopRating(s.remaining));
}

void LevelLayer17::hideScore() {
  for (Side& s : sides) {
    s.resultText->setVisible(false);
    s.marks.hideAll();
  }
}

void LevelLayer17::gameOver() {
  // Mean time left per bomb, in seconds: a score of 3600 over 12 bombs is 300 ms, shown as 0.30.
  // The cast comes first so that the division keeps its fraction.
  const double average = static_cast<double>(score) / kBombsPerGame / 1000;
  showTally(engine::format("%.2f", static_cast<double>(static_cast<float>(average))));
}

void LevelLayer17::playCountSound() { engine::Audio::shared().playEffect("level_17_count.mp3"); }

void LevelLayer17::playBombSound() {
  auto& audio = engine::Audio::shared();
  // Ends the looping warning that explode() began; called after the bang it would silence that as
  // well.
  audio.stopAllEffects();
  audio.playEffect("level_17_bombExplod.mp3");
}

// The bot taps through the touch dispatcher, as a finger would.
void LevelLayer17::botStep(float) {
  // isCounting keeps the bot from tapping while the bombs still fall, which a player may do. A
  // negative pick means no tap this time.
  if (!isPlaying || !isCounting) return;
  const int side = BombBot::pick({sides[0].remaining, sides[1].remaining, sides[2].remaining},
                                 {sides[0].stopped, sides[1].stopped, sides[2].stopped});
  if (side >= 0) botTapButton(static_cast<size_t>(side));
}

}  // namespace quillop
