/*
 * Plays the cup-shuffling level as a chain of actions on one sprite, with callbacks between the
 * animations that move the egg, play sounds and open the answer window. onEnter turns each script
 * table into a list of shared actions; startGame shows the round banner and leads through prepare
 * to showTime, which speeds up the moves and draws a script. The script ends in actionDone, and
 * from there either a tap or the countdown's end decides the round. A right tap goes back to
 * showTime, the other two outcomes lead to gameOver. eggIndex and canAnswer link these steps.
 */
#include "game/levels/LevelLayer5.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/action/Animate.h"
#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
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
#include "game/levels/ShellScripts.h"

namespace quillop {

using engine::Vec2;

namespace {

const SceneRegistration registration("LevelLayer5", [](const std::string&) { return LevelLayer5::scene(); });

constexpr float kCupX[3] = {120, 320, 520};
constexpr float kEggAboveBottom = 260;
constexpr float kFrameSeconds = 0.05f;
constexpr const char* kFont = "AvenirNextCondensed-Heavy";
constexpr float kFontSize = 80;
const Vec2 kTitleAway(320, 1336);
const Vec2 kNumberAway(320, -200);
// The banner stops over the magician's coat, below his face (the performer
// stands at bottom + 440, his chin 140 points above that), on every screen.
constexpr float kTitleShownAboveBottom = 520;
constexpr float kNumberShownAboveBottom = 450;
const Vec2 kEggAway(-100, -100);
// The position in this list is the pair number by which the script tables pick their hold and
// release animations, so the order must not change.
constexpr const char* kPairNames[3] = {"0_1", "0_2", "1_2"};
constexpr const char* kSwapNames[9] = {"swap_0_1_0-2", "swap_0_1_1-2", "swap_0_1", "swap_0_2_0-1", "swap_0_2_2-1",
                                       "swap_0_2", "swap_1_2_1-0", "swap_1_2_2-0", "swap_1_2"};

LevelLayer5::ActionPtr animation(const std::string& name) {
  return KVAnimationTool::createAnimFormCcz(name, ImageTypePng, kFrameSeconds, false);
}

LevelLayer5::ActionPtr call(std::function<void()> fn) { return engine::CallFunc::create(std::move(fn)); }

engine::Audio& audio() { return engine::Audio::shared(); }

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer5::scene() { return engine::sceneWithLayer<LevelLayer5>(); }

LevelLayer5::LevelLayer5() {
  const float bottom = visible::bottom();
  const float top = visible::top();
  playField = addPlayField();

  boardSprite = addSprite(*playField, {.file = "level_5_board.png", .position = {320, bottom + 250}});
  countdownSprite = addSprite(*this, KVAnimationTool::spriteFromCcz("level_5_countdown", ImageTypeSwf, 0),
                              {.position = {320, top + 100}, .scale = 2.0f});
  eggSprite = addSprite(*playField, {.file = "level_5_egg.png", .position = {320, bottom + kEggAboveBottom}});
  // Drawn above the egg, so a resting cup hides it.
  shufflerSprite = addSprite(*playField, KVAnimationTool::spriteFromCcz("level_5_start", ImageTypePng, 0),
                             {.position = {320, bottom + 440}, .scale = 1.6f});
  restingFrame = shufflerSprite->getDisplayFrame();

  auto title = engine::LabelTTF::create("Round", kFont, kFontSize);
  title->setPosition(kTitleAway);
  addChild(title);
  titleLabel = title.get();

  auto number = engine::LabelTTF::create("1", kFont, kFontSize);
  number->setPosition(kNumberAway);
  addChild(number);
  numberLabel = number.get();

  lookAnimations = {animation("level_5_look_left"), animation("level_5_look_middle"),
                    animation("level_5_look_right")};
  for (size_t pair = 0; pair < 3; ++pair) {
    holdAnimations[pair] = animation(std::string("level_5_hold_") + kPairNames[pair]);
    // Hands off is hands on played backwards. The cast relies on the loaded animation being an
    // Animate.
    releaseAnimations[pair] = static_cast<engine::Animate*>(holdAnimations[pair].get())->reverse();
    noSwapAnimations[pair] = animation(std::string("level_5_noswap_") + kPairNames[pair]);
    // The tag marks feints, and the swaps in onEnter, for re-timing in showScript. Hold, release
    // and look animations are left unmarked and keep their own length.
    noSwapAnimations[pair]->setTag(kSpeedMark);
  }
  countdownAnimation = KVAnimationTool::createAnimFormCcz("level_5_countdown", ImageTypeSwf, kFrameSeconds, false);
}

LevelLayer5::~LevelLayer5() = default;

void LevelLayer5::onEnter() {
  // The swap animations and both calls have to exist before buildShuffleScripts, which copies
  // their pointers into the scripts; built later, they would be null there.
  for (size_t move = 0; move < swapAnimations.size(); ++move) {
    swapAnimations[move] = animation(std::string("level_5_") + kSwapNames[move]);
    swapAnimations[move]->setTag(kSpeedMark);
  }
  lookUpCall = call([this] { playLookUp(); });
  swapSoundCall = call([this] { playSwapSound(); });
  buildShuffleScripts();
  LevelLayer::onEnter();
  audio().playBackgroundMusic("level_5_bg.mp3", true);
}

// Finds a move by the name used in the script tables: "noswap_0_2" gives the second feint,
// "swap_1_2" the last swap. An unknown name gives null, and showScript calls methods on each
// entry, so the tables must keep to these names.
LevelLayer5::ActionPtr LevelLayer5::moveAnimation(std::string_view move) const {
  for (size_t pair = 0; pair < 3; ++pair) {
    if (move == std::string("noswap_") + kPairNames[pair]) return noSwapAnimations[pair];
  }
  for (size_t index = 0; index < swapAnimations.size(); ++index) {
    if (move == kSwapNames[index]) return swapAnimations[index];
  }
  return nullptr;
}

// Egg under the start cup, the cup lifted to show it, egg hidden, hands on,
// the moves, hands off, egg under the final cup, answer window.
void LevelLayer5::buildShuffleScripts() {
  const ActionPtr setEgg[3] = {call([this] { setEggIndex0(); }), call([this] { setEggIndex1(); }),
                               call([this] { setEggIndex2(); })};
  // A script has five opening actions, two for each move and three closing ones, so four moves
  // make 16 actions. The animations are shared between scripts rather than loaded again for each.
  for (size_t index = 0; index < shuffleScripts.size(); ++index) {
    const ShellScript& table = shellScripts()[index];
    std::vector<ActionPtr> actions = {setEgg[table.startCup], lookUpCall, lookAnimations[table.startCup],
                                      call([this] { hideEgg(); }), holdAnimations[table.hold]};
    for (const auto move : table.moves) {
      actions.push_back(swapSoundCall);
      actions.push_back(moveAnimation(move));
    }
    actions.push_back(releaseAnimations[table.release]);
    actions.push_back(setEgg[table.finalCup]);
    actions.push_back(call([this] { actionDone(); }));
    shuffleScripts[index] = std::move(actions);
  }
}

// Sets both the picture and the index that answers are checked against. hideEgg moves the picture
// alone, so during the shuffle eggIndex still names the start cup, until the script's end sets the
// final one.
void LevelLayer5::placeEgg(int cup) {
  eggIndex = cup;
  eggSprite->setPosition(kCupX[cup], visible::bottom() + kEggAboveBottom);
}

void LevelLayer5::setEggIndex0() { placeEgg(0); }
void LevelLayer5::setEggIndex1() { placeEgg(1); }
void LevelLayer5::setEggIndex2() { placeEgg(2); }

void LevelLayer5::hideEgg() { eggSprite->setPosition(kEggAway); }

void LevelLayer5::playLookUp() {
  audio().playEffect("level_5_look.mp3");
  schedule("playLookDown", [this](float) { playLookDown(); }, 0, 0, 1.5f);
  if (isBotEnabled()) bot.seeEgg(eggIndex);
}

void LevelLayer5::playLookDown() { audio().playEffect("level_5_look_down.mp3"); }

// Runs just before each move, feints included, so movesShown is the index of the move about to
// start. It is counted even with the bot off, which keeps it in step with the script.
void LevelLayer5::playSwapSound() {
  audio().playEffect("level_5_swap.mp3");
  const auto& moves = shellScripts()[scriptIndex].moves;
  if (isBotEnabled() && movesShown < moves.size()) {
    bot.seeMove(placesSwapped(moves[movesShown]), static_cast<float>(static_cast<double>(swapSpeed) * 0.8));
  }
  ++movesShown;
}

void LevelLayer5::startGame() {
  LevelLayer::startGame();
  shufflerSprite->stopAllActions();
  // A restart can cut a move or a lifted cup short; the opening starts at rest.
  shufflerSprite->setDisplayFrame(restingFrame.get());
  swapSpeed = 1.0f;
  score = 0;
  canAnswer = false;
  // No clock here: the board slides left so only the score shows.
  usePointsBoard();
  countdownSprite->stopAllActions();
  countdownSprite->runAction(engine::MoveTo::create(0.2f, {320, visible::top() + 100}));
  // The banner needs 0.2 + 1.1 + 0.2 = 1.5 seconds, so one started at 2.0 is gone when prepare
  // runs at 3.5.
  schedule("showRoundLabel", [this](float) { showRoundLabel(); }, 0, 0, 2.0f);
  schedule("prepare", [this](float) { prepare(); }, 0, 0, 3.5f);
  startBot();
}

void LevelLayer5::showBanner(const char* title, const std::string& number) {
  titleLabel->setString(title);
  titleLabel->runAction(engine::Sequence::create({
      engine::MoveTo::create(0.2f, {320, visible::bottom() + kTitleShownAboveBottom}),
      engine::DelayTime::create(1.1f),
      engine::MoveTo::create(0.2f, kTitleAway),
  }));
  numberLabel->setString(number);
  numberLabel->runAction(engine::Sequence::create({
      engine::MoveTo::create(0.2f, {320, visible::bottom() + kNumberShownAboveBottom}),
      engine::DelayTime::create(1.1f),
      engine::MoveTo::create(0.2f, kNumberAway),
  }));
}

// score counts the rounds won, so the round about to be played is one more.
void LevelLayer5::showRoundLabel() {
  showBanner("Round", engine::format("%d", score + 1));
  audio().playEffect("level_5_round.mp3");
}

void LevelLayer5::showGameOverLabel() { showBanner("Game", "Over"); }

void LevelLayer5::prepare() {
  audio().stopAllEffects();
  audio().playEffect("level_5_start.mp3");
  startAnimation = animation("level_5_start");
  shufflerSprite->runAction(engine::Sequence::create({startAnimation, call([this] { showTime(); })}));
}

// Every round is a tenth faster until the moves are under 0.3 of their
// first length (round 12).
void LevelLayer5::showTime() {
  // The cut comes before the script is shown, so the first round already runs at 0.9, with moves
  // of 0.72 seconds. After eleven cuts the speed is about 0.314 and is cut once more; the twelfth
  // leaves about 0.282, where it stays.
  if (swapSpeed > 0.3f) swapSpeed = static_cast<float>(static_cast<double>(swapSpeed) * 0.9);
  showScript(shellScriptForDraw(draw::raw()));
}

// Moves are re-timed before the sequence copies them.
void LevelLayer5::showScript(size_t index) {
  scriptIndex = index;
  movesShown = 0;
  const auto moveSeconds = static_cast<float>(static_cast<double>(swapSpeed) * 0.8);
  // The length is set outright, not scaled, so an animation that occurs several times in a script,
  // or was used in an earlier round, still gets the right time.
  for (const auto& action : shuffleScripts[index]) {
    if (action->getTag() == kSpeedMark) action->setDuration(moveSeconds);
  }
  shufflerSprite->runAction(engine::Sequence::create(shuffleScripts[index]));
}

// The answer time is the countdown sheet's length.
void LevelLayer5::actionDone() {
  audio().playEffect("level_5_countdown.mp3", true);
  canAnswer = true;
  // The window is already open while the countdown slides in. If nobody taps, the last action here
  // counts the round as lost.
  countdownSprite->runAction(engine::Sequence::create({
      engine::MoveTo::create(0.2f, {320, visible::top() - 300}),
      countdownAnimation,
      call([this] { showRightAnswer(); }),
  }));
}

void LevelLayer5::bottomButtonClicked(engine::Sprite* sender) {
  if (!canAnswer) return;
  // Closing the window first makes a second tap do nothing. Stopping the countdown's actions also
  // drops its pending showRightAnswer, which would otherwise end a round already decided.
  canAnswer = false;
  countdownSprite->stopAllActions();
  countdownSprite->runAction(engine::MoveTo::create(0.2f, {320, visible::top() + 200}));
  const int cup = sender->getTag();
  audio().stopAllEffects();

  if (cup == eggIndex) {
    // The banner call waits behind the look animation, so it sees the score raised below: a third
    // win raises score to 3 and announces round 4. The delay then lasts as long as the banner
    // before the next shuffle starts.
    shufflerSprite->runAction(engine::Sequence::create({
        lookAnimations[cup],
        call([this] { showRoundLabel(); }),
        engine::DelayTime::create(1.5f),
        call([this] { showTime(); }),
    }));
    score += 1;
    refreshScoreLabel();
    audio().playEffect("level_5_right.mp3");
    return;
  }
  // The chosen cup is lifted first, then the one that hides the egg. The pause lets the banner
  // finish before the tally.
  shufflerSprite->runAction(engine::Sequence::create({
      lookAnimations[cup],
      lookAnimations[eggIndex],
      call([this] { showGameOverLabel(); }),
      engine::DelayTime::create(1.5f),
      call([this] { gameOver(); }),
  }));
  audio().playEffect("level_5_wrong.mp3");
}

// The window closes with the time-out, so a late tap cannot start a second
// reveal on top of this one.
void LevelLayer5::showRightAnswer() {
  canAnswer = false;
  shufflerSprite->runAction(engine::Sequence::create({
      lookAnimations[eggIndex],
      call([this] { showGameOverLabel(); }),
      engine::DelayTime::create(1.5f),
      call([this] { gameOver(); }),
  }));
  audio().playEffect("level_5_wrong.mp3");
}

void LevelLayer5::gameOver() { showTally(engine::format("%d", score)); }

void LevelLayer5::refreshScoreLabel() { showPoints(score); }

void LevelLayer5::refreshTimeLabel() {}

void LevelLayer5::resetBot() { bot.reset(); }

void LevelLayer5::botStep(float dt) {
  if (!isPlaying) return;
  // A negative result means no tap in this step; otherwise the cup number serves as the button's
  // index, and the tap goes through the button like a player's.
  const int cup = bot.step(dt, canAnswer);
  if (cup < 0) return;
  botTapButton(static_cast<size_t>(cup));
}

}  // namespace quillop
