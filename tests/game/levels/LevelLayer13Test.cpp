/*
 * Checks a shooting gallery in which twelve waves of cups come up in turn and a tap fires at the
 * last cup of cupsStanding(). A hit cup leaves that list at once but stays on the field, jumps,
 * then falls as a physics body until it rolls out of sight. A tap with no cup standing is a
 * miss-fire that ends the game, except between a wave's rating and the next wave, where it is
 * ignored. The clock runs while cups stand, and the tally gets its whole seconds. Tests predict
 * waves by replaying the draws with waveDraw().
 */
#include "game/levels/LevelLayer13.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "game/core/Common.h"
#include "game/core/LevelManager.h"
#include "game/screens/CalcScoreLayer.h"
#include "game/screens/InstantOutLayer.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

using engine::Vec2;

// SetUp() seeds with the same number, so a test that has drawn nothing is already at the start of
// this stream.
constexpr long kSeed = testing::kLevelSeed;
// Cups per wave, in the order the waves are listed.
const std::vector<size_t> kWaveSizes = {9, 4, 8, 5, 2, 5, 11, 7, 10, 6, 4, 11};

// The wave index the level draws from one lrand48 result with n waves left.
size_t waveDraw(long r, size_t n) {
  // In float the largest draws round up to 1.0, so the product below can be 100 instead of 99; the
  // remainder keeps the index below n all the same.
  const float unit = static_cast<float>(r) * std::ldexp(1.0f, -31);
  // A unit of 0.5 gives 50, and with 12 waves left 50 % 12 picks index 2.
  return static_cast<unsigned>(std::floor(unit * 100)) % static_cast<unsigned>(n);
}

class LevelLayer13Test : public testing::LevelTest<LevelLayer13, 13> {
 protected:
  // A shot takes a step for the finger down and one for the finger up, so time and the wave's
  // clock move on between shots.
  void fire(size_t button = 0) { press(button); }
  // Steps until a wave stands (at most `seconds`); false if none came.
  bool waitForWave(float seconds = 3) {
    for (int step = 0; step < static_cast<int>(seconds * 60); ++step) {
      if (!game->cupsStanding().empty()) return true;
      // The tally on screen means the last wave is over; giving up here ends the loop over all
      // waves in the twelve-wave test.
      if (tally() != nullptr) return false;
      driver.step();
    }
    return !game->cupsStanding().empty();
  }
  // Shoots every cup of the standing wave, one tap at a time.
  void clearWave() {
    // Counted up front, since the list loses a cup with each shot; one tap too many would be a
    // miss-fire.
    const size_t cups = game->cupsStanding().size();
    for (size_t shot = 0; shot < cups; ++shot) fire(shot % 2);
  }
  int gunShots() const {
    return static_cast<int>(std::count(sound->started().begin(), sound->started().end(), "level_13_gun.mp3"));
  }
  // Shoots once at the first wave; the cup it hit, or null when none came.
  engine::Sprite* shootAtFirstWave() {
    if (!waitForWave()) return nullptr;
    // Shots take the cup at the back of the list, so it has to be noted before firing.
    engine::Sprite* cup = game->cupsStanding().back();
    fire();
    return cup;
  }
  // The body that moves a sprite; null when it has none.
  b2Body* bodyOf(const engine::Sprite* sprite) const {
    // The level stores the sprite's address in its body's user data; the walk along Box2D's body
    // list ends at null for a cup that has no body yet.
    b2Body* body = game->physics()->GetBodyList();
    while (body != nullptr && body->GetUserData().pointer != reinterpret_cast<uintptr_t>(sprite)) body = body->GetNext();
    return body;
  }
  // Cups (tag above 100) on the play field.
  size_t cupChildren() const {
    const auto& children = game->field()->getChildren();
    return static_cast<size_t>(
        std::count_if(children.begin(), children.end(), [](const auto& child) { return child->getTag() > 100; }));
  }
};

