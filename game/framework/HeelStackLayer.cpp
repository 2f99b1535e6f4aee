/*
 * Runs a round in which a riding hammer is swung at a stack of heels under a foot, and the height
 * of the blow decides what happens. A tap starts the swing, which ends in hammerHit(); that picks
 * hitFoot(), or zoneAt() and applyZone(), which tilt a heel or knock it out. heelFly() then leads
 * to the drop, the topple or the tally. The flag canHit is cleared by the tap and given back once
 * the blow has played out, so blows are resolved one at a time.
 */
#include "game/framework/HeelStackLayer.h"

#include <algorithm>
#include <cmath>

#include "engine/action/DelayTime.h"
#include "engine/action/InstantActions.h"
#include "engine/action/MoveActions.h"
#include "engine/action/Repeat.h"
#include "engine/action/RotateActions.h"
#include "engine/action/Sequence.h"
#include "engine/audio/Audio.h"
#include "game/framework/PlayField.h"
#include "game/framework/SpriteDef.h"
#include "game/framework/TallyHandOver.h"
#include "game/framework/VisibleArea.h"

namespace quillop {

using engine::Vec2;

namespace {

constexpr float kOpeningSeconds = 2.0f;
constexpr float kClockTick = 0.017f;
constexpr int kUnitsPerTick = 31;
// At 31 units a tick the score passes this after 32226 ticks (31 * 32226 = 999006), about 548 s at
// 0.017 s each.
constexpr int kLastUnit = 999000;
constexpr float kTiltStep = 4;
constexpr float kTiltSeconds = 0.01f;
constexpr float kKnockOutDistance = 500;
constexpr float kDropSeconds = 0.2f;
constexpr float kTallyDelay = 0.8f;
constexpr float kParkedX = -999;
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kBruised{0, 0, 255};

engine::Audio& audio() { return engine::Audio::shared(); }

engine::RefPtr<engine::Action> call(std::function<void()> fn) { return engine::CallFunc::create(std::move(fn)); }

// The two moves cancel out, so each cycle ends where it began.
engine::RefPtr<engine::Action> upAndDown(float seconds, Vec2 away) {
  return engine::RepeatForever::create(
      engine::Sequence::create({engine::MoveBy::create(seconds, away), engine::MoveBy::create(seconds, -away)}));
}

}  // namespace

HeelStackLayer::HeelStackLayer(Numbers numbers) : numbers_(std::move(numbers)) {
  const std::string& art = numbers_.art;
  // Nothing of the play rides up the right side under the heads-up display's
  // column: the hammer rides at the left, and the skirt above is scenery.
  playField = addPlayField();
  // The order fixes the numbering: heel 0 is the lowest. heelSprites keeps them all for a restart,
  // while heels holds only those still in the stack.
  for (int k = 0; k < numbers_.heelCount; ++k) {
    engine::Sprite* heel = addSprite(*playField, {.file = art + "_heel.png"});
    heelSprites.push_back(heel);
    heels.push_back(heel);
  }
  footSprite = addSprite(*playField, {.file = art + "_foot.png", .anchor = {0, 0}});
  // Anchored at the top edge, so the hammer's position is the top of its picture and the swing
  // turns about that point.
  hammerSprite = addSprite(*playField, {.file = art + "_hammer.png", .anchor = {0.5f, 1}});
  swingSprite = addSprite(*playField, {.file = art + "_hammer.png", .anchor = {0.5f, 1}});
  starSprite = addSprite(*playField, {.file = art + "_star.png", .visible = false});
  airSprite = addSprite(*playField, {.file = art + "_air.png", .visible = false});
  topSprite = addSprite(*playField, {.file = art + "_top_bg.png", .position = {320, visible::bottom() + numbers_.topDecorationY}});

  hammerRide = upAndDown(numbers_.rideSeconds, {0, kRideHeight});
  swingAction = engine::Sequence::create({engine::RotateBy::create(0.2f, 160), engine::RotateBy::create(0.2f, -160)});
  // Kept as one object because setCanHit() stops the shake by its pointer.
  footShake = upAndDown(0.1f, {2, 0});
  resetHeel();
}

HeelStackLayer::~HeelStackLayer() = default;

void HeelStackLayer::startGame() {
  LevelLayer::startGame();
  score = 0;
  useStopwatchBoard();
  // This unschedules the clock, so it has to come before the schedule call below. It also stops
  // the actions that would have hidden the star and the air, so both are hidden by hand.
  resetHeel();
  hideStar();
  hideAir();
  scheduleOnce(&HeelStackLayer::prepareLater, kOpeningSeconds);
  schedule("refreshScoreLabel", [this](float) { refreshScoreLabel(); }, kClockTick, engine::kRepeatForever,
           kOpeningSeconds);
  startBot();
}

// Rebuilds the stack from heelSprites, which brings back the heels knocked out earlier. Taps stay
// off until prepare() allows them.
void HeelStackLayer::resetHeel() {
  const float b = visible::bottom();
  canHit = false;
  heels.clear();
  for (size_t k = 0; k < heelSprites.size(); ++k) {
    engine::Sprite* heel = heelSprites[k];
    heel->stopAllActions();
    heel->setPosition(numbers_.heelX, b + numbers_.lowestHeelY + numbers_.heelHeight * static_cast<float>(k));
    heel->setRotation(0);
    heels.push_back(heel);
  }
  footSprite->stopAllActions();
  footSprite->setRotation(0);
  footSprite->setColor(kWhite);
  footSprite->setPosition(numbers_.footHome.x, b + numbers_.footHome.y);
  hammerSprite->stopAllActions();
  // A restart during a swing finds the hammer paused by hammerStop(); without this the ride that
  // prepare() starts would stand still.
  hammerSprite->resumeSchedulerAndActions();
  hammerSprite->setVisible(true);
  hammerSprite->setPosition(numbers_.hammerHome.x, b + numbers_.hammerHome.y);
  // A restart in the middle of a swing must not resolve that blow.
  swingSprite->stopAllActions();
  swingSprite->setRotation(0);
  swingSprite->setPosition(kParkedX, b + numbers_.hammerHome.y);
  starSprite->stopAllActions();
  airSprite->stopAllActions();
  unschedule("refreshScoreLabel");
}

void HeelStackLayer::prepareLater(float) { prepare(); }

void HeelStackLayer::prepare() {
  canHit = true;
  hammerSprite->runAction(hammerRide);
}

// The hammer is hidden and paused, which keeps its height at the tap while swingSprite swings in
// its place for 0.4 s. Then the star shows, the blow is resolved, and the star goes 0.2 s later.
void HeelStackLayer::bottomButtonClicked(engine::Sprite*) {
  if (!canHit) return;
  canHit = false;
  hammerSprite->setVisible(false);
  hammerStop();
  audio().playEffect("level_7_wave.mp3");
  swingSprite->setPosition(hammerSprite->getPosition());
  swingSprite->runAction(engine::Sequence::create({swingAction, call([this] { showStar(); }),
                                                   call([this] { hammerHit(); }), engine::DelayTime::create(0.2f),
                                                   call([this] { hideStar(); })}));
}

void HeelStackLayer::hammerStop() { hammerSprite->pauseSchedulerAndActions(); }

void HeelStackLayer::hammerHit() {
  audio().playEffect("level_7_hit.mp3");
  hammerSprite->resumeSchedulerAndActions();
  hammerSprite->setVisible(true);
  swingSprite->setPosition(kParkedX, visible::bottom() + numbers_.hammerHome.y);

  // The hammer has not moved since it was resumed, so this is still its height at the tap. The
  // foot drops with every heel lost, so its height is read afresh and tested before the zones.
  const float h = hammerHeight();
  if (h - footHeight() > numbers_.footHitMargin) {
    hitFoot(h);
    return;
  }
  applyZone(zoneAt(h));
}

// Loses the round. canHit stays false, and the foot waits, hops and tips over before instantOut()
// is called 1.6 s later.
void HeelStackLayer::hitFoot(float h) {
  disableTouch();
  unschedule("refreshScoreLabel");
  footSprite->setColor(kBruised);
  // The flash sits at the blow's height on every screen shape.
  engine::Sprite* flash = addSprite(*playField, {.file = "level_7_hit_foot.png", .position = {200, visible::bottom() + h},
                                            .visible = false});
  flash->runAction(engine::Sequence::create({engine::Show::create(), engine::DelayTime::create(0.1f),
                                             engine::Hide::create()}));
  audio().playEffect("level_7_hit_foot.mp3");
  instantOutType = InstantOutMistake;
  footSprite->runAction(engine::Sequence::create({
      engine::DelayTime::create(0.5f),
      call([this] { playFallSound(); }),
      engine::MoveBy::create(0.1f, {20, 20}),
      engine::MoveBy::create(0.1f, {20, -20}),
      engine::RotateBy::create(0.4f, -90),
      engine::DelayTime::create(0.5f),
      call([this] { instantOut(); }),
  }));
}

// Heel k spans 345 + H k to 345 + H (k + 1) in thirds of H / 3; the top
// heel's upper third reaches two thirds further. A limit belongs to the zone
// below it.
HeelStackLayer::Zone HeelStackLayer::zoneAt(double h) const {
  const double third = static_cast<double>(numbers_.heelHeight) / 3;
  const int topThird = 3 * numbers_.heelCount - 1;
  // With kLowestBlow at 345 and a heelHeight of 90, h = 400 is above 375 but within 405, so j = 1
  // gives heel 0, Middle. A blow below 345 counts as heel 0, Lower. The cast needs Lower, Middle
  // and Upper to be numbered 0, 1 and 2.
  for (int j = 0; j < topThird; ++j) {
    if (h <= kLowestBlow + (j + 1) * third) return {j / 3, static_cast<Third>(j % 3)};
  }
  if (h <= kLowestBlow + (topThird + 2) * third) return {numbers_.heelCount - 1, Third::Upper};
  return {-1, Third::Above};
}

// Zones are fixed heights while the stack shrinks, so heel k of a zone may no longer be there.
// Branches that start an action return and leave canHit to the end of that action; a blow that
// changes nothing drops out of the switch and allows taps at once.
void HeelStackLayer::applyZone(Zone zone) {
  const int n = static_cast<int>(heels.size());
  const int k = zone.heel;
  const int top = numbers_.heelCount - 1;
  // Once the stack is cleared there is nothing left to act on.
  if (zone.third == Third::Above || n == 0) {
    canHit = true;
    return;
  }
  switch (zone.third) {
    case Third::Lower:
      if (k == 0) {
        // The lowest heel has no neighbour below, so it turns alone, and a heel already at -4 goes
        // no further.
        if (rotationOf(0) != -4) return tilt(0, -kTiltStep);
      } else if (n <= k) {
        // Heel k is missing, so the blow can only catch heel k - 1, and only when that is the top
        // of the stack. rotationOf() gives 0 past the end, which is why k - 1 < n is tested as
        // well.
        const int below = rotationOf(static_cast<size_t>(k - 1));
        if (k - 1 < n && (below == 0 || below == -4)) return tilt(k - 1, kTiltStep);
      } else if (rotationOf(static_cast<size_t>(k)) == 4) {
        return tilt(k, -kTiltStep);
      } else if (rotationOf(static_cast<size_t>(k)) == 0) {
        // A blow just above the joint of two heels turns both, in opposite directions.
        tilt(k, -kTiltStep);
        return tilt(k - 1, kTiltStep);
      }
      break;
    case Third::Middle:
      if (k < n) return knockOut(k);
      break;
    case Third::Upper:
      if (n <= k) break;
      if (k == top) {
        const int r = rotationOf(static_cast<size_t>(k));
        if (r == -4 || r == 0) return tilt(k, kTiltStep);
      } else if (rotationOf(static_cast<size_t>(k)) == -4) {
        return tilt(k, kTiltStep);
      } else if (rotationOf(static_cast<size_t>(k)) == 0 && n >= k + 2) {
        // The same joint struck from below. It needs a heel above, hence n >= k + 2; an upright
        // heel on top of a shortened stack is left as it is.
        tilt(k, kTiltStep);
        return tilt(k + 1, -kTiltStep);
      }
      break;
    case Third::Above:
      break;
  }
  canHit = true;
}

// k must be the index of a heel still in the stack. When one blow tilts two heels, setCanHit()
// runs twice, which it allows for.
void HeelStackLayer::tilt(int k, float degrees) {
  heels[static_cast<size_t>(k)]->runAction(
      engine::Sequence::create({engine::RotateBy::create(kTiltSeconds, degrees), call([this] { setCanHit(); })}));
}

void HeelStackLayer::knockOut(int k) {
  engine::Sprite* heel = heels[static_cast<size_t>(k)];
  heel->runAction(engine::Sequence::create(
      {engine::MoveBy::create(0.1f, {kKnockOutDistance, 0}), call([this, heel] { heelFly(heel); })}));
}

void HeelStackLayer::heelFly(engine::Sprite* heel) {
  const auto found = std::find(heels.begin(), heels.end(), heel);
  if (found == heels.end()) return;
  // After the erase this index belongs to the heel that stood just above, so the drop starts
  // there.
  const size_t gone = static_cast<size_t>(found - heels.begin());
  heels.erase(found);
  if (heels.empty() && numbers_.clockStopsWithLastHeel) unschedule("refreshScoreLabel");

  const Vec2 drop(0, -numbers_.heelHeight);
  // The drops follow one another upwards: with 4 heels left, the top one (i = 3) falls from 0.6 to
  // 0.8 s and the foot from 0.8 to 1.0 s.
  for (size_t i = gone; i < heels.size(); ++i) {
    heels[i]->runAction(engine::Sequence::create({engine::DelayTime::create(kDropSeconds * static_cast<float>(i)),
                                                  engine::MoveBy::create(kDropSeconds, drop),
                                                  call([this] { playEffectDown(); })}));
  }

  // The heel knocked out has left the list, so its own tilt no longer counts; a tilt in any other
  // heel brings the foot down.
  if (anyTilted()) {
    topple();
    return;
  }
  const size_t left = heels.size();
  footSprite->runAction(engine::Sequence::create({
      engine::DelayTime::create(kDropSeconds * static_cast<float>(left)),
      engine::MoveBy::create(kDropSeconds, drop),
      call([this] { showAir(); }),
      // The last landing wins the round: the hammer swings no more.
      call([this, left] {
        if (left > 0) setCanHit();
      }),
      engine::DelayTime::create(0.3f),
      call([this] { hideAir(); }),
  }));
  // With no heel left the foot lands at 0.2 s and the air goes at 0.5 s, both before the tally.
  if (left == 0) scheduleOnce(&HeelStackLayer::gameOverLater, kTallyDelay);
}

void HeelStackLayer::topple() {
  instantOutType = InstantOutTimeout;
  footSprite->runAction(engine::Sequence::create({
      engine::MoveBy::create(0.2f, {0, -numbers_.heelHeight}),
      engine::MoveBy::create(0.2f, {0, 10}),
      engine::MoveBy::create(0.2f, {0, -15}),
      engine::RotateBy::create(0.4f, -90),
      engine::DelayTime::create(0.5f),
      call([this] { instantOut(); }),
  }));
  playFallSound();
}

// Allows taps again and matches the foot's shake to the stack. The shake can be cut off up to 2
// points to the side, so x is set back, and the old run is stopped before a new one starts.
void HeelStackLayer::setCanHit() {
  canHit = true;
  footSprite->setPositionX(numbers_.footHome.x);
  footSprite->stopAction(footShake.get());
  if (anyTilted()) footSprite->runAction(footShake);
}

bool HeelStackLayer::anyTilted() const {
  for (size_t k = 0; k < heels.size(); ++k) {
    if (rotationOf(k) != 0) return true;
  }
  return false;
}

int HeelStackLayer::rotationOf(size_t k) const {
  // Rounded because turning in steps can leave a fraction, while the callers compare with exactly
  // -4, 0 and 4.
  return k < heels.size() ? static_cast<int>(std::lround(heels[k]->getRotation())) : 0;
}

// Heights count from the bottom of the visible area, so the same limits hold on every screen
// shape.
float HeelStackLayer::hammerHeight() const { return hammerSprite->getPositionY() - visible::bottom(); }
float HeelStackLayer::footHeight() const { return footSprite->getPositionY() - visible::bottom(); }

void HeelStackLayer::showStar() {
  starSprite->setPosition(hammerSprite->getPositionX() + 100, hammerSprite->getPositionY() - 100);
  starSprite->setVisible(true);
}

void HeelStackLayer::hideStar() { starSprite->setVisible(false); }

void HeelStackLayer::showAir() {
  airSprite->setPosition(footSprite->getPositionX() + 200, footSprite->getPositionY());
  airSprite->setVisible(true);
  audio().playEffect("level_7_foot_down.mp3");
}

void HeelStackLayer::hideAir() { airSprite->setVisible(false); }

void HeelStackLayer::playEffectDown() { audio().playEffect("level_7_down.mp3"); }

void HeelStackLayer::playFallSound() {
  footSprite->setColor(kWhite);
  audio().playEffect("level_7_fall.mp3");
}

// Each path that gets here has set instantOutType first.
void HeelStackLayer::instantOut() { instantOutAnimate(); }

// The clock shows the time before this tick, then moves on by 31 units.
void HeelStackLayer::refreshScoreLabel() {
  if (score < kLastUnit) {
    showStopwatch(score);
    score += kUnitsPerTick;
    return;
  }
  unschedule("refreshScoreLabel");
  instantOutType = InstantOutTimeout;
  instantOut();
}

void HeelStackLayer::refreshTimeLabel() {}

void HeelStackLayer::gameOverLater(float) { gameOver(); }

// Only whole thousands count: a score of 12431 shows "12".
void HeelStackLayer::gameOver() { showTally(std::to_string(score / 1000)); }

void HeelStackLayer::resetBot() { bot.reset(); }

// The bot aims where a blow helps: the opposite edge of a tilted heel, else
// the middle of any heel below the foot.
void HeelStackLayer::botStep(float dt) {
  const double third = static_cast<double>(numbers_.heelHeight) / 3;
  const auto lowerEdge = [&](size_t k) { return kLowestBlow + static_cast<double>(numbers_.heelHeight) * static_cast<double>(k); };
  std::vector<double> aims;
  // Straightening comes first, since knocking out one heel while another is tilted loses the
  // round. For heel 1 with a heelHeight of 90 the lower edge is 435, so the aim is 510 for a tilt
  // of -4 and 450 for a tilt of 4.
  for (size_t k = 0; k < heels.size() && aims.empty(); ++k) {
    if (rotationOf(k) == -4) aims.push_back(lowerEdge(k) + 2.5 * third);
    if (rotationOf(k) == 4) aims.push_back(lowerEdge(k) + 0.5 * third);
  }
  if (aims.empty()) {
    for (size_t k = 0; k < heels.size(); ++k) aims.push_back(lowerEdge(k) + 1.5 * third);
  }
  // The bot is told canHit and taps the button, so it is held to the same rule as a player.
  if (bot.step(dt, canHit, hammerHeight(), aims)) botTapButton(0);
}

}  // namespace quillop
