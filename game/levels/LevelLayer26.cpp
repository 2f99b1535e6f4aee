/*
 * Draws a random four-part face, walks it in, then asks which part a poster lacks and judges the
 * tap. Each round is a chain of timers: `criminalComing` composes the head and sets up
 * `showQuestion` and `canAnswer`; a right tap schedules `criminalComing` again, and a wrong one
 * leads to `criminalGoing` and `gameOver`. `parts`, `missingPart`, `answerSlot` and
 * `candidateFrames` carry the round from the question to the verdict, so they must not change
 * while touch is on.
 */
#include "game/levels/LevelLayer26.h"

#include <algorithm>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/RotateActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "engine/render/SpriteFrameCache.h"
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

const SceneRegistration registration("LevelLayer26", [](const std::string&) { return LevelLayer26::scene(); });

// This table and the two position tables below are indexed by `Part`, so all three must keep the
// order head, eye, mouth, nose.
constexpr const char* kFamilies[4] = {"level_26_head", "level_26_eye", "level_26_mouth", "level_26_nose"};
// Where each part goes on the head, and on the poster's sketch.
constexpr Vec2 kOnHead[4] = {{0, 0}, {62, 80}, {62, 20}, {62, 50}};
constexpr Vec2 kOnPoster[4] = {{145, 145}, {145, 165}, {145, 87}, {145, 126}};
constexpr float kPartScale = 1.5f;
constexpr float kSlotY[3] = {672, 510, 346};
constexpr float kColumnX = 494;
constexpr Vec2 kBodyStart(366, 410);
constexpr Vec2 kBodyStand(106, 410);
constexpr Vec2 kHeadStart(398, 608);
constexpr Vec2 kHeadStand(148, 608);
constexpr Vec2 kFirstHead(448, 608);
constexpr float kWalkSeconds = 2.1f;
constexpr float kQuestionDelay = 6.0f;
// Half a second after the question, which is how long the poster takes for its first drop.
constexpr float kAnswerDelay = 6.5f;
constexpr float kVerdictSeconds = 4.0f;
constexpr float kPosterDown = 700;
constexpr float kPosterHalf = 145;

std::string partFrame(int part, int number) { return engine::format("%s_%d.png", kFamilies[part], number); }

engine::Audio& audio() { return engine::Audio::shared(); }

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer26::scene() { return engine::sceneWithLayer<LevelLayer26>(); }

// Both numbers differ from `right` and stay within the 0 to 7 that `composeHead` draws: 5 gives 6
// and 7, while 6 and 7 would run past the end and so get 1 and 2.
std::array<int, 2> LevelLayer26::wrongCandidates(int right) {
  if (right <= 5) return {right + 1, right + 2};
  return {1, 2};
}

// The right candidate trades places with the one whose slot it takes. For slot 2 the result is {2,
// 1, 0}: right at 2, first wrong at 1, second wrong at 0.
std::array<int, 3> LevelLayer26::slotsFor(int slot) {
  if (slot == 0) return {0, 1, 2};
  if (slot == 1) return {1, 0, 2};
  return {2, 1, 0};
}

LevelLayer26::LevelLayer26() {
  auto& frames = engine::SpriteFrameCache::shared();
  // The frames must be in the cache before `composeHead` runs below, since it creates its sprites
  // by frame name.
  for (const char* family : kFamilies) frames.addSpriteFramesWithFile(std::string(family) + ".plist");
  walkAnimation = KVAnimationTool::createAnimFormCcz("level_26_bady", ImageTypePng, 0.07f, false);
  // One bob lasts 0.57 + 0.2 + 0.28 = 1.05 s, so two fill the 2.1 s walk in and four the 4.2 s
  // walk out. Its own moves cancel out, -30 + 60 - 30 across and -4 + 4 in height, so repeating it
  // adds no drift.
  headBob = engine::Sequence::create({
      engine::Spawn::create({engine::MoveBy::create(0.57f, {-30, -4}), engine::RotateTo::create(0.57f, 2)}),
      engine::Spawn::create({engine::MoveBy::create(0.2f, {60, 0}), engine::RotateTo::create(0.2f, -2)}),
      engine::Spawn::create({engine::MoveBy::create(0.28f, {-30, 4}), engine::RotateTo::create(0.28f, 0)}),
  });
  rightAnimation = KVAnimationTool::createAnimFormCcz("level_26_true", ImageTypePng, 0.1f, false);
  wrongAnimation = KVAnimationTool::createAnimFormCcz("level_26_wrong", ImageTypePng, 0.1f, false);

  const float oy = visible::bottom();
  // The poster, dropped, is the highest the play reaches.
  playField = addPlayField(kPosterDown + kPosterHalf);
  criminalBody = addSprite(*playField, KVAnimationTool::spriteFromCcz("level_26_bady", ImageTypePng, 0),
                           {.position = {420, oy + 410}, .scale = kPartScale});
  // `startGame` uses `criminalHead` without a check, so a head has to exist before the first round
  // composes its own. The play field must already be set, as the head is added to it.
  composeHead();
  // The cage, panel and poster get z 1 because each round adds a new head to the field after them,
  // and it must not cover them.
  cage = addSprite(*playField, {.file = "level_26_longzi.png", .position = {145, waitingY(260)}, .z = 1});
  choicePanel = addSprite(*playField, {.file = "level_26_bg1.png", .position = {0, oy}, .anchor = {0, 0}, .z = 1});
  poster = addSprite(*playField, {.file = "level_26_wall.png", .position = {145, waitingY(220)}, .z = 1});
}

