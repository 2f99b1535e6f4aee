/*
 * Runs a round as a chain in which each fan's send-off calls the next. bearComing draws a wish,
 * walks the fan in and starts the reaction clock; bottomButtonClicked stops the clock, compares
 * the button's tag with the wish and, on a match, gives the fan a sequence whose last step is
 * bearComing again. A wrong button or a clock that runs out leaves the chain and ends the round.
 * awaitingAnswer gates both the buttons and the bot: it is true only from the moment a fan sets
 * off until the answer or the timeout. The actions are built once, in the constructor, and reused
 * from fan to fan.
 */
#include "game/levels/LevelLayer18.h"

#include <functional>
#include <utility>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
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
using ActionPtr = engine::RefPtr<engine::Action>;

namespace {

const SceneRegistration registration("LevelLayer18", [](const std::string&) { return LevelLayer18::scene(); });

constexpr float kFanScale = 1.8f;
constexpr float kFirstFanDelay = 2.0f;
// Goes with kMsPerTick: a tick of 0.017 s adds 17 to the reaction time, so the two have to change
// together.
constexpr float kClockTick = 0.017f;
// From bearComing's start at (0, 640) over the visible bottom, this ends at (370, 670), the spot
// where bottomButtonClicked puts the fan.
const Vec2 kWalkIn(370, 30);

ActionPtr pose(const char* file) { return KVAnimationTool::createAnimFromFileName(file); }
ActionPtr sheet(const char* name, float delay) {
  return KVAnimationTool::createAnimFormCcz(name, ImageTypePng, delay, false);
}
ActionPtr call(std::function<void()> fn) { return engine::CallFunc::create(std::move(fn)); }
ActionPtr wait(float seconds) { return engine::DelayTime::create(seconds); }
engine::Audio& audio() { return engine::Audio::shared(); }

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer18::scene() { return engine::sceneWithLayer<LevelLayer18>(); }

LevelLayer18::LevelLayer18() {
  starNormal = pose("level_18_normal.png");
  starPhoto = sheet("level_18_photo", 0.2f);
  starSign = sheet("level_18_sign", 0.1f);
  starHands = sheet("level_18_hands", 0.1f);
  starHit = pose("level_18_hit.png");
  fanHit = sheet("level_18_hit", 0.1f);
  // moves is indexed by Wish, and bearComing looks up the drawn number in it directly, so each
  // entry must sit at its own wish.
  moves[WishPhoto] = {sheet("level_18_photo_move", 0.06f), pose("level_18_photo_wait.png")};
  photoStart = pose("level_18_photo_start.png");
  flashAnimation = sheet("level_18_ray", 0.5f);
  moves[WishAutograph] = {sheet("level_18_sign_move", 0.06f), pose("level_18_sign_give.png")};
  signing = pose("level_18_sign_ing.png");
  moves[WishHandshake] = {sheet("level_18_hands_move", 0.06f),
                          KVAnimationTool::createAnimFormCcz("level_18_fans_hands", ImageTypePng, 0.1f, false, 1, 1)};
  handsShake = sheet("level_18_fans_hands", 0.1f);

  const float oy = visible::bottom();
  engine::Node* field = addPlayField();
  star = addSprite(*field, {.file = "level_18_normal.png", .position = {527, oy + 700}});
  fan = addSprite(*field, {.file = "level_18_photo_wait.png", .position = {0, oy + 640}, .scale = kFanScale});
  // As a child of the fan it moves along with it, and the two scales multiply: 1.8 times 1.8 draws
  // the flash at 3.24.
  flashHolder = addSprite(*fan, {.position = {130, 138}, .scale = kFanScale});
}

void LevelLayer18::startGame() {
  LevelLayer::startGame();
  fanCount = 0;
  score = 0;
  awaitingAnswer = false;
  subLabel->setString("MS");
  // Drops a serving sequence left over from a round cut short; its last step would otherwise call
  // an extra fan into the new round.
  fan->stopAllActions();
  fan->setPosition(-20, visible::bottom() + 640);
  fan->setFlipX(false);
  flashHolder->setVisible(false);
  star->stopAllActions();
  star->runAction(starNormal);
  schedule("bearComing", [this](float) { bearComing(); }, 0, 0, kFirstFanDelay);
  startBot();
}

void LevelLayer18::bearComing() {
  // Tested before counting up, so it is the call after the fifteenth fan that ends the round. By
  // then all fifteen were answered rightly and score holds the sum of their times: 7650 gives 510,
  // and a remainder is dropped.
  if (fanCount == kFans) {
    showTally(engine::format("%d", score / kFans));
    return;
  }
  fanCount += 1;
  fan->stopAllActions();
  fan->setPosition(0, visible::bottom() + 640);
  fan->setFlipX(false);
  reactionTime = 0;
  scoreLabel->setString("000");

  // The draw is both an index into moves and the value a button's tag must equal, so it has to
  // stay within 0 to 2.
  fanWish = draw::below(3);
  const FanMoves& walk = moves[static_cast<size_t>(fanWish)];
  fan->runAction(engine::Sequence::create({
      engine::Spawn::create({engine::MoveBy::create(walk.walk->getDuration(), kWalkIn), walk.walk}),
      walk.wait,
  }));

  // The clock runs from the moment the fan starts walking.
  awaitingAnswer = true;
  schedule("refreshScoreLabel", [this](float) { refreshScoreLabel(); }, kClockTick);
}

// A fan kept waiting is lost at once, with no banner; in an arcade run that
// still counts as the run's failure, as every other instant loss does.
void LevelLayer18::refreshScoreLabel() {
  reactionTime += kMsPerTick;
  scoreLabel->setString(engine::format("%3d", reactionTime));
  // At 17 a tick, 587 ticks make 9979 and the fan still waits; the 588th makes 9996 and ends the
  // round.
  if (reactionTime < kLongestWait) return;
  unschedule("refreshScoreLabel");
  awaitingAnswer = false;
  instantOutType = InstantOutTimeout;
  instantOutDetail();
}

void LevelLayer18::refreshTimeLabel() {}

void LevelLayer18::bottomButtonClicked(engine::Sprite* sender) {
  if (!awaitingAnswer) return;
  // Closed before any animation starts, so a second tap while the fan is being served or is
  // hitting back does nothing.
  awaitingAnswer = false;
  fan->stopAllActions();
  // The tap may come in mid-walk. With the walk stopped, the fan is put where it would have ended,
  // so the serving poses start from one place.
  fan->setPosition(370, visible::bottom() + 670);
  unschedule("refreshScoreLabel");

  const int answer = sender->getTag();
  const bool right = answer == fanWish;
  if (right) score += reactionTime;
  const ActionPtr hitStar = call([this] { playHitSound(); });
  // instantOut comes last, so the round ends only once the fan's hit has played; the star's side
  // of the scene runs on its own.
  const ActionPtr fanHitsBack = engine::Sequence::create({wait(0.2f), fanHit, call([this] { instantOut(); })});

  if (answer == WishPhoto) {
    if (right) {
      star->runAction(starPhoto);
      // The last wait is as long as the walk that photoBearBack starts beside this sequence, so
      // the next fan is called when this one has reached the left edge. The other two wishes are
      // timed the same way.
      fan->runAction(engine::Sequence::create({photoStart, call([this] { photoRay(); }), wait(0.5f),
                                               call([this] { photoBearBack(); }),
                                               wait(moves[WishPhoto].walk->getDuration()),
                                               call([this] { bearComing(); })}));
      return;
    }
    star->runAction(engine::Sequence::create({starPhoto, wait(0.6f), hitStar, starHit}));
    fan->runAction(fanHitsBack);
    return;
  }

  if (answer == WishAutograph) {
    audio().playEffect("level_18_sign.mp3");
    if (right) {
      star->runAction(starSign);
      fan->runAction(engine::Sequence::create({signing, wait(0.8f), call([this] { signBearBack(); }),
                                               wait(moves[WishAutograph].walk->getDuration()),
                                               call([this] { bearComing(); })}));
      return;
    }
    star->runAction(engine::Sequence::create({starSign, hitStar, starHit}));
    fan->runAction(fanHitsBack);
    return;
  }

  star->runAction(starHands);
  audio().playEffect("level_18_hands.mp3");
  if (right) {
    fan->runAction(engine::Sequence::create({handsShake, wait(0.2f), call([this] { handsBearBack(); }),
                                             wait(moves[WishHandshake].walk->getDuration()),
                                             call([this] { bearComing(); })}));
    return;
  }
  star->runAction(engine::Sequence::create({starHands, wait(0.4f), hitStar, starHit}));
  fan->runAction(fanHitsBack);
}

void LevelLayer18::photoRay() {
  flashHolder->setVisible(true);
  flashHolder->stopAllActions();
  audio().playEffect("level_18_photo.mp3");
  flashHolder->runAction(flashAnimation);
}

void LevelLayer18::photoBearBack() {
  // Hidden before the fan leaves, or the flash would travel out with it.
  flashHolder->setVisible(false);
  walkOff(WishPhoto);
}

void LevelLayer18::signBearBack() { walkOff(WishAutograph); }

void LevelLayer18::handsBearBack() { walkOff(WishHandshake); }

// The served fan turns round and walks back out on the left.
void LevelLayer18::walkOff(Wish kind) {
  star->runAction(starNormal);
  const float oy = visible::bottom();
  fan->setPosition(270, oy + 770);
  fan->setFlipX(true);
  const ActionPtr& walk = moves[static_cast<size_t>(kind)].walk;
  // Runs beside the serving sequence that led here. Stopping the fan's actions at this point would
  // also drop that sequence's bearComing, and no further fan would come.
  fan->runAction(engine::Spawn::create({engine::MoveTo::create(walk->getDuration(), {-100, oy + 640}), walk}));
}

void LevelLayer18::playHitSound() { audio().playEffect("level_18_hit.mp3"); }

void LevelLayer18::instantOut() { instantOutAnimate(); }

void LevelLayer18::resetBot() { bot.reset(); }

void LevelLayer18::botStep(float dt) {
  // The bot is handed the wish itself, which doubles as the button's index, and may tap only while
  // an answer is awaited.
  if (bot.step(dt, awaitingAnswer)) botTapButton(static_cast<size_t>(fanWish));
}

}  // namespace quillop
