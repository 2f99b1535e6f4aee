/*
 * Runs two timers side by side, a round clock and the teacher's turns, and lets each tap score or
 * lose depending on `teacherBusy`. A turn is an action sequence on `turningFace` that calls
 * `teacherAngry` and `teacherNormal`, and the latter schedules the next turn, so the cycle keeps
 * itself going. Stopping it therefore takes both steps: stop the face's actions and unschedule
 * `teacherTurnRound`. The round ends through the clock's tally or through `instantOut` after a tap
 * that was seen.
 */
#include "game/levels/LevelLayer3.h"

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/Sequence.h"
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

const SceneRegistration registration("LevelLayer3", [](const std::string&) { return LevelLayer3::scene(); });

constexpr float kRoundSeconds = 20.0f;
constexpr float kClockDelay = 2.0f;
// 200 ticks of 0.1 s make up the 20 s in `kRoundSeconds`; a change to one needs the other changed
// too.
constexpr unsigned kClockTicks = 200;
constexpr float kFirstTurn = 4.0f;
// A turn: 0.5 s of warning (the face shows, nobody is seen yet), then 1.0 s of looking.
constexpr float kWarningSeconds = 0.5f;
constexpr float kLookSeconds = 1.0f;
constexpr float kFaceShiftWhileLooking = 30;
constexpr float kKissSeconds = 0.2f;
constexpr float kTemperHold = 1.0f;
constexpr float kEyeScale = 1.4f;
constexpr float kPupilsY = 501;

engine::RefPtr<engine::Action> showFor(float seconds) {
  return engine::Sequence::create({engine::Show::create(), engine::DelayTime::create(seconds), engine::Hide::create()});
}

// The counterpart of `showFor`: run for the same time, one sprite stands in for others and then
// gives way to them again.
engine::RefPtr<engine::Action> hideFor(float seconds) {
  return engine::Sequence::create({engine::Hide::create(), engine::DelayTime::create(seconds), engine::Show::create()});
}

engine::Sprite* addLooping(engine::Node& layer, engine::RefPtr<engine::Action> animation, const SpriteDef& def) {
  engine::Sprite* holder = addSprite(layer, def);
  holder->runAction(std::move(animation));
  return holder;
}

engine::RefPtr<engine::Action> loopingFrames(const std::string& sheet, float frameSeconds) {
  return KVAnimationTool::createRFAnimFormPng(sheet, sheet, 1, frameSeconds);
}

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer3::scene() { return engine::sceneWithLayer<LevelLayer3>(); }

LevelLayer3::LevelLayer3() {
  const float oy = visible::bottom();
  // Created before the field because its height decides how tall the field has to be; it is added
  // to the field further down.
  auto pupils = engine::Sprite::create("level_3_kid.png");
  // The pupils' heads are the highest the play reaches.
  PlayField* field = addPlayField(kPupilsY + pupils->getContentSize().height / 2);

  kid = addSprite(*field, pupils, {.position = {450, oy + kPupilsY}});
  girlFinger = addLooping(*field, loopingFrames("level_3_girl_finger", 0.5f), {.position = {440, oy + 500}});
  girlFoot = addLooping(*field, loopingFrames("level_3_girl_foot", 1.0f), {.position = {354, oy + 430}});
  girlEye = addLooping(*field, KVAnimationTool::createRFAnimFormSwf("level_3_girl_eye"),
                       {.position = {385, oy + 610}, .scale = kEyeScale});
  boyEye = addLooping(*field, KVAnimationTool::createRFAnimFormSwf("level_3_boy_eye"),
                      {.position = {550, oy + 574}, .scale = kEyeScale});
  kissSprite = addSprite(*field, {.file = "level_3_kiss.png", .position = {450, oy + 600}, .visible = false});
  // The board hangs from the field's left edge, which is the visible one.
  addSprite(*field, {.file = "level_3_blackboard.png", .position = {0, oy + 550}});
  chalk = addLooping(*field, loopingFrames("level_3_chalk", 0.2f), {.position = {20, oy + 618}});
  teacherBody = addSprite(*field, {.file = "level_3_teacher_bady.png", .position = {185, oy + 450}});
  teacherHead = addSprite(*field, {.file = "level_3_teacher_head.png", .position = {174, oy + 566}});
  teacherEye = addLooping(*field, KVAnimationTool::createRFAnimFormSwf("level_3_teacher_eye"),
                          {.position = {180, oy + 600}, .scale = kEyeScale});
  teacherMouth = addLooping(*field, loopingFrames("level_3_mouth", 0.2f), {.position = {170, oy + 570}});
  angryTeacher =
      addSprite(*field, {.file = "level_3_teacher_angry.png", .position = {170, oy + 450}, .visible = false});
  turningFace = addSprite(*field, {.file = "level_3_mouth_ht.png", .position = {170, oy + 570}, .visible = false});
  // Has no image of its own; it is the place where `temperAnimation` plays once the player is
  // caught.
  temperHolder = addSprite(*field, {.position = {250, oy + 555}});

  temperAnimation = KVAnimationTool::createAnimFormPng("level_3_temper", "level_3_temper", 1, 0.04f);
}

