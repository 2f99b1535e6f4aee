/*
 * Exercises a level in which a ball-shaped monster bounces in a Box2D world and the player slides
 * a figure sideways to keep it up. The world counts in metres and the sprites in points, so the
 * tests convert between the two with one scale. They use real touches for the figure but often
 * place the monster's body by hand, to reach a height or speed exactly. The rest follows the
 * timers: the monster's release, the changes of gravity, the counter and the delay before the
 * tally. The landing cases check the bot's forecast by itself, without a running level.
 */
#include "game/levels/LevelLayer19.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "engine/render/TextureCache.h"
#include "game/framework/VisibleArea.h"
#include "tests/game/levels/LevelFixture.h"

namespace quillop {
namespace {

using engine::Vec2;

// Converts points to the metres of the physics world. The ball's radius of 2 m is the 64 points
// used in the heights below, so a metre is 32 points.
constexpr float kPpm = LevelLayer19::kPointsPerMetre;

class LevelLayer19Test : public testing::LevelTest<LevelLayer19, 19> {
 protected:
  float bottom() const { return visible::bottom(); }
  // Compares texture pointers, which works because the cache hands out the same texture for the
  // same file name.
  bool shows(const engine::Sprite* sprite, const char* file) const {
    return sprite->getTexture() == engine::TextureCache::shared().addImage(file).get();
  }
  int played(const std::string& file) const {
    return static_cast<int>(std::count(sound->started().begin(), sound->started().end(), file));
  }
  // Holds the monster still at a height in points, in a world with no pull.
  void holdMonsterAt(float x, float y) {
    // With gravity and speed both at zero the enabled body keeps its place through the next steps,
    // while the level still reads its height. Gravity stays off until the level or the test sets
    // it again.
    game->physics().world().SetGravity({0, 0});
    game->monsterPhysics()->SetEnabled(true);
    game->monsterPhysics()->SetLinearVelocity({0, 0});
    game->monsterPhysics()->SetTransform({x / kPpm, y / kPpm}, 0);
  }
  // The pause button is switched off when the monster is down, which makes it the sign that the
  // round is lost.
  bool down() const { return !game->pauseButton()->isEnabled(); }
  // Play with the monster held where it is, so the round runs on.
  void playWithTheMonsterHeld() {
    ASSERT_TRUE(reachPlay());
    // The monster is released two seconds after the start. The wait lets that moment pass, or the
    // release would switch the body on again after it was disabled here.
    driver.wait(0.15f);
    game->monsterPhysics()->SetEnabled(false);
  }
};

TEST_F(LevelLayer19Test, TheWorldHasItsBoundsTheFigureAndAWaitingMonster) {
  start();
  b2World& world = game->physics().world();
  EXPECT_EQ(world.GetGravity(), b2Vec2(-10, -50));
  EXPECT_TRUE(world.GetAllowSleeping());
  EXPECT_TRUE(world.GetContinuousPhysics());

  const b2Body* player = game->playerPhysics();
  EXPECT_EQ(player->GetType(), b2_staticBody);
  EXPECT_EQ(player->GetPosition(), b2Vec2(10, (bottom() + 230) / kPpm));
  const b2Fixture* box = player->GetFixtureList();
  EXPECT_EQ(box->GetType(), b2Shape::e_polygon);
  EXPECT_FLOAT_EQ(box->GetRestitution(), 1.0f);
  EXPECT_FLOAT_EQ(box->GetFriction(), 1.0f);
  EXPECT_FLOAT_EQ(box->GetDensity(), 25);

  const b2Body* monster = game->monsterPhysics();
  EXPECT_EQ(monster->GetType(), b2_dynamicBody);
  EXPECT_FALSE(monster->IsEnabled());
  EXPECT_EQ(monster->GetPosition(), b2Vec2(10, (1136 - bottom()) / kPpm));
  const b2Fixture* ball = monster->GetFixtureList();
  EXPECT_FLOAT_EQ(ball->GetShape()->m_radius, 2);
  // Box2D uses the larger restitution of two touching fixtures, so off the figure with its 1.0 the
  // ball bounces with 1.03 and comes back a little faster than it arrived.
  EXPECT_FLOAT_EQ(ball->GetRestitution(), 1.03f);
  EXPECT_FLOAT_EQ(ball->GetFriction(), 0.01f);
  EXPECT_FLOAT_EQ(ball->GetDensity(), 30);

  // Floor, ceiling and two walls, in that order on one static body.
  std::vector<std::pair<b2Vec2, b2Vec2>> edges;
  for (const b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
    for (const b2Fixture* f = body->GetFixtureList(); f != nullptr; f = f->GetNext()) {
      // The cast below is valid only for edge shapes, so the figure's box and the ball are passed
      // over first.
      if (f->GetType() != b2Shape::e_edge) continue;
      const auto* edge = static_cast<const b2EdgeShape*>(f->GetShape());
      edges.emplace_back(edge->m_vertex1, edge->m_vertex2);
    }
  }
  ASSERT_EQ(edges.size(), 4u);
  // The side walls stand one metre outside a field 20 m wide. They end 60 points above the visible
  // top and the ceiling lies 120 points higher still, a gap narrower than the ball's 128 points
  // across.
  const float top = bottom() + visible::height();
  const std::vector<std::pair<b2Vec2, b2Vec2>> expected = {
      {{21, (top + 60) / kPpm}, {21, 0}},
      {{-1, (top + 60) / kPpm}, {-1, 0}},
      {{-1, (top + 180) / kPpm}, {21, (top + 180) / kPpm}},
      {{-1, (bottom() + 134) / kPpm}, {21, (bottom() + 134) / kPpm}},
  };
  // Each edge is looked up anywhere in the list, because Box2D puts new bodies and fixtures at the
  // front and so does not keep the order of creation. The ends are compared exactly, which needs
  // the same float arithmetic as in the level.
  for (const auto& edge : expected) {
    EXPECT_NE(std::find_if(edges.begin(), edges.end(),
                           [&](const auto& e) { return e.first == edge.first && e.second == edge.second; }),
              edges.end())
        << edge.first.x << "," << edge.first.y << " to " << edge.second.x << "," << edge.second.y;
  }
}

TEST_F(LevelLayer19Test, TheMonsterHangsTwoSecondsWhileTheFigureCanAlreadyMove) {
  start();
  // One point below the figure's height of 230, so the touch is just low enough to be taken. The
  // figure jumps to the finger's x at once, but the hint hand goes only with the first move.
  driver.down(0, {100, bottom() + 229});
  driver.step();
  EXPECT_FLOAT_EQ(game->figure()->getPositionX(), 100);
  EXPECT_TRUE(game->hintHand()->isVisible());
  driver.move(0, {700, bottom() + 50});
  driver.step();
  EXPECT_FLOAT_EQ(game->figure()->getPositionX(), 700);
  EXPECT_FLOAT_EQ(game->figure()->getPositionY(), bottom() + 230);
  EXPECT_FALSE(game->hintHand()->isVisible());
  driver.up(0, {700, bottom() + 50});
  // A touch that begins at the figure's height is not taken.
  driver.down(1, {300, bottom() + 230});
  driver.step();
  driver.move(1, {300, bottom() + 100});
  driver.step();
  EXPECT_FLOAT_EQ(game->figure()->getPositionX(), 700);

  // The steps above have used up part of the two seconds already, so 1.9 s more still ends before
  // the release and another 0.2 s goes past it.
  driver.wait(1.9f);
  EXPECT_FALSE(game->monsterPhysics()->IsEnabled());
  EXPECT_FLOAT_EQ(game->monsterSprite()->getPositionY(), 1136 - bottom());
  driver.wait(0.2f);
  EXPECT_TRUE(game->monsterPhysics()->IsEnabled());
  EXPECT_LT(game->monsterSprite()->getPositionY(), 1136 - bottom());
}

TEST_F(LevelLayer19Test, GravityTurnsToADrawnSidePullAndGrowsDownToItsLimit) {
  start();
  // The sideways pulls are worked out in advance from the same seed, which is then set again for
  // the level.
  srand48(testing::kLevelSeed);
  std::vector<float> sideways;
  for (int change = 0; change < 20; ++change) {
    // lrand48 stays below 2^31, so the quotient is under 1 and n runs from 0 to 9. Adding 5 gives
    // a pull to the right of 5 to 9 or to the left of 10 to 14: n = 4 becomes 9 and n = 5 becomes
    // -10.
    const int n = static_cast<int>(static_cast<double>(lrand48()) / 2147483648.0 * 100) % 10;
    sideways.push_back(n + 5 <= 9 ? static_cast<float>(n + 5) : -static_cast<float>(n + 5));
  }
  srand48(testing::kLevelSeed);
  for (int change = 0; change < 20; ++change) {
    game->changeGravity();
    // The first change gives -65 and the eighteenth -150, so the last two of the twenty check that
    // the pull stays at its limit.
    const float expectedDown = std::max(-150.0f, -60.0f - 5.0f * static_cast<float>(change + 1));
    EXPECT_EQ(game->physics().world().GetGravity(), b2Vec2(sideways[static_cast<size_t>(change)], expectedDown))
        << "change " << change + 1;
  }
  EXPECT_EQ(game->pullDown(), -150);
}

TEST_F(LevelLayer19Test, TheFirstChangeComesThreeSecondsInThenEveryTwo) {
  start();
  playWithTheMonsterHeld();
  // The helper has left the level about 2.1 s after the start, so this wait ends at 2.95 s, just
  // before the first change.
  driver.wait(2.95f - 2.1f);
  EXPECT_EQ(game->pullDown(), -60);
  driver.wait(0.1f);
  EXPECT_EQ(game->pullDown(), -65);
  driver.wait(2.05f);
  EXPECT_EQ(game->pullDown(), -70);
}

struct DownCase {
  const char* name;
  float height;  // the monster's centre above the visible bottom
  bool isDown;
};

// The line lies at 260, which is 30 above the figure's 230, and the monster must be below it:
// exactly 260 still counts as up. On the floor the centre is one radius of 64 above the floor's
// 134.
class DownLine : public LevelLayer19Test, public ::testing::WithParamInterface<DownCase> {};

TEST_P(DownLine, TheMonsterIsDownOnlyBelowThirtyOverTheFigure) {
  start();
  ASSERT_TRUE(reachPlay());
  // Moves the figure 500 points away from where the monster is held, so the two cannot touch and
  // bounce.
  driver.down(0, {600, bottom() + 100});
  driver.step();
  holdMonsterAt(100, bottom() + GetParam().height);
  driver.step();
  EXPECT_EQ(down(), GetParam().isDown);
}

INSTANTIATE_TEST_SUITE_P(Edges, DownLine,
                         ::testing::Values(DownCase{"at_260", 260, false}, DownCase{"just_below", 259.9f, true},
                                           DownCase{"on_the_floor", 134 + 64, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLayer19Test, TheFallTripsTheMonsterSaddensTheFigureAndOpensTheTallyASecondLater) {
  start();
  ASSERT_TRUE(reachPlay());
  driver.down(0, {600, bottom() + 100});
  driver.step();
  driver.wait(1);
  // Just after a bounce, its face still on.
  game->playerSmile();
  holdMonsterAt(100, bottom() + 250);
  driver.step();
  ASSERT_TRUE(down());
  EXPECT_FALSE(game->restartButton()->isEnabled());
  EXPECT_TRUE(game->isTouchEnabled());
  EXPECT_FALSE(game->monsterPhysics()->IsEnabled());
  EXPECT_EQ(played("level_19_cry.mp3"), 1);
  EXPECT_EQ(played("level_19_fall.mp3"), 1);
  EXPECT_TRUE(shows(game->monsterSprite(), "level_19_monster_trip.png"));
  EXPECT_EQ(game->monsterSprite()->getPosition(), Vec2(100, bottom() + 295));
  EXPECT_TRUE(shows(game->figure(), "level_19_player_c.png"));
  // The counter runs on until the tally, which gets its whole seconds.
  const int units = game->units();
  // Longer than the third of a second a bounce face lasts, so the timer begun by playerSmile has
  // run out without replacing the sad face.
  driver.wait(0.95f);
  EXPECT_TRUE(shows(game->figure(), "level_19_player_c.png"));
  EXPECT_GT(game->units(), units);
  EXPECT_EQ(tally(), nullptr);
  EXPECT_EQ(game->monsterSprite()->getPosition(), Vec2(100, bottom() + 295));
  ASSERT_TRUE(reachTally(10));
  // Integer division drops the part below a thousand: 1984 units give the score 1.
  EXPECT_EQ(tally()->scoreString, std::to_string(game->units() / 1000));
}

TEST_F(LevelLayer19Test, TheBoardShowsSecondsAndHundredthsOfTheCountBeforeEachTick) {
  start();
  playWithTheMonsterHeld();
  for (int check = 0; check < 6; ++check) {
    driver.wait(0.37f);
    // The labels are written before the tick is added, so they lag one tick of 31 behind. At 1240
    // units they show 1209, which is 01 and 20.
    const int shown = game->units() - LevelLayer19::kUnitsPerTick;
    EXPECT_EQ(game->secondsText(), engine::format("%02d", shown / 1000));
    EXPECT_EQ(game->hundredthsText(), engine::format("%02d", (shown % 1000) / 10));
  }
  // Every second frame a tick of 31.
  const int before = game->units();
  driver.step(60);
  EXPECT_EQ(game->units() - before, 30 * LevelLayer19::kUnitsPerTick);
}

struct SpeedCase {
  const char* name;
  float fallSpeed;  // metres a second
  float offset;     // the figure's x from the monster's, points
};

// Box2D moves a body at most 2 m in a step, which at 60 steps a second is the 120 m/s of the
// fastest cases. The offsets move the hit away from the middle of the figure.
class NoTunnelling : public LevelLayer19Test, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(NoTunnelling, TheFastestMonsterBouncesOffTheFigure) {
  start();
  ASSERT_TRUE(reachPlay());
  const float x = 320;
  driver.down(0, {x + GetParam().offset, bottom() + 100});
  driver.step();
  game->physics().world().SetGravity({0, -150});
  b2Body* monster = game->monsterPhysics();
  monster->SetEnabled(true);
  monster->SetTransform({x / kPpm, (bottom() + 900) / kPpm}, 0);
  monster->SetLinearVelocity({0, -GetParam().fallSpeed});
  float lowest = 10000;
  // Ends as soon as the monster turns upward or counts as down. At 20 m/s and a pull of 150 the
  // gentle case needs about 22 frames for the 17 m to the figure, so 30 are enough for the slower
  // start too.
  for (int frame = 0; frame < 30 && !down() && monster->GetLinearVelocity().y < 0; ++frame) {
    driver.step();
    lowest = std::min(lowest, game->monsterSprite()->getPositionY());
  }
  EXPECT_FALSE(down());
  EXPECT_GT(monster->GetLinearVelocity().y, 0);
  // Never deeper into the figure than Box2D's contact slop.
  EXPECT_GE(lowest, bottom() + 230 + 64 + 64 - 1);
  EXPECT_GE(played("level_19_pushup.mp3"), 1);
}

INSTANTIATE_TEST_SUITE_P(Speeds, NoTunnelling,
                         ::testing::Values(SpeedCase{"gentle", 20, 0}, SpeedCase{"fast", 80, 30},
                                           SpeedCase{"at_the_step_limit", 120, 0},
                                           SpeedCase{"at_the_limit_near_the_edge", 120, -50}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelLayer19Test, ABounceBrightensTheFigureForAThirdOfASecond) {
  start();
  ASSERT_TRUE(reachPlay());
  ASSERT_TRUE(stepUntil([this] { return played("level_19_pushup.mp3") > 0; }, 120));
  EXPECT_TRUE(shows(game->figure(), "level_19_player_b.png"));
  // Takes the monster up and out of reach, since a second bounce would turn the bright face on
  // again during the wait.
  holdMonsterAt(320, bottom() + 900);
  driver.wait(0.4f);
  EXPECT_TRUE(shows(game->figure(), "level_19_player_a.png"));
}

TEST_F(LevelLayer19Test, RestartMidPlayHangsANewMonsterAndKeepsTheLastGravity) {
  start();
  playWithTheMonsterHeld();
  // Together with the helper's 2.1 s this passes the changes at 3 and 5 s, so the gravity kept
  // across the restart is no longer the one the world began with.
  driver.wait(3.5f);
  ASSERT_FALSE(down());
  const b2Vec2 gravity = game->physics().world().GetGravity();
  game->playerSmile();
  game->refreshMenuClicked(game->restartButton());
  driver.step();
  EXPECT_EQ(game->units(), 0);
  // The level's own pull goes back to its first value, but the world keeps the old gravity until
  // the next change writes a new one.
  EXPECT_EQ(game->pullDown(), -60);
  EXPECT_EQ(game->physics().world().GetGravity(), gravity);
  EXPECT_FALSE(game->monsterPhysics()->IsEnabled());
  EXPECT_EQ(game->monsterPhysics()->GetPosition(), b2Vec2(10, (1136 - bottom()) / kPpm));
  EXPECT_EQ(game->playerPhysics()->GetPosition().x, 10);
  EXPECT_TRUE(shows(game->figure(), "level_19_player_a.png"));
  EXPECT_EQ(game->secondsText(), "00");
  // The ball is the one dynamic body here, so a count of one shows that the restart removed the
  // old monster from the world and did not just add another.
  size_t monsters = 0;
  for (const b2Body* body = game->physics().world().GetBodyList(); body != nullptr; body = body->GetNext()) {
    monsters += body->GetType() == b2_dynamicBody ? 1 : 0;
  }
  EXPECT_EQ(monsters, 1u);
}

TEST_F(LevelLayer19Test, PauseHoldsTheMonsterInTheAir) {
  start();
  ASSERT_TRUE(reachPlay());
  driver.wait(0.5f);
  game->pauseMenuClicked(game->pauseButton());
  const Vec2 at = game->monsterSprite()->getPosition();
  const int units = game->units();
  // Two seconds would be enough for the monster to move and for many ticks of the counter if
  // either ran on.
  driver.wait(2);
  EXPECT_EQ(game->monsterSprite()->getPosition(), at);
  EXPECT_EQ(game->units(), units);
}

// Positions are in points, velocity in points per second and pull in points per second squared; y
// is the height to come down to and the last x the expected landing place.
struct LandingCase {
  const char* name;
  Vec2 at, velocity, pull;
  float y;
  float x;
};

class Landing : public ::testing::TestWithParam<LandingCase> {};

TEST_P(Landing, WhereTheBotExpectsTheMonsterToComeDown) {
  const LandingCase& c = GetParam();
  // For pulled_aside the fall lasts 0.5 s and the drift is half of -320 times 0.25, or -40, so 100
  // becomes 60. In rising_first the start is already at the target height, and the later crossing
  // counts. A pull upward never brings the monster down, and the answer is then its present x.
  EXPECT_NEAR(BounceBot::landingX(c.at, c.velocity, c.pull, c.y), c.x, 0.01f);
}

// Falling 400 points under a pull of 3200 takes 0.5 s; rising first, 1 s.
INSTANTIATE_TEST_SUITE_P(Paths, Landing,
                         ::testing::Values(LandingCase{"straight_down", {100, 800}, {0, 0}, {0, -3200}, 400, 100},
                                           LandingCase{"drifting", {100, 800}, {200, 0}, {0, -3200}, 400, 200},
                                           LandingCase{"pulled_aside", {100, 800}, {0, 0}, {-320, -3200}, 400, 60},
                                           LandingCase{"rising_first", {100, 400}, {100, 1600}, {0, -3200}, 400, 200},
                                           LandingCase{"never_comes_down", {100, 800}, {50, 0}, {0, 3200}, 400, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quillop
