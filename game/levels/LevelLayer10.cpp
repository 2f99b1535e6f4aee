/*
 * Plays rounds of call and answer driven by one action sequence on the coach's sprite.
 * coachShowTime draws the series and builds the script: the calls, the whistle, the opening of the
 * answers and a time limit. While canAnswer is set, bottomButtonClicked checks each press against
 * the front of expectedCalls. A finished series stops the script and schedules the next round; a
 * wrong press schedules the banner and the tally; running out of time goes straight to the tally.
 * Poses are shown by switching the visibility of sprites, and the bot reads the coach's pose back
 * from that.
 */
#include "game/levels/LevelLayer10.h"

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "engine/base/Format.h"
#include "game/core/KVAnimationTool.h"
#include "game/core/LanguageFolderFile.h"
#include "game/core/SceneRegistry.h"
#include "game/framework/PlayField.h"
#include "game/framework/RandomDraws.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/TallyHandOver.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

using engine::Vec2;

namespace {

const SceneRegistration registration("LevelLayer10", [](const std::string&) { return LevelLayer10::scene(); });

constexpr float kPrepareDelay = 2.0f;
constexpr float kWarmUpFrameSeconds = 0.15f;
constexpr unsigned kWarmUps = 3;
constexpr float kFirstRoundDelay = 1.5f;
constexpr float kSecondsPerCall = 1.0f;
constexpr float kAnswerSecondsPerCall = 3.0f;
constexpr float kNextRoundDelay = 1.5f;
constexpr float kBannerDelay = 0.5f;
constexpr float kGameOverDelay = 2.5f;
constexpr const char* kPoseNames[3] = {"left", "middle", "right"};
// The heads of the students at the back of the mat are the highest the play
// reaches; their pictures' canvases go on up, clear.
constexpr float kHeadsTop = 712;
// The mat, centred across, at this height over the bottom: it runs from in
// front of the coach's feet to behind the students'.
constexpr float kMatHeight = 386;

engine::Audio& audio() { return engine::Audio::shared(); }

// The spoken direction, in the player's language where it has its own.
void sayDirection(int direction) {
  // Takes only the three directions; Whistle, which is 3, would index past the pose names.
  audio().playEffect(languageFolderFile(engine::format("level_10_%s.mp3", kPoseNames[direction])));
}

}  // namespace

engine::RefPtr<engine::Scene> LevelLayer10::scene() { return engine::sceneWithLayer<LevelLayer10>(); }

int LevelLayer10::callsInRound(int round) {
  // The length grows in steps, not every round: rounds 3 to 5 have 3 calls, 6 to 9 have 4, 10 to
  // 14 have 5, and from 15 on it stays at 6.
  if (round <= 2) return 2;
  if (round <= 5) return 3;
  if (round <= 9) return 4;
  if (round <= 14) return 5;
  return 6;
}

LevelLayer10::LevelLayer10() {
  const float bottom = visible::bottom();
  PlayField* field = addPlayField(kHeadsTop);
  addSprite(*field, {.file = "level_10_mat.png", .position = {320, bottom + kMatHeight}});
  coach = addFigure(*field, "level_10_coach_prep", "level_10_coach_", {320, bottom + 380});
  trainee = addFigure(*field, "level_10_player_prep", "level_10_player_", {320, bottom + 656});
  leftPartner = addFigure(*field, "level_10_sparring_prep", "level_10_sparring_", {100, bottom + 710});
  rightPartner = addFigure(*field, "level_10_sparring_prep", "level_10_sparring_", {536, bottom + 710});
  gameOverBanner.build(*this, "Game", "Over", engine::Color3B::black());
  for (int call = Left; call <= Whistle; ++call) {
    // Stored by the value of Call, so those values must stay 0 to 3. The actions are made once and
    // put into the script of every round.
    callActions[static_cast<size_t>(call)] = engine::CallFunc::create([this, call] { coachCall(call); });
  }
  timeLabel->setVisible(false);
}