TEST_F(LevelLayer13Test, TheFirstWaveIsTheSeededDrawAndStandsOnItsShelves) {
  start();
  srand48(kSeed);
  const size_t expected = waveDraw(lrand48(), 12);
  // Seeded again after the test's own draw, so the level's first draw gives the same wave.
  srand48(kSeed);
  ASSERT_TRUE(waitForWave());
  EXPECT_EQ(game->cupsStanding().size(), kWaveSizes[expected]);
  EXPECT_EQ(game->wavesLeft().size(), 11u);

  const float bottom = engine::Director::shared().getVisibleOrigin().y;
  float lastShelfY = 0;
  for (const engine::Sprite* cup : game->cupsStanding()) {
    const float y = cup->getPositionY() - bottom;
    // Lower 322 / 101, middle 466 / 102, upper 610 / 103; lower shelves first.
    const int shelf = y == 322 ? 0 : y == 466 ? 1 : y == 610 ? 2 : -1;
    ASSERT_GE(shelf, 0) << "cup at y " << y;
    EXPECT_EQ(cup->getTag(), 101 + shelf);
    EXPECT_EQ(cup->getZOrder(), 10);
    // Lower shelves come first in the list, so shooting from its back clears the upper shelves
    // first.
    EXPECT_GE(y, lastShelfY);
    lastShelfY = y;
  }
}

TEST_F(LevelLayer13Test, FiringBeforeTheFirstWaveIsAnInstantLoss) {
  start();
  // One step past the opening: the round is in play but its first wave has not come.
  driver.step(testing::kStepsBeforePlay + 1);
  ASSERT_TRUE(game->playing());
  ASSERT_TRUE(game->cupsStanding().empty());
  fire();
  EXPECT_EQ(gunShots(), 1);
  EXPECT_TRUE(game->stopped());
  EXPECT_FALSE(game->isTouchEnabled());
  EXPECT_FALSE(game->pauseButton()->isEnabled());
  EXPECT_FALSE(game->restartButton()->isEnabled());
  // A tap that reaches the level by another way (the bot's) fires nothing more.
  game->bottomButtonClicked(game->buttons()[1].get());
  EXPECT_EQ(gunShots(), 1);

  // The first wave's timer still runs out, but no wave is shown.
  driver.wait(1.0f);
  EXPECT_TRUE(game->cupsStanding().empty());
  driver.wait(2.5f);
  EXPECT_NE(instantOut(), nullptr) << runningLayerClass();
}

TEST_F(LevelLayer13Test, TwoFingersInOneEventFireTwoShots) {
  start();
  ASSERT_TRUE(waitForWave());
  const size_t before = game->cupsStanding().size();
  const engine::Sprite* last = game->cupsStanding()[before - 1];
  // The smallest wave has two cups, so index before - 2 is valid.
  const engine::Sprite* nextToLast = game->cupsStanding()[before - 2];
  // Both fingers are put down before the step, so that they reach the level in one event.
  driver.down(0, buttonCentre(0));
  driver.down(1, buttonCentre(1));
  driver.step();
  EXPECT_EQ(game->cupsStanding().size(), before - 2);
  EXPECT_EQ(gunShots(), 2);
  EXPECT_EQ(last->getZOrder(), 0);
  EXPECT_EQ(nextToLast->getZOrder(), 0);
  EXPECT_FALSE(game->stopped());
}

struct FingersCase {
  const char* name;
  int fingers;
  size_t cupsLeft;  // standing when the fingers land
  bool missFire;
};

class FingersTogether : public LevelLayer13Test, public ::testing::WithParamInterface<FingersCase> {};

TEST_P(FingersTogether, EachFingerTakesACupAndAFingerTooManyMissFires) {
  start();
  ASSERT_TRUE(waitForWave());
  while (game->cupsStanding().size() > GetParam().cupsLeft) fire();
  // Also catches a first wave that has fewer cups than the case asks for.
  ASSERT_EQ(game->cupsStanding().size(), GetParam().cupsLeft);
  const int shotsBefore = gunShots();
  for (int finger = 0; finger < GetParam().fingers; ++finger) {
    // Fingers 0 and 1 land on buttons 0 and 1; fingers 2 and 3 land on the same two buttons 40
    // points further right, so no two share a spot.
    const size_t button = static_cast<size_t>(finger % 2);
    driver.down(finger, buttonCentre(button) + Vec2(static_cast<float>(finger / 2) * 40, 0));
  }
  driver.step();
  // After a miss-fire the game is over: later fingers of its event fire nothing.
  const int fired = std::min(GetParam().fingers, static_cast<int>(GetParam().cupsLeft) + 1);
  // Four fingers on two cups fire three shots: two hits and the miss-fire that ends the game.
  EXPECT_EQ(gunShots(), shotsBefore + fired);
  const size_t hit = std::min(static_cast<size_t>(GetParam().fingers), GetParam().cupsLeft);
  EXPECT_EQ(game->cupsStanding().size(), GetParam().cupsLeft - hit);
  EXPECT_EQ(game->stopped(), GetParam().missFire);
}

