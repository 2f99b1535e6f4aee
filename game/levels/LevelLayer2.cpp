#include "game/levels/LevelLayer2.h"

#include "engine/action/InstantActions.h"
#include "engine/action/Repeat.h"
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

const SceneRegistration registration("LevelLayer2", [](const std::string&) { return LevelLayer2::scene(); });

constexpr float kPlaceX[3] = {106, 320, 530};
constexpr float kPlaceY = 430;
// The crates' shadows, centred across, at this height over the bottom.
constexpr float kShadowsHeight = 256;
// A hit's flash lands below and to the right of the place it strikes.
constexpr float kFlashX[3] = {166, 380, 590};
constexpr float kFlashY = 350;
const Vec2 kParked(0, -300);
constexpr float kFirstRoundDelay = 2.0f;
// The reaction clock fires every second step, so its units run at about
// 0.93 of real milliseconds.
constexpr float kClockTick = 0.017f;
constexpr float kRatingDelay = 0.5f;
constexpr float kNextRoundDelay = 1.0f;
constexpr float kDownSeconds = 10.0f;
constexpr RatingLimits kRoundRatings{.perfect = 700, .great = 750, .good = 800};

engine::Audio& audio() { return engine::Audio::shared(); }

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer2::scene() { return engine::sceneWithLayer<LevelLayer2>(); }

Rating LevelLayer2::ratingFor(int reactionTime) { return quillop::ratingFor(reactionTime, kRoundRatings); }

LevelLayer2::LevelLayer2() {
  const float bottom = visible::bottom();
  auto closedCrate = KVAnimationTool::spriteFromCcz("level_2_c", ImageTypePng, 1);
  // A crate's top is the highest the play reaches.
  PlayField* field = addPlayField(kPlaceY + closedCrate->getContentSize().height / 2);
  addSprite(*field, {.file = "level_2_shadows.png", .position = {320, bottom + kShadowsHeight}});
  for (size_t index = 0; index < 3; ++index) {
    placeSprites[index] = addSprite(*field, {.position = {kPlaceX[index], bottom + kPlaceY}});
  }
  // Hidden as well as parked: a flash moves in one step and shows its first
  // frame only in the next, so a visible one would blink its picture first.
  for (size_t index = 0; index < 3; ++index) {
    flashSprites[index] = addSprite(*field, {.file = "level_2_a_hit.png", .position = kParked, .visible = false});
  }

  const PlaceActions fromFiles{
      .idle = engine::RepeatForever::create(KVAnimationTool::createAnimFormPngCcz("level_2_c", "level_2_c", 1, 0.2f)),
      .a = KVAnimationTool::createRFAnimFormPng("level_2_a", "level_2_a", 1, 0.1f),
      .b = KVAnimationTool::createRFAnimFormPng("level_2_b", "level_2_b", 1, 0.5f),
      .flash = KVAnimationTool::createAnimFormPng("level_2_d", "level_2_d", 1, 0.05f),
  };
  const ActionPtr closed = KVAnimationTool::createAnimFormCcz("level_2_c", ImageTypePng, 0.1f, false, 1, 1);
  placeAnimations[0] = fromFiles;
  closedAnimations[0] = closed;
  for (size_t index = 1; index < 3; ++index) {
    placeAnimations[index] = {fromFiles.idle->clone(), fromFiles.a->clone(), fromFiles.b->clone(),
                              fromFiles.flash->clone()};
    closedAnimations[index] = closed->clone();
  }
  // Closed from the first frame, so the crates stand under the guide too.
  for (size_t index = 0; index < 3; ++index) placeSprites[index]->runAction(closedAnimations[index]);
  downAnimationA = KVAnimationTool::createAnimFromFileName("level_2_a_hit.png", kDownSeconds);
  downAnimationB = KVAnimationTool::createAnimFromFileName("level_2_b_hit.png", kDownSeconds);

  ratingMarks.build(*this, {.circleZ = 0, .wordZ = 0});
}

void LevelLayer2::startGame() {
  LevelLayer::startGame();
  stopTargetSound();
  score = 0;
  roundNumber = 0;
  // A restart in the middle of a round starts from a clean one.
  hitCount = 0;
  reactionTime = 0;
  roundDone = false;
  useMillisecondsBoard({190, 60}, {445, 95});
  for (size_t index = 0; index < 3; ++index) {
    engine::Sprite* place = placeSprites[index];
    place->setTag(Nobody);
    place->stopAllActions();
    place->runAction(closedAnimations[index]);
  }
  schedule("showNormalAction", [this](float) { showNormalAction(); }, 0, 0, kFirstRoundDelay);
  startBot();
}