void LevelLayer3::startGame() {
  LevelLayer::startGame();
  timeValue = kRoundSeconds;
  faceTheBoard();
  schedule("teacherTurnRound", [this](float) { teacherTurnRound(); }, 0, 0, kFirstTurn);
  // The first call is not counted as a repeat, hence `kClockTicks - 1` for 200 calls in all.
  schedule("refreshTimeLabel", [this](float) { refreshTimeLabel(); }, 0.1f, kClockTicks - 1, kClockDelay);
  startBot();
}

// A restart can come in the middle of a turn: the teacher goes back to the
// board and the turn in progress is dropped.
void LevelLayer3::faceTheBoard() {
  // True means the teacher faces the board and a tap scores; false means a tap is caught.
  teacherBusy = true;
  turningFace->stopAllActions();
  turningFace->setVisible(false);
  // `teacherAngry` shifts the face relative to where it is, and a turn cut short never shifts it
  // back. Setting the position outright keeps restarts from moving it 30 further each time.
  turningFace->setPosition(170, visible::bottom() + 570);
  mirrorTheTeacher(false);
  teacherMouth->setVisible(true);
}

void LevelLayer3::refreshTimeLabel() {
  if (!countDownClock(0.1)) return;
  unschedule("refreshTimeLabel");
  showTally(engine::format("%d", score));
}

void LevelLayer3::teacherTurnRound() {
  // The turning face appears at the very spot of the mouth, so the mouth has to go first;
  // `teacherNormal` brings it back.
  teacherMouth->setVisible(false);
  // `teacherBusy` changes only in `teacherAngry`, so taps in the 0.5 s of warning still score. The
  // face is hidden last, after `teacherNormal` has moved it back to its place.
  turningFace->runAction(engine::Sequence::create({
      engine::Show::create(),
      engine::DelayTime::create(kWarningSeconds),
      engine::CallFunc::create([this] { teacherAngry(); }),
      engine::DelayTime::create(kLookSeconds),
      engine::CallFunc::create([this] { teacherNormal(); }),
      engine::Hide::create(),
  }));
}

void LevelLayer3::mirrorTheTeacher(bool looking) {
  teacherHead->setFlipX(looking);
  teacherEye->setFlipX(looking);
  turningFace->setFlipX(looking);
}

void LevelLayer3::teacherAngry() {
  teacherBusy = false;
  mirrorTheTeacher(true);
  // Must match the shift back in `teacherNormal`, or the face would wander from turn to turn.
  turningFace->setPositionX(turningFace->getPositionX() + kFaceShiftWhileLooking);
}

// The quiet spell before the next turn: 1, 2 or 3 s.
void LevelLayer3::teacherNormal() {
  teacherBusy = true;
  teacherMouth->setVisible(true);
  mirrorTheTeacher(false);
  turningFace->setPositionX(turningFace->getPositionX() - kFaceShiftWhileLooking);
  // With 1.5 s for the turn itself, one turn starts 2.5, 3.5 or 4.5 s after the one before.
  const auto quiet = static_cast<float>(draw::below(3) + 1);
  schedule("teacherTurnRound", [this](float) { teacherTurnRound(); }, 0, 0, quiet);
}

void LevelLayer3::bottomButtonClicked(engine::Sprite*) {
  if (!isPlaying) return;
  if (teacherBusy) {
    score += 1;
    refreshScoreLabel();
  } else {
    // Caught: the round is over here, so nothing of it may run on (no more
    // kisses, no turn, no clock reaching the tally before the loss).
    disableTouch();
    // The clock has to stop here, or it could reach zero during the temper animation and show the
    // tally on top of the loss.
    unschedule("refreshTimeLabel");
    unschedule("teacherTurnRound");
    // This also cancels the pending `teacherNormal`, which would show the mouth again and schedule
    // another turn.
    turningFace->stopAllActions();
    angryTeacher->setVisible(true);
    for (engine::Sprite* part : {teacherBody, teacherEye, teacherHead, teacherMouth, turningFace, chalk}) {
      part->setVisible(false);
    }
    // The loss is reported from the end of this sequence, so the animation and a further second
    // are seen first.
    temperHolder->runAction(engine::Sequence::create({
        engine::Show::create(),
        temperAnimation,
        engine::DelayTime::create(kTemperHold),
        engine::CallFunc::create([this] { instantOut(); }),
    }));
  }
  // Runs for both outcomes, so the kiss that was caught is seen as well. The kiss image replaces
  // the pupils, foot and finger for 0.2 s, while the two pairs of eyes stay visible.
  kissSprite->runAction(showFor(kKissSeconds));
  for (engine::Sprite* part : {kid, girlFoot, girlFinger}) part->runAction(hideFor(kKissSeconds));
}

// Every kiss is worth two: the tap's point and this one.
void LevelLayer3::refreshScoreLabel() {
  // Because it adds a point, this method must run once for each kiss and cannot be used just to
  // redraw the label. A first kiss goes from 0 to 1 in the tap and to 2 here, shown as 002.
  score += 1;
  scoreLabel->setString(engine::format("%03d", score));
}

void LevelLayer3::instantOut() { instantOutAnimate(); }

void LevelLayer3::resetBot() { bot.reset(); }

void LevelLayer3::botStep(float dt) {
  if (!isPlaying) return;
  // The bot is told about the visible face rather than `teacherBusy`, so it gets the same 0.5 s of
  // warning as a player.
  if (bot.step(dt, teacherTurning())) botTapButton(0);
}

}  // namespace quillop