LevelLayer10::Figure LevelLayer10::addFigure(engine::Node& field, const std::string& sheet,
                                             const std::string& posePrefix, Vec2 at) {
  Figure figure;
  figure.warmUpSheet = sheet;
  figure.sprite = addSprite(field, KVAnimationTool::spriteFromCcz(sheet, ImageTypePng, 1), {.position = at});
  // Taken before any warm-up runs, because the animation changes the sprite's frame and showAtRest
  // needs the first one back.
  figure.restFrame = figure.sprite->getDisplayFrame();
  for (size_t direction = 0; direction < 3; ++direction) {
    figure.poses[direction] =
        addSprite(field, {.file = posePrefix + kPoseNames[direction] + ".png", .position = at, .visible = false});
  }
  return figure;
}

void LevelLayer10::startGame() {
  LevelLayer::startGame();
  roundNumber = 0;
  canAnswer = false;
  usePointsBoard();
  gameOverBanner.park();
  hideAllStudents();
  for (Figure* figure : {&trainee, &leftPartner, &rightPartner, &coach}) showAtRest(*figure);
  schedule("prepare", [this](float) { prepare(); }, 0, 0, kPrepareDelay);
  startBot();
}

// A restart can cut a warm-up or a pose short: every figure stands at rest.
void LevelLayer10::showAtRest(Figure& figure) {
  // For the coach this also drops an unfinished call script, with its time limit, since the script
  // runs on this sprite.
  figure.sprite->stopAllActions();
  figure.sprite->setDisplayFrame(figure.restFrame.get());
  figure.sprite->setVisible(true);
  for (engine::Sprite* pose : figure.poses) pose->setVisible(false);
}

void LevelLayer10::prepare() {
  for (Figure* figure : {&coach, &trainee, &leftPartner, &rightPartner}) {
    const std::string& sheet = figure->warmUpSheet;
    figure->sprite->runAction(engine::Repeat::create(
        KVAnimationTool::createAnimFormPngCcz(sheet, sheet, 1, kWarmUpFrameSeconds), kWarmUps));
  }
  schedule("coachShowTime", [this](float) { coachShowTime(); }, 0, 0, kFirstRoundDelay);
}

// No direction is called twice in a row within a series; a repeat moves on
// to the next direction.
void LevelLayer10::coachShowTime() {
  roundNumber += 1;
  callScript.clear();
  expectedCalls.clear();
  const int calls = callsInRound(roundNumber);
  for (int n = 0; n < calls; ++n) {
    int call = draw::below(3);
    // After Right a repeated Right becomes Left. The bot relies on this rule too: the coach goes
    // from pose to pose with no rest between, and CoachBot notes only changes, so it would miss a
    // repeat.
    if (!expectedCalls.empty() && call == expectedCalls.back()) call = call == Right ? Left : call + 1;
    expectedCalls.push_back(call);
    callScript.push_back(engine::DelayTime::create(kSecondsPerCall));
    callScript.push_back(callActions[static_cast<size_t>(call)]);
  }
  callScript.push_back(engine::DelayTime::create(kSecondsPerCall));
  callScript.push_back(callActions[Whistle]);
  callScript.push_back(engine::CallFunc::create([this] { coachActionDone(); }));
  // The limit covers the whole series, not each press. With 2 calls they come at 1 s and 2 s, the
  // whistle at 3 s and the end of the answers at 9 s.
  callScript.push_back(engine::DelayTime::create(kAnswerSecondsPerCall * static_cast<float>(calls)));
  callScript.push_back(engine::CallFunc::create([this] { answerDone(); }));
  coach.sprite->runAction(engine::Sequence::create(callScript));

  hideAllStudents();
  for (Figure* figure : {&trainee, &leftPartner, &rightPartner}) figure->sprite->setVisible(true);
}

void LevelLayer10::coachCall(int direction) {
  coach.sprite->setVisible(false);
  // Clearing the poses first leaves at most one showing. At the whistle none is left, so
  // coachPose() gives -1.
  for (engine::Sprite* pose : coach.poses) pose->setVisible(false);
  if (direction == Whistle) {
    audio().playEffect("levle_10_whistle.mp3");
    coach.sprite->setVisible(true);
    return;
  }
  sayDirection(direction);
  coach.poses[static_cast<size_t>(direction)]->setVisible(true);
}