// GoogleTest names may hold only letters, digits and underscores, hence the underscores in the
// case names.
INSTANTIATE_TEST_SUITE_P(Counts, FingersTogether,
                         ::testing::Values(FingersCase{"two_of_three", 2, 3, false},
                                           FingersCase{"two_clear_the_wave", 2, 2, false},
                                           FingersCase{"three_on_one_shelf_of_four", 3, 4, false},
                                           FingersCase{"three_for_two_cups", 3, 2, true},
                                           FingersCase{"four_for_two_cups", 4, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLayer13Test, TheWorldPullsDownAndLeftOverALedgeAcrossTheGallery) {
  start();
  const b2World* world = game->physics();
  ASSERT_NE(world, nullptr);
  // The slight pull to the left is what rolls fallen cups off that side of the screen.
  EXPECT_FLOAT_EQ(world->GetGravity().x, -5);
  EXPECT_FLOAT_EQ(world->GetGravity().y, -200);
  EXPECT_TRUE(world->GetAllowSleeping());
  EXPECT_TRUE(world->GetContinuousPhysics());
  ASSERT_EQ(world->GetBodyCount(), 1);
  const b2Body* ground = world->GetBodyList();
  EXPECT_EQ(ground->GetType(), b2_staticBody);
  const auto* edge = dynamic_cast<const b2EdgeShape*>(ground->GetFixtureList()->GetShape());
  ASSERT_NE(edge, nullptr);
  // 32 points make a metre: with a visible origin of 0 the ledge lies at 450 / 32 = 14.0625 m, and
  // it runs from -480 to 1120 points.
  const float ledge = (engine::Director::shared().getVisibleOrigin().y + 450) / 32;
  EXPECT_FLOAT_EQ(edge->m_vertex1.x, -15);
  EXPECT_FLOAT_EQ(edge->m_vertex2.x, 35);
  EXPECT_FLOAT_EQ(edge->m_vertex1.y, ledge);
  EXPECT_FLOAT_EQ(edge->m_vertex2.y, ledge);
}

TEST_F(LevelLayer13Test, AShotCupFallsAsABallOfOneMetreWhoseBouncesDieOut) {
  start();
  engine::Sprite* cup = shootAtFirstWave();
  ASSERT_NE(cup, nullptr);
  // The cup gets its body only after a 0.1 s wait and a 0.05 s jump, so looking sooner would find
  // none.
  driver.wait(0.2f);
  b2Body* body = bodyOf(cup);
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->GetType(), b2_dynamicBody);
  const b2Fixture* fixture = body->GetFixtureList();
  ASSERT_EQ(fixture->GetType(), b2Shape::e_circle);
  EXPECT_FLOAT_EQ(fixture->GetShape()->m_radius, 1);
  EXPECT_FLOAT_EQ(fixture->GetDensity(), 100);
  EXPECT_FLOAT_EQ(fixture->GetFriction(), 0.05f);
  EXPECT_FLOAT_EQ(fixture->GetRestitution(), 0.5f);
  EXPECT_EQ(fixture->GetFilterData().categoryBits, 1);
  EXPECT_EQ(fixture->GetFilterData().maskBits, 0xFFFF);
  // The sprite follows the body, in points, turning the other way.
  const b2Vec2 at = body->GetPosition();
  EXPECT_FLOAT_EQ(cup->getPositionX(), at.x * 32);
  EXPECT_FLOAT_EQ(cup->getPositionY(), at.y * 32);
  EXPECT_FLOAT_EQ(cup->getRotation(), -(body->GetAngle() * 57.29578f));

  // Its bounces die out: once down it rolls along the ledge instead of
  // hopping a hair above it on every step, which would cost a sub-step of
  // continuous collision each time.
  driver.wait(1.0f);
  ASSERT_EQ(bodyOf(cup), body) << "still on the ledge";
  const float restingY = cup->getPositionY();
  for (int step = 0; step < 20; ++step) {
    driver.step();
    EXPECT_NEAR(body->GetLinearVelocity().y, 0, 0.5f) << "step " << step;
    EXPECT_NEAR(cup->getPositionY(), restingY, 0.5f) << "step " << step;
  }
}

TEST_F(LevelLayer13Test, AShotHolesTheLastCupWhichJumpsThenRollsOutOfSight) {
  start();
  ASSERT_TRUE(waitForWave());
  engine::Sprite* cup = game->cupsStanding().back();
  const Vec2 stoodAt = cup->getPosition();
  const size_t before = game->cupsStanding().size();
  fire();
  EXPECT_EQ(game->cupsStanding().size(), before - 1);
  EXPECT_EQ(std::find(game->cupsStanding().begin(), game->cupsStanding().end(), cup), game->cupsStanding().end());
  EXPECT_EQ(cup->getZOrder(), 0);
  EXPECT_EQ(cup->getChildren().size(), 2u) << "holes and the muzzle light";

  // 0.1 s wait and a 0.05 s jump of 300 points, then a body of its own.
  driver.wait(0.2f);
  // The jump ends 300 points up; in the first 0.05 s of falling, gravity of 200 takes off about
  // 0.25 m, or 8 points, so 200 is a wide margin.
  EXPECT_GT(cup->getPositionY(), stoodAt.y + 200);
  EXPECT_EQ(game->physics()->GetBodyCount(), 2);
  EXPECT_FLOAT_EQ(cup->getScale(), 0.8f);
  driver.wait(0.3f);
  EXPECT_TRUE(sound->wasStarted("level_13_down.mp3"));

  // It rolls off the screen's left edge, where it and its body are taken
  // out; until then it stays in the field.
  const engine::RefPtr<engine::Sprite> held(cup);
  // The loop gives up after 10 s. held keeps the sprite alive once the field lets go of it, so its
  // parent and position can still be read.
  for (int step = 0; step < 10 * 60 && held->getParent() == game->field(); ++step) driver.step();
  EXPECT_EQ(held->getParent(), nullptr);
  // 32 points is the ball's radius of one metre, so the whole ball is past the edge.
  EXPECT_LT(held->getPositionX(), engine::Director::shared().getVisibleOrigin().x - 32) << "it went out of sight first";
  EXPECT_EQ(game->physics()->GetBodyCount(), 1) << "the ledge's alone";
}

TEST_F(LevelLayer13Test, PauseFreezesTheClockAndTheFallingCups) {
  start();
  engine::Sprite* cup = shootAtFirstWave();
  ASSERT_NE(cup, nullptr);
  driver.wait(0.25f);
  game->pauseMenuClicked(game->pauseButton());
  driver.step();
  const Vec2 heldAt = cup->getPosition();
  const int units = game->totalUnits();
  driver.wait(1.0f);
  EXPECT_EQ(cup->getPosition(), heldAt);
  EXPECT_EQ(game->totalUnits(), units);

  // Passing 1 sets the game going again; the checks below see the cup move and the clock run on.
  LevelLayer::operateAllSchedulerAndActions(game, 1);
  driver.wait(0.2f);
  EXPECT_NE(cup->getPosition(), heldAt);
  EXPECT_GT(game->totalUnits(), units);
}

TEST_F(LevelLayer13Test, ARestartBetweenTheRatingAndTheNextWaveStillLosesOnATapBeforeTheFirstWave) {
  start();
  ASSERT_TRUE(waitForWave());
  clearWave();
  driver.wait(0.6f);
  // In this state taps are ignored, so the restart has to reset it; otherwise the early tap below
  // would not lose.
  ASSERT_TRUE(game->cleared());
  game->refreshMenuClicked(game->restartButton());
  ASSERT_TRUE(reachPlay());
  ASSERT_TRUE(game->cupsStanding().empty());
  const int shotsBefore = gunShots();
  fire();
  EXPECT_EQ(gunShots(), shotsBefore + 1);
  EXPECT_TRUE(game->stopped());
  EXPECT_TRUE(reachInstantOut(60 * 4)) << runningLayerClass();
}

struct ClearedWaveTap {
  const char* name;
  float afterLastShot;  // seconds
  bool missFire;
};

class TapAfterAWave : public LevelLayer13Test, public ::testing::WithParamInterface<ClearedWaveTap> {};

TEST_P(TapAfterAWave, BeforeTheRatingIsAMissFireAfterItIsIgnored) {
  start();
  ASSERT_TRUE(waitForWave());
  clearWave();
  ASSERT_TRUE(game->cupsStanding().empty());
  driver.wait(GetParam().afterLastShot);
  const int shotsBefore = gunShots();
  fire();
  EXPECT_EQ(game->stopped(), GetParam().missFire);
  EXPECT_EQ(gunShots(), shotsBefore + (GetParam().missFire ? 1 : 0));
  // A miss-fire also cancels the rating and the next wave.
  driver.wait(0.8f);
  // For the 0.6 s case this is 1.4 s after the last shot, past the next wave's arrival, so cups
  // stand unless a miss-fire cancelled them.
  EXPECT_EQ(!game->cupsStanding().empty(), !GetParam().missFire);
  EXPECT_EQ(sound->wasStarted("perfect.mp3") || sound->wasStarted("great.mp3") ||
                sound->wasStarted("good.mp3") || sound->wasStarted("okay.mp3"),
            !GetParam().missFire);
}

// The rating comes about 0.5 s after the last shot and the next wave about 1 s after it; the four
// delays lie on both sides of the rating.
INSTANTIATE_TEST_SUITE_P(Moments, TapAfterAWave,
                         ::testing::Values(ClearedWaveTap{"at_once", 0, true},
                                           ClearedWaveTap{"before_the_rating", 0.4f, true},
                                           ClearedWaveTap{"after_the_rating", 0.6f, false},
                                           ClearedWaveTap{"just_before_the_next_wave", 0.9f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RatingCase {
  int waveTime;
  const char* word;
};

class WaveRating : public ::testing::TestWithParam<RatingCase> {};

TEST_P(WaveRating, TheFasterTheWaveTheBetterTheWord) {
  // Compares the characters; EXPECT_EQ on C strings would compare addresses.
  EXPECT_STREQ(ratingName(LevelLayer13::ratingFor(GetParam().waveTime)), GetParam().word);
}

// 800, 1000 and 1200 still earn the better word; 31 is a single tick.
INSTANTIATE_TEST_SUITE_P(Bounds, WaveRating,
                         ::testing::Values(RatingCase{31, "perfect"}, RatingCase{800, "perfect"},
                                           RatingCase{801, "great"}, RatingCase{1000, "great"},
                                           RatingCase{1001, "good"}, RatingCase{1200, "good"},
                                           RatingCase{1201, "okay"}, RatingCase{9000, "okay"}),
                         [](const auto& info) { return "units_" + std::to_string(info.param.waveTime); });

TEST_F(LevelLayer13Test, TheRatingShowsItsWordAndCircleForFourTenthsOfASecond) {
  start();
  ASSERT_TRUE(waitForWave());
  clearWave();
  const Rating rating = LevelLayer13::ratingFor(game->timeOnWave());
  const std::string word = ratingName(rating);
  driver.wait(0.55f);
  EXPECT_TRUE(game->cleared());
  EXPECT_TRUE(sound->wasStarted(word + ".mp3")) << word;
  const RatingMarks& marks = game->ratings();
  EXPECT_TRUE(marks.circle()->isVisible());
  for (Rating each : {Rating::Perfect, Rating::Great, Rating::Good, Rating::Okay}) {
    EXPECT_EQ(marks.word(each)->isVisible(), each == rating) << ratingName(each);
  }
  // 0.95 s after the last shot: the 0.4 s of showing are over and the next wave is not yet due.
  driver.wait(0.4f);
  EXPECT_FALSE(marks.word(rating)->isVisible());
  EXPECT_FALSE(marks.circle()->isVisible());
}

struct TickCase {
  int ticks;
  const char* seconds;
  const char* hundredths;
};

class ScoreTicks : public LevelLayer13Test, public ::testing::WithParamInterface<TickCase> {};

TEST_P(ScoreTicks, EachTickAddsThirtyOneUnitsShownAsSecondsAndHundredths) {
  start();
  // Calls the tick itself without stepping time, so the count is exact and independent of frames.
  for (int tick = 0; tick < GetParam().ticks; ++tick) game->refreshScoreLabel();
  EXPECT_EQ(game->totalUnits(), 31 * GetParam().ticks);
  EXPECT_EQ(game->timeOnWave(), 31 * GetParam().ticks);
  EXPECT_EQ(game->secondsText(), GetParam().seconds);
  EXPECT_EQ(game->hundredthsText(), GetParam().hundredths);
}

// Both parts are cut off, not rounded: 33 ticks make 1023 units, shown as 01 and 02, and 258 ticks
// make 7998, shown as 07 and 99, not 08 and 00.
INSTANTIATE_TEST_SUITE_P(Counts, ScoreTicks,
                         ::testing::Values(TickCase{1, "00", "03"}, TickCase{33, "01", "02"},
                                           TickCase{258, "07", "99"}, TickCase{323, "10", "01"}),
                         [](const auto& info) { return "ticks_" + std::to_string(info.param.ticks); });

TEST_F(LevelLayer13Test, TheClockRunsOnlyWhileCupsStand) {
  start();
  ASSERT_TRUE(waitForWave());
  driver.wait(0.5f);
  const int standing = game->totalUnits();
  EXPECT_GT(standing, 0);
  clearWave();
  const int cleared = game->totalUnits();
  driver.wait(0.9f);
  EXPECT_EQ(game->totalUnits(), cleared);
  EXPECT_EQ(game->timeOnWave(), cleared) << "the first wave is the whole count so far";
  // The next wave starts its own count and the total goes on from where it was.
  ASSERT_TRUE(waitForWave(0.2f));
  driver.wait(0.1f);
  EXPECT_GT(game->timeOnWave(), 0);
  EXPECT_EQ(game->totalUnits(), cleared + game->timeOnWave());
}

TEST_F(LevelLayer13Test, TwelveWavesEachShownOnceThenTheTallyGetsWholeSeconds) {
  // The order follows one draw per wave from those not shown yet.
  std::vector<size_t> left = kWaveSizes;
  std::vector<size_t> order;
  while (!left.empty()) {
    const size_t pick = waveDraw(lrand48(), left.size());
    order.push_back(left[pick]);
    // Closing the gap keeps the remaining waves in order; the next index counts within this
    // shorter list.
    left.erase(left.begin() + static_cast<long>(pick));
  }
  srand48(kSeed);
  start();
  std::vector<size_t> seen;
  while (waitForWave()) {
    seen.push_back(game->cupsStanding().size());
    clearWave();
    driver.wait(1.05f);
  }
  ASSERT_NE(tally(), nullptr) << runningLayerClass();
  EXPECT_EQ(seen, order);
  // The sizes 4, 5 and 11 occur twice, so the comparison goes over sorted lists rather than a set.
  std::vector<size_t> expected = kWaveSizes;
  std::sort(seen.begin(), seen.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(seen, expected);
  // A thousand units make a second, and the division drops the rest: 12999 would give 12.
  EXPECT_EQ(tally()->scoreString, std::to_string(game->totalUnits() / 1000));
}

TEST_F(LevelLayer13Test, ARestartClearsTheCupsAndTheWorldAndRebuildsTheWaves) {
  start();
  ASSERT_TRUE(waitForWave());
  fire();
  fire(1);
  driver.wait(0.3f);
  ASSERT_GT(cupChildren(), 0u);
  // The ledge and the two cups shot, both past their jump after 0.3 s.
  ASSERT_EQ(game->physics()->GetBodyCount(), 3);

  game->startGame();
  EXPECT_EQ(cupChildren(), 0u);
  EXPECT_TRUE(game->cupsStanding().empty());
  EXPECT_EQ(game->wavesLeft().size(), 12u);
  EXPECT_EQ(game->physics()->GetBodyCount(), 1) << "only the ledge";
  EXPECT_EQ(game->totalUnits(), 0);
  // The opening alone takes 1.91 s, so no wave can stand yet; it must come within the next 0.3 s.
  driver.wait(1.9f);
  EXPECT_TRUE(game->cupsStanding().empty());
  ASSERT_TRUE(waitForWave(0.3f));
  EXPECT_EQ(game->wavesLeft().size(), 11u);
}

}  // namespace
}  // namespace quillop