LevelLayer26::~LevelLayer26() {
  auto& frames = engine::SpriteFrameCache::shared();
  for (const char* family : kFamilies) frames.removeSpriteFramesFromFile(std::string(family) + ".plist");
}

// Above the screen's top by `above`, whatever the field's scale: a shrunk
// field shows more of its height than the visible area.
float LevelLayer26::waitingY(float above) const {
  return std::max(visible::bottom() + visible::height(), playField->topOfStage()) + above;
}

void LevelLayer26::startGame() {
  LevelLayer::startGame();
  score = 0;
  usePointsBoard();
  const float oy = visible::bottom();
  criminalBody->stopAllActions();
  criminalBody->setPosition(kBodyStart + Vec2(0, oy));
  criminalHead->stopAllActions();
  criminalHead->setPosition(kHeadStart + Vec2(0, oy));
  poster->stopAllActions();
  poster->setPosition(145, waitingY(250));
  poster->removeAllChildren();
  choicePanel->removeAllChildren();
  schedule("criminalComing", [this](float) { criminalComing(); }, 0, 0, 2.0f);
  setTouchEnabled(false);
  startBot();
}

// Each part's number is int(u x 1000) mod 8.
void LevelLayer26::composeHead() {
  if (criminalHead != nullptr) {
    // The eye, mouth and nose are children of the head, so removing it takes the whole old face
    // away.
    criminalHead->stopAllActions();
    criminalHead->removeFromParent();
  }
  // The result lies in 0 to 7; a draw of 0.5 gives 500, and 500 % 8 = 4. As 1000 is a multiple of
  // 8, no number is favoured.
  for (int& number : parts) number = static_cast<int>(draw::unitDouble() * 1000) % 8;
  criminalHead = addSprite(*playField, engine::Sprite::createWithSpriteFrameName(partFrame(PartHead, parts[PartHead])),
                           {.position = kFirstHead + Vec2(0, visible::bottom()), .scale = kPartScale});
  for (int part : {PartEye, PartMouth, PartNose}) {
    addSprite(*criminalHead, engine::Sprite::createWithSpriteFrameName(partFrame(part, parts[static_cast<size_t>(part)])),
              {.position = kOnHead[part]});
  }
}

void LevelLayer26::criminalComing() {
  composeHead();
  const float oy = visible::bottom();
  // Clears the last round: the cage goes back above the screen, and the panel and poster lose
  // their part sprites and the stamp, so `showQuestion` fills empty ones.
  cage->setPosition(145, waitingY(260));
  choicePanel->removeAllChildren();
  poster->removeAllChildren();
  criminalBody->stopAllActions();
  criminalBody->setPosition(kBodyStart + Vec2(0, oy));
  criminalBody->runAction(engine::Repeat::create(walkAnimation, 2));
  criminalBody->runAction(engine::MoveTo::create(kWalkSeconds, kBodyStand + Vec2(0, oy)));
  criminalHead->setPosition(kHeadStart + Vec2(0, oy));
  criminalHead->runAction(engine::Repeat::create(headBob, 2));
  criminalHead->runAction(engine::MoveTo::create(kWalkSeconds, kHeadStand + Vec2(0, oy)));
  // Both delays count from the start of the walk. It ends at 2.1 s, which leaves 3.9 s to study
  // the still face before the poster drops.
  schedule("showQuestion", [this](float) { showQuestion(); }, 0, 0, kQuestionDelay);
  schedule("canAnswer", [this](float) { canAnswer(); }, 0, 0, kAnswerDelay);
}