void LevelLayer10::coachActionDone() {
  audio().playEffect("level_10_whistle.mp3");
  canAnswer = true;
}

void LevelLayer10::answerDone() {
  // canAnswer still set means the series was neither finished nor missed. A wrong press leaves the
  // script running, so without this check the tally would be asked for here as well as by
  // gameOver.
  if (canAnswer) showTally(engine::format("%d", score));
}

void LevelLayer10::hideAllStudents() {
  for (Figure* figure : {&trainee, &leftPartner, &rightPartner}) {
    // Hides the resting sprites along with the poses, so the caller has to show one or the other
    // afterwards.
    figure->sprite->setVisible(false);
    for (engine::Sprite* pose : figure->poses) pose->setVisible(false);
  }
}

void LevelLayer10::showPose(Figure& figure, int direction) {
  figure.poses[static_cast<size_t>(direction)]->setVisible(true);
}

void LevelLayer10::bottomButtonClicked(engine::Sprite* sender) {
  if (!canAnswer || expectedCalls.empty()) return;
  const int pressed = sender->getTag();
  const int expected = expectedCalls.front();
  hideAllStudents();
  // The partners and the voice give the expected direction even when the press is wrong; only the
  // trainee shows what was pressed.
  showPose(leftPartner, expected);
  showPose(rightPartner, expected);
  sayDirection(expected);
  if (pressed == expected) {
    expectedCalls.erase(expectedCalls.begin());
    showPose(trainee, expected);
    if (expectedCalls.empty()) {
      refreshScoreLabel();
      canAnswer = false;
      // Cancels the time limit still waiting in the script. If a first series is finished 1 s
      // after the whistle, 5 s of it remain; the next whistle blows 4.5 s later, and the old limit
      // would then end the game half a second into the new answers.
      coach.sprite->stopAllActions();
      schedule("coachShowTime", [this](float) { coachShowTime(); }, 0, 0, kNextRoundDelay);
      audio().playEffect("level_8_score.mp3");
    }
    return;
  }
  // Further presses and the script's time limit do nothing from here on. The banner comes after
  // 0.5 s and the tally after 2.5 s, which leaves 2 s to read it.
  canAnswer = false;
  showPose(trainee, pressed);
  schedule("showGameOverLabel", [this](float) { showGameOverLabel(); }, 0, 0, kBannerDelay);
  schedule("gameOver", [this](float) { gameOver(); }, 0, 0, kGameOverDelay);
  audio().playEffect("level_5_wrong.mp3");
}

void LevelLayer10::showGameOverLabel() { gameOverBanner.show("Game", "Over"); }

void LevelLayer10::refreshScoreLabel() {
  score += 1;
  showPoints(score);
}

// No clock runs on screen; the time limit is the last delay of the call script.
void LevelLayer10::refreshTimeLabel() {}

void LevelLayer10::gameOver() { showTally(engine::format("%d", score)); }

int LevelLayer10::poseShown(const Figure& figure) {
  for (size_t direction = 0; direction < 3; ++direction) {
    if (figure.poses[direction]->isVisible()) return static_cast<int>(direction);
  }
  return -1;
}

int LevelLayer10::coachPose() const { return poseShown(coach); }
int LevelLayer10::traineePose() const { return poseShown(trainee); }
int LevelLayer10::partnersPose() const {
  const int left = poseShown(leftPartner);
  return left == poseShown(rightPartner) ? left : -2;
}

void LevelLayer10::resetBot() { bot.reset(); }

void LevelLayer10::botStep(float dt) {
  if (!isPlaying) return;
  // Stepped before the whistle as well, because the bot learns the series only by watching the
  // poses.
  const int press = bot.step(dt, coachPose(), canAnswer);
  if (press >= 0) botTapButton(static_cast<size_t>(press));
}

}  // namespace quillop