void LevelLayer2::showNormalAction() {
  roundDone = false;
  for (size_t index = 0; index < 3; ++index) {
    engine::Sprite* place = placeSprites[index];
    place->setTag(Nobody);
    place->stopAllActions();
    place->runAction(placeAnimations[index].idle);
  }
  const auto wait = static_cast<float>(draw::below(3) + 2);
  schedule("showBadAction", [this](float) { showBadAction(); }, 0, 0, wait);
  roundNumber += 1;
  hitCount = 0;
  reactionTime = 0;
  schedule("refreshScoreLabel", [this](float) { refreshScoreLabel(); }, kClockTick, engine::kRepeatForever, wait);
}

void LevelLayer2::refreshScoreLabel() {
  reactionTime += kUnitsPerTick;
  showMilliseconds(reactionTime);
}

// The pairing is crossed on purpose: the A look comes with the b sound and
// goes down as b, the B look with the a sound and goes down as a.
void LevelLayer2::showBadAction() {
  const int kind = draw::percent();
  const auto index = static_cast<size_t>(draw::below(3));
  engine::Sprite* place = placeSprites[index];
  place->stopAllActions();
  if (kind % 2 == 1) {
    targetSound = audio().playEffect("level_2_b.mp3", true);
    place->setTag(TargetB);
    place->runAction(placeAnimations[index].a);
  } else {
    targetSound = audio().playEffect("level_2_a.mp3", true);
    place->setTag(TargetA);
    place->runAction(placeAnimations[index].b);
  }
}

void LevelLayer2::bottomButtonClicked(engine::Sprite* sender) {
  if (roundDone) return;
  audio().playEffect("level_2_hit.mp3");
  if (hitCount == kHitsPerTarget) {
    loseAtOnce(InstantOutTimeout);
    return;
  }
  const int tag = sender->getTag();
  if (tag < 0 || tag > 2) return;
  const auto index = static_cast<size_t>(tag);
  engine::Sprite* place = placeSprites[index];
  if (place->getTag() == Nobody) {
    loseAtOnce(InstantOutMistake);
  } else {
    hitCount += 1;
    if (hitCount == kHitsPerTarget) {
      place->stopAllActions();
      place->runAction(place->getTag() == TargetA ? downAnimationA : downAnimationB);
    }
  }

  engine::Sprite* flash = flashSprites[index];
  flash->setPosition(kFlashX[index], visible::bottom() + kFlashY);
  flash->stopAllActions();
  flash->runAction(engine::Sequence::create({engine::Show::create(), placeAnimations[index].flash, engine::Hide::create()}));

  if (hitCount == kHitsPerTarget) {
    unschedule("refreshScoreLabel");
    stopTargetSound();
    score += reactionTime;
    schedule("playGoodSound", [this](float) { playGoodSound(); }, 0, 0, kRatingDelay);
    if (roundNumber == kRounds) {
      schedule("gameOver", [this](float) { gameOver(); }, 0, 0, kNextRoundDelay);
    } else {
      schedule("showNormalAction", [this](float) { showNormalAction(); }, 0, 0, kNextRoundDelay);
    }
  }
}

// A lost round stops everything the round still had coming: the clock, the
// target and its sound, the rating and the next round (or the tally, which
// would otherwise replace the loss after the last round).
void LevelLayer2::loseAtOnce(InstantOutType type) {
  for (const char* pending : {"refreshScoreLabel", "showBadAction", "playGoodSound", "showNormalAction", "gameOver"}) {
    unschedule(pending);
  }
  stopTargetSound();
  instantOutType = type;
  instantOutAnimate();
}

void LevelLayer2::stopTargetSound() {
  if (targetSound != 0) audio().stopEffect(targetSound);
  targetSound = 0;
}

void LevelLayer2::playGoodSound() {
  roundDone = true;
  ratingMarks.flash(ratingFor(reactionTime));
}

void LevelLayer2::refreshTimeLabel() {}

void LevelLayer2::gameOver() { showTally(engine::format("%d", score / kRounds)); }

int LevelLayer2::targetPlace() const {
  for (size_t index = 0; index < 3; ++index) {
    if (placeSprites[index]->getTag() != Nobody) return static_cast<int>(index);
  }
  return -1;
}

void LevelLayer2::resetBot() { bot.reset(); }

void LevelLayer2::botStep(float dt) {
  if (!isPlaying) return;
  const int place = bot.step(dt, targetPlace());
  if (place >= 0) botTapButton(static_cast<size_t>(place));
}

}  // namespace quillop