void LevelLayer26::showQuestion() {
  missingPart = draw::belowDouble(4);
  answerSlot = draw::belowDouble(3);
  for (int part = PartHead; part <= PartNose; ++part) {
    if (part == missingPart) continue;
    addSprite(*poster, engine::Sprite::createWithSpriteFrameName(partFrame(part, parts[static_cast<size_t>(part)])),
              {.position = kOnPoster[part], .z = 1, .scale = kPartScale});
  }
  const float oy = visible::bottom();
  poster->setPosition(145, waitingY(250));
  poster->runAction(engine::Sequence::create({
      engine::MoveTo::create(0.5f, {145, oy + kPosterDown}),
      engine::MoveTo::create(0.1f, {145, oy + 780}),
      engine::MoveTo::create(0.1f, {145, oy + kPosterDown}),
  }));

  const int right = parts[static_cast<size_t>(missingPart)];
  const std::array<int, 2> wrong = wrongCandidates(right);
  // With number 6 missing and `answerSlot` 2, `numbers` is {6, 1, 2} and `slots` is {2, 1, 0}, so
  // slot 2 shows 6, slot 1 shows 1 and slot 0 shows 2.
  const std::array<int, 3> numbers = {right, wrong[0], wrong[1]};
  const std::array<int, 3> slots = slotsFor(answerSlot);
  const float scale = missingPart == PartHead ? 1.3f : 2.0f;
  for (size_t k = 0; k < 3; ++k) {
    const int slot = slots[k];
    candidateFrames[static_cast<size_t>(slot)] = partFrame(missingPart, numbers[k]);
    // The tag is the slot, which `bottomButtonClicked` matches against the tag of the tapped
    // button.
    addSprite(*choicePanel, engine::Sprite::createWithSpriteFrameName(candidateFrames[static_cast<size_t>(slot)]),
              {.position = {kColumnX, kSlotY[slot]}, .scale = scale, .tag = slot});
  }
}

void LevelLayer26::canAnswer() { setTouchEnabled(true); }

const engine::Node* LevelLayer26::candidate(int slot) const { return choicePanel->getChildByTag(slot); }

void LevelLayer26::bottomButtonClicked(engine::Sprite* sender) {
  // Switched off before anything else, so that one question takes one answer; `canAnswer` switches
  // it on again in the next round.
  setTouchEnabled(false);
  audio().playEffect("level_26_click.mp3");
  const int k = sender->getTag();
  if (choicePanel->getChildByTag(k) == nullptr) return;
  // The chosen part fills the gap whether it is right or wrong. A head goes to z 0, behind the
  // features already there at z 1, which it would otherwise cover.
  addSprite(*poster, engine::Sprite::createWithSpriteFrameName(candidateFrames[static_cast<size_t>(k)]),
            {.position = kOnPoster[missingPart], .z = missingPart == PartHead ? 0 : 1, .scale = kPartScale});
  // 0.5 + 3.0 + 0.5 s equals `kVerdictSeconds`, so the poster has just left when the next criminal
  // comes or the game ends.
  poster->runAction(engine::Sequence::create({
      engine::MoveBy::create(0.5f, {280, 0}),
      engine::DelayTime::create(3.0f),
      engine::MoveBy::create(0.5f, {0, 700}),
  }));
  // Created without an image: it only carries the verdict animation, and as a child it travels
  // with the poster.
  engine::Sprite* stamp = addSprite(*poster, {.position = {210, 70}, .z = 2});

  if (k != answerSlot) {
    // The walk out starts at 0.5 s and lasts 4.2 s, so `gameOver`, at 4.0 s, comes while it is
    // still running.
    schedule("criminalGoing", [this](float) { criminalGoing(); }, 0, 0, 0.5f);
    stamp->runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), wrongAnimation}));
    schedule("gameOver", [this](float) { gameOver(); }, 0, 0, kVerdictSeconds);
    return;
  }
  score += 1;
  showPoints(score);
  cage->runAction(engine::MoveTo::create(0.5f, {145, visible::bottom() + 510}));
  stamp->runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), rightAnimation}));
  // The cage lands at 0.5 s; its sound starts just before that, and `longziSound` adds the verdict
  // sound 0.2 s later.
  schedule("longziSound", [this](float) { longziSound(); }, 0, 0, 0.4f);
  schedule("criminalComing", [this](float) { criminalComing(); }, 0, 0, kVerdictSeconds);
}

void LevelLayer26::criminalGoing() {
  criminalBody->runAction(engine::Repeat::create(walkAnimation, 4));
  criminalBody->runAction(engine::MoveBy::create(4.2f, {-500, 0}));
  criminalHead->runAction(engine::Repeat::create(headBob, 4));
  criminalHead->runAction(engine::MoveBy::create(4.2f, {-500, 0}));
}

void LevelLayer26::longziSound() {
  audio().playEffect("level_26_longzi.mp3");
  schedule("rightSound", [this](float) { rightSound(); }, 0, 0, 0.2f);
}

void LevelLayer26::rightSound() { audio().playEffect("level_26_true.mp3"); }

void LevelLayer26::gameOver() { showTally(engine::format("%d", score)); }

void LevelLayer26::resetBot() { bot.reset(); }

// It remembers the face it saw and picks its part; a slip takes the next slot.
void LevelLayer26::botStep(float dt) {
  // The count of three holds the bot back until `showQuestion` has filled the panel.
  if (!bot.step(dt, isPlaying && isTouchEnabled() && choicePanel->getChildrenCount() == 3)) return;
  // Slots run from the top down, so a slip takes the one below, and from slot 2 it wraps to slot 0
  // at the top.
  botTapButton(static_cast<size_t>((answerSlot + (bot.slips() ? 1 : 0)) % 3));
}

}  // namespace quillop
